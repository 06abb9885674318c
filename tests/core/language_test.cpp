/*
 * Checks how the help page, the number locale and the heading font follow the interface and second
 * languages, with guards holding the program folder, languages and locale for each case.
 */
#include "core/language.h"
#include "support/guards.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Language, HelpFileFollowsTheLanguages) {
    QTemporaryDir dir;
    const ProgramFolderGuard program(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("help"));
    // Interface language 3 with second language 1; the expectations trace the order: the
    // language's own page, then the second language's page, else the German page's path even when
    // no such file exists.
    const LanguageGuard languages(3, 1);
    EXPECT_EQ(helpFilePath(), dir.filePath(QStringLiteral("help/Hilfe.html"))) << "nothing exists: the German page";
    QFile(dir.filePath(QStringLiteral("help/Help.html"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(helpFilePath(), dir.filePath(QStringLiteral("help/Help.html")));
    // With German as the second language, the English page is passed over although it now exists.
    setSecondLanguage(0);
    EXPECT_EQ(helpFilePath(), dir.filePath(QStringLiteral("help/Hilfe.html")));
    QFile(dir.filePath(QStringLiteral("help/Help_3.html"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(helpFilePath(), dir.filePath(QStringLiteral("help/Help_3.html")));
}

// The window's numbers: the user's locale where it speaks the interface language (its country kept), else the
// interface language's own; a language without a locale of its own takes the second language's.
TEST(Language, InterfaceLocaleFollowsTheLanguageAndKeepsTheUsersCountry) {
    const struct {
        qint16 language;
        qint16 second;
        QLocale user;
        const char* name;
        const char* number; // where the format is a well-known one
    } cases[] = {
        {1, 1, QLocale(QLocale::English, QLocale::UnitedKingdom), "en_GB", "1,234.50"},
        {0, 0, QLocale(QLocale::English, QLocale::UnitedKingdom), "de_DE", "1.234,50"},
        {0, 0, QLocale(QLocale::German, QLocale::Austria), "de_AT", nullptr},
        {6, 1, QLocale(QLocale::German, QLocale::Germany), "nl_NL", "1.234,50"},
        {5, 1, QLocale(QLocale::German, QLocale::Germany), "es_ES", nullptr},
        {7, 0, QLocale(QLocale::English, QLocale::UnitedKingdom), "de_DE", "1.234,50"},
    };
    for (const auto& c : cases) {
        // Both guards live for one loop pass only, so each case starts from the languages and
        // locale that were in force before it.
        const LanguageGuard languages(c.language, c.second);
        const LocaleGuard user(c.user);
        EXPECT_EQ(interfaceLocale().name(), QString::fromLatin1(c.name)) << c.language;
        if (c.number) {
            EXPECT_EQ(interfaceLocale().toString(1234.5, 'f', 2), QString::fromLatin1(c.number)) << c.language;
        }
    }
}

TEST(Language, HeadingFontRule) {
    for (int l = 0; l < kLanguageCount; ++l) {
        // Languages 3, 10, 12 and 14 take the sans-serif face; every other index below
        // kLanguageCount takes the other one.
        const bool sansSerif = l == 3 || l == 10 || l == 12 || l == 14;
        EXPECT_EQ(headingFontFor(l), sansSerif ? QStringLiteral("MS Sans Serif") : QStringLiteral("Arial")) << l;
    }
}

} // namespace
