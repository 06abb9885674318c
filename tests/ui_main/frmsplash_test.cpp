#include "core/programpaths.h"
#include "support/recorder.h"
#include "ui/controls/animationview.h"
#include "ui/main/catalogueloading.h"
#include "ui/main/frmsplash.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Splash, ProgressCountsPassesAndStopsAtTheMaximum) {
    useProgramFolder(QStringLiteral("program"));
    bool shift = false;
    frmSplash splash(&shift);
    EXPECT_EQ(splash.lblProductName->text(), QStringLiteral("Coinbrook"));
    EXPECT_TRUE(splash.lblVersion->text().startsWith(QStringLiteral("Version ")));
    splash.setFileMultiplier(4);
    splash.setMaxCountries(2);
    for (int i = 0; i < 3; ++i)
        splash.addCountry();
    EXPECT_EQ(splash.lblPercent->text(), QStringLiteral("38 %"));
    for (int i = 0; i < 10; ++i)
        splash.addCountry();
    EXPECT_EQ(splash.lblPercent->text(), QStringLiteral("100 %"));
    EXPECT_EQ(splash.progress->value(), splash.progress->maximum());
}

TEST(Splash, AKeyClosesItAndShiftIsRemembered) {
    useProgramFolder(QStringLiteral("program"));
    bool shift = false;
    frmSplash splash(&shift);
    splash.show();
    QTest::keyClick(&splash, Qt::Key_Shift);
    EXPECT_TRUE(shift);
    EXPECT_FALSE(splash.isVisible());
}

TEST(CatalogueLoading, FilesInOrderAndTheFileMultiplier) {
    QTemporaryDir program;
    QDir(program.path()).mkdir(QStringLiteral("data"));
    setProgramFolder(program.path());
    for (const char* name : {"cbk_static.dat", "cbk_static_lang_2.dat", "cbk_static_lang2_2.dat", "cbk_static_lang_5.dat"})
        QFile(program.filePath(QStringLiteral("data/") + QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    EXPECT_FALSE(additionalCatalogueExists());
    EXPECT_EQ(catalogueFileMultiplier(), 7);
    const QStringList files = catalogueFiles();
    ASSERT_EQ(files.size(), 4);
    EXPECT_TRUE(files[1].endsWith(QStringLiteral("cbk_static_lang_2.dat")));
    EXPECT_TRUE(files[2].endsWith(QStringLiteral("cbk_static_lang_5.dat")));
    EXPECT_TRUE(files[3].endsWith(QStringLiteral("cbk_static_lang2_2.dat")));
    QFile(program.filePath(QStringLiteral("data/cbk_static2.dat"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(catalogueFiles()[1], program.filePath(QStringLiteral("data/cbk_static2.dat")));
    EXPECT_EQ(catalogueFileMultiplier(), 7) << "the additional file is one of the four passes";
}

} // namespace
