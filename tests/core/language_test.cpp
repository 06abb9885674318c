#include "core/language.h"
#include "support/guards.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Language, HelpFileFollowsTheLanguages) {
    QTemporaryDir dir;
    const ProgramFolderGuard program(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("help"));
    const LanguageGuard languages(3, 1);
    EXPECT_EQ(helpFilePath(), dir.filePath(QStringLiteral("help/Hilfe.html"))) << "nothing exists: the German page";
    QFile(dir.filePath(QStringLiteral("help/Help.html"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(helpFilePath(), dir.filePath(QStringLiteral("help/Help.html")));
    setSecondLanguage(0);
    EXPECT_EQ(helpFilePath(), dir.filePath(QStringLiteral("help/Hilfe.html")));
    QFile(dir.filePath(QStringLiteral("help/Help_3.html"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(helpFilePath(), dir.filePath(QStringLiteral("help/Help_3.html")));
}

TEST(Language, HeadingFontRule) {
    for (int l = 0; l < kLanguageCount; ++l) {
        const bool sansSerif = l == 3 || l == 10 || l == 12 || l == 14;
        EXPECT_EQ(headingFontFor(l), sansSerif ? QStringLiteral("MS Sans Serif") : QStringLiteral("Arial")) << l;
    }
}

} // namespace
