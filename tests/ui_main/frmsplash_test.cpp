#include "support/recorder.h"
#include "ui/controls/animationview.h"
#include "ui/main/frmsplash.h"

#include <QLabel>
#include <QProgressBar>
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

} // namespace
