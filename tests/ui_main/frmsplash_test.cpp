/*
 * Tests the start-up splash window on the fixture program folder. It checks the product and
 * version labels, and the percent label and progress bar as addCountry passes are counted against
 * the limits that setFileMultiplier and setMaxCountries set. It checks the greeting that
 * showWelcome writes in the language current at that call, and that a key press closes the window
 * and reports Shift through the bool it was given.
 */
#include "files/translations.h"
#include "support/guards.h"
#include "support/recorder.h"
#include "ui/controls/animationview.h"
#include "ui/main/frmsplash.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fixture program's translations; loading them sets the languages, which the guard puts back.
struct Splash : ::testing::Test {
    void SetUp() override { initialiseTranslations(); }
    LanguageGuard languages;
    ProgramFolderGuard programFolder{fixturePath(QStringLiteral("program"))};
};

TEST_F(Splash, ProgressCountsPassesAndStopsAtTheMaximum) {
    bool shift = false;
    // The window is handed the address of `shift`; the key test below reads it back as true, so
    // the bool must live as long as the window.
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

// The window is made while the chooser's language holds; the collection's own language is known only later.
TEST_F(Splash, GreetsInTheLanguageKnownWhenItIsShown) {
    setLanguage(0);
    setSecondLanguage(0);
    bool shift = false;
    frmSplash splash(&shift);
    // The language changes after the window is built, so English only shows if showWelcome reads
    // the language when it is called.
    setLanguage(1);
    splash.showWelcome();
    EXPECT_EQ(splash.lblWelcome->text(), QStringLiteral("Welcome"));
    EXPECT_TRUE(splash.isVisible());
}

TEST_F(Splash, TheGreetingTakesTheHeadingFontOfTheLanguage) {
    for (int l : {0, 1, 3, 10, 12, 14}) {
        setLanguage(l);
        bool shift = false;
        frmSplash splash(&shift);
        splash.showWelcome();
        EXPECT_EQ(splash.lblWelcome->font().family(), headingFontFor(l)) << "language " << l;
    }
}

TEST_F(Splash, AKeyClosesItAndShiftIsRemembered) {
    bool shift = false;
    frmSplash splash(&shift);
    splash.show();
    QTest::keyClick(&splash, Qt::Key_Shift);
    EXPECT_TRUE(shift);
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
