/*
 * Drives the main window of MainWindowFixture through its outer tabs, keyboard tab cycling,
 * settings and language changes, its title and its saved placement. TabModel maps each kind of
 * outer tab (country, nominal, additional coins, reports) to an index of the tbsOptions strip;
 * tests take a copy before changing anything. pageState tells the current country and coin set,
 * and the helpTopic property follows the selected kind of tab. Outer tab indices start at 1.
 */
#include "core/language.h"
#include "ui/controls/animationview.h"
#include "ui/controls/screen.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/allcoinspage.h"
#include "ui_main/startupfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

struct MainWindowTest : MainWindowFixture {
    // The flag widget of a display index is named "dxgFlag_<index>"; visibility is taken relative
    // to main, so it works whether or not main is shown.
    bool flagShown(int displayIndex) const {
        return control<AnimationView>(QStringLiteral("dxgFlag_%1").arg(displayIndex).toLatin1().constData())->isVisibleTo(main);
    }
};

TEST_F(MainWindowTest, CtrlTabWrapsAroundAndOtherModifiersDoNothing) {
    // Key events need a shown, active window.
    main->show();
    QApplication::setActiveWindow(main);
    const int last = tbsOptions->count();
    tbsOptions->setSelectedTab(last);
    // Ctrl+Shift+Tab leaves the last tab selected, while Ctrl+Tab from the last tab wraps round to
    // tab 1.
    QTest::keyClick(main, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tbsOptions->selectedTab(), last);
    QTest::keyClick(main, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tbsOptions->selectedTab(), 1);
    QTest::keyClick(main, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tbsOptions->selectedTab(), 2);
}

TEST_F(MainWindowTest, CtrlTabMovesOnWhereverTheFocusIs) {
    main->show();
    QApplication::setActiveWindow(main);
    tbsOptions->setSelectedTab(main->tabModel().countryTab(0));
    auto* plus = control<QWidget>("cmdCoinPlus_0");
    ASSERT_NE(plus, nullptr);
    // With the focus on a button of the country page, Ctrl+Tab still moves the outer tabs on by
    // one.
    plus->setFocus();
    QTest::keyClick(plus, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tbsOptions->selectedTab(), main->tabModel().countryTab(0) + 1);
}

TEST_F(MainWindowTest, SelectingEachKindOfTab) {
    const TabModel tabs = main->tabModel();
    tbsOptions->setSelectedTab(tabs.countryTab(1));
    EXPECT_EQ(main->pageState().currentCountry, 1);
    EXPECT_EQ(main->property("helpTopic").toInt(), 2400);
    EXPECT_EQ(control<TabStrip>("tbsCountryPage")->count(), 3) << "two coin sets and the additional coins";
    EXPECT_TRUE(flagShown(1));

    tbsOptions->setSelectedTab(tabs.nominalTab(7));
    EXPECT_EQ(main->pageState().currentCountry, -1);
    EXPECT_EQ(main->property("helpTopic").toInt(), 2500);
    EXPECT_EQ(control<TabStrip>("tbsCoins")->count(), 2) << "the 2 euro coin exists in two coin sets";
    EXPECT_FALSE(flagShown(1));

    tbsOptions->setSelectedTab(tabs.additionalCoinsTab());
    EXPECT_EQ(main->property("helpTopic").toInt(), 7000);
    QStringList years;
    for (int t = 1; t <= control<TabStrip>("tbsAdditionalCoins")->count(); ++t)
        years << control<TabStrip>("tbsAdditionalCoins")->caption(t);
    // Captions: "2005/2" gives year 2005 and later number 2, a caption without a slash gives 0,
    // and a trailing "*" marks the special tab.
    EXPECT_EQ(years, (QStringList{QStringLiteral("2005*"), QStringLiteral("2005/2"), QStringLiteral("2005"), QStringLiteral("2004")}));
    EXPECT_EQ(AllCoinsPage::tabYear(years[1]), 2005);
    EXPECT_EQ(AllCoinsPage::tabLaterNumber(years[1]), 2);
    EXPECT_EQ(AllCoinsPage::tabLaterNumber(QStringLiteral("2025/3")), 3);
    EXPECT_EQ(AllCoinsPage::tabLaterNumber(years[0]), 0);
    EXPECT_EQ(AllCoinsPage::tabLaterNumber(years[2]), 0);
    EXPECT_TRUE(AllCoinsPage::tabIsSpecial(years[0]));
    EXPECT_FALSE(AllCoinsPage::tabIsSpecial(years[2]));

    tbsOptions->setSelectedTab(tabs.reportsTab());
    EXPECT_EQ(main->property("helpTopic").toInt(), 2700);
}

TEST_F(MainWindowTest, InnerTabPreferenceFollowsTheUsersChoice) {
    Data& data = session->data;
    // Finland has no additional coins, so its page opens on tab 1 while the preference of 1 stays;
    // the next country has three inner tabs and opens on the third.
    data.setCountryTabsDefaultTab(1);
    tbsOptions->setSelectedTab(main->tabModel().countryTab(2));
    EXPECT_EQ(control<TabStrip>("tbsCountryPage")->selectedTab(), 1) << "Finland has no additional coins";
    EXPECT_EQ(data.countryTabsDefaultTab(), 1) << "the preference stays with the additional coins";
    tbsOptions->setSelectedTab(main->tabModel().countryTab(1));
    EXPECT_EQ(control<TabStrip>("tbsCountryPage")->selectedTab(), 3);
    // Choosing an inner tab by hand is a choice of the user: the current coin set becomes 1 and
    // the preference becomes 0.
    control<TabStrip>("tbsCountryPage")->setSelectedTab(2);
    EXPECT_EQ(main->pageState().currentCoinSet, 1);
    EXPECT_EQ(data.countryTabsDefaultTab(), 0);
}

TEST_F(MainWindowTest, AdditionalCoinsTabComesAndGoes) {
    const int before = tbsOptions->count();
    // Hiding additional coins removes one outer tab and selects tab 1; showing them again restores
    // the count.
    session->data.setDisplayNoAdditionalcoins(true);
    main->refreshForAdditionalCoinsHideSetting();
    EXPECT_EQ(tbsOptions->count(), before - 1);
    EXPECT_EQ(main->tabModel().kindOf(before - 2), TabModel::Kind::Nominal);
    session->data.setDisplayNoAdditionalcoins(false);
    main->refreshForAdditionalCoinsHideSetting();
    EXPECT_EQ(tbsOptions->count(), before);
    EXPECT_EQ(tbsOptions->selectedTab(), 1);
}

TEST_F(MainWindowTest, ASettingsChangeReachesTheTabsOnlyWhenItMatters) {
    const int before = tbsOptions->count();
    tbsOptions->setSelectedTab(3);
    // tabImage returns 0 when a tab has no image.
    EXPECT_NE(tbsOptions->tabImage(2), 0) << "a new collection shows every flag";
    // Icon mode 0 removes the flags and keeps the selection, since the tabs themselves are
    // unchanged.
    session->data.setTabIconMode(0);
    Q_EMIT main->notifier().settingsChanged();
    EXPECT_EQ(tbsOptions->selectedTab(), 3) << "nothing the tabs show changed";
    EXPECT_EQ(tbsOptions->tabImage(2), 0) << "but the icons follow the icon mode";
    // Hiding additional coins changes the tabs, so the strip is rebuilt and the selection goes
    // back to tab 1.
    session->data.setDisplayNoAdditionalcoins(true);
    Q_EMIT main->notifier().settingsChanged();
    EXPECT_EQ(tbsOptions->count(), before - 1);
    EXPECT_EQ(main->pageState().ADDITIONAL_COINS, 0);
    EXPECT_EQ(tbsOptions->selectedTab(), 1);
}

TEST_F(MainWindowTest, ChangeLanguageRecaptionsTheFrameAndThePages) {
    const TabModel tabs = main->tabModel();
    const QString nominal = tbsOptions->caption(tabs.nominalTab(0));
    tbsOptions->setSelectedTab(tabs.countryTab(1));
    const QString innerTab = control<TabStrip>("tbsCountryPage")->caption(1);
    // setLanguage only sets the language; changeLanguage recaptions the window.
    setLanguage(1);
    main->changeLanguage();
    EXPECT_EQ(control<QPushButton>("cmdSave")->text(), QStringLiteral("Save"));
    EXPECT_EQ(control<QPushButton>("cmdCancel")->text(), translate(QStringLiteral("CANCEL")));
    EXPECT_EQ(tbsOptions->caption(1), translate(QStringLiteral("EURO_TAB")));
    EXPECT_EQ(tbsOptions->caption(tabs.countryTab(1)), session->data.countryCoinSet(1)->name(1));
    EXPECT_EQ(tbsOptions->caption(tabs.nominalTab(0)), nominal) << "coin names have no language";
    // The country page is not rebuilt until it is shown again, so its inner captions keep the old
    // language.
    EXPECT_EQ(control<TabStrip>("tbsCountryPage")->caption(1), innerTab) << "pages are rebuilt when next shown";
}

TEST_F(MainWindowTest, TitleAndLanguageRound) {
    session->data.setUserName(QString());
    main->changeTitel();
    EXPECT_EQ(main->windowTitle(), QStringLiteral(" *missing translation*"));
    session->data.setUserName(QStringLiteral("Anna"));
    main->changeTitel();
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" Anna")));
    const int start = language();
    ASSERT_EQ(start, 0) << "the first-start window chose the first language";
    EXPECT_EQ(control<QPushButton>("cmdSave")->text(), QStringLiteral("Speichern"));
    // Each double click on the label moves on by one language: one click here and fourteen more
    // below, fifteen in all, bring it back to 0.
    QTest::mouseDClick(control<QLabel>("lblEuroCoins"), Qt::LeftButton);
    EXPECT_EQ(language(), 1);
    EXPECT_EQ(control<QPushButton>("cmdSave")->text(), QStringLiteral("Save")) << "the window is captioned anew";
    for (int i = 1; i < 15; ++i)
        QTest::mouseDClick(control<QLabel>("lblEuroCoins"), Qt::LeftButton);
    EXPECT_EQ(language(), start) << "fifteen double clicks come back";
}

TEST_F(MainWindowTest, WindowPlacementInTwipsWithTheOffScreenRule) {
    Data& data = session->data;
    main->setGeometry(40, 50, 1040, 760);
    // The placement is stored in twips; the width is compared within one twip to allow for
    // rounding.
    main->saveWindowPlacement();
    EXPECT_NEAR(data.lastPositionWidth(), pixelsToTwipsX(main->geometry().width()), 1.0);
    // Left at -2000 pixels with a width of 1100 ends at -900, wholly left of the screen, so
    // restoring leaves the geometry as it was.
    data.setLastPositionLeft(static_cast<qint32>(pixelsToTwipsX(-2000)));
    data.setLastPositionWidth(static_cast<qint32>(pixelsToTwipsX(1100)));
    const QRect before = main->geometry();
    main->restoreWindowPlacement();
    EXPECT_EQ(main->geometry(), before) << "entirely left of the screen: not applied";
    data.setLastPositionLeft(static_cast<qint32>(pixelsToTwipsX(10)));
    // The comment below the state name: state 1 is minimised.
    data.setLastPositionWindowState(1);
    main->restoreWindowPlacement();
    EXPECT_EQ(main->geometry(), before) << "a minimised state is never restored";
    data.setLastPositionWindowState(0);
    session->shiftPressed = true;
    main->restoreWindowPlacement();
    EXPECT_EQ(main->geometry(), before) << "Shift at start keeps the default place";
    session->shiftPressed = false;
    // A valid placement is applied, but clipped to the available width and kept inside the
    // available area.
    main->restoreWindowPlacement();
    const QRect available = main->screen()->availableGeometry();
    EXPECT_EQ(main->geometry().width(), std::min(1100, available.width())) << "no wider than the screen";
    EXPECT_TRUE(available.contains(main->geometry()));
}

} // namespace
