/*
 * Tests the coin cells of the running main window: Standard and Profi counting, the limits of a
 * count, undo and redo by stack, keys and menu, keyboard selection, double-click jumps between
 * nominal, country and additional-coins pages, and a missing picture. CoinPagesTest hides every
 * country but Belgium and rebuilds the outer tabs, so Belgium's counts alone decide the three
 * icons that icons() reads. Each test first calls setModes and only then opens a page, so the page
 * is drawn for the chosen mode. The checks compare the coin in the data with the number label
 * shown, and kIconCases gives the expected icons per icon mode.
 */
#include "core/language.h"
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/tabstrip.h"
#include "ui/dialogs/frmnumbers.h"
#include "ui/main/coincounter.h"
#include "ui/main/frmmain.h"
#include "ui/main/tabicons.h"
#include "ui_main/startupfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QAction>
#include <QUndoStack>

namespace {

// The running program on the fixture catalogue with a new collection, Belgium as the only country shown, so
// that counting Belgium's coins completes its nominals too.
struct CoinPagesTest : MainWindowFixture {
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null main.
        MainWindowFixture::SetUp();
        ASSERT_NE(main, nullptr);
        Data& data = session->data;
        // Countries from index 1 on get display index -1, and buildOuterTabs then drops their
        // tabs.
        for (int i = 1; i < data.getNumberOfCountries(); ++i)
            data.countryCoinSetDirect(i).setDisplayIndex(-1);
        main->buildOuterTabs();
    }
    // Outer and inner tabs get the same icon mode, then the window is redrawn for the new
    // settings.
    void setModes(bool profi, int iconMode) {
        session->data.setProfessional(profi);
        session->data.setTabIconMode(iconMode);
        session->data.setInnerTabIconMode(iconMode);
        main->refreshForDisplaySetOnlySetting();
    }
    void openBelgium() { tbsOptions->setSelectedTab(main->tabModel().countryTab(0)); }
    coin& belgian(int c) const { return session->data.countryCoinSet(0)->coinset(0).coin(c); }
    QPushButton* button(const char* name, int k) const {
        // Builds names such as cmdCoinPlus_7 and hands them on as Latin-1 C strings, the form
        // control takes.
        return control<QPushButton>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(k).toLatin1().constData());
    }
    QString numberShown(int k) const {
        return control<QLabel>(QStringLiteral("lblCoinNumber_%1").arg(k).toLatin1().constData())->text();
    }
    void click(const char* name, int k, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseClick(button(name, k), Qt::LeftButton, keys);
    }
    // The icons of Belgium's tab, its first coin-set tab and the 2-euro tab.
    std::array<int, 3> icons() const {
        // Inner tab 1 of tbsCountryPage is the first coin-set tab. The other two icons come from
        // the outer strip.
        const TabModel tabs = main->tabModel();
        return {tbsOptions->tabImage(tabs.countryTab(0)), control<TabStrip>("tbsCountryPage")->tabImage(1),
                tbsOptions->tabImage(tabs.nominalTab(7))};
    }
};

// The coloured and the grey flag icon index of country 0, Belgium.
const int kFlag = flagImageIndex(0, false);
const int kGreyFlag = flagImageIndex(0, true);

struct IconCase {
    int mode;
    std::array<int, 3> incomplete;
    std::array<int, 3> complete;
};

// Each row gives the icons with coin 7 at 0, then at 1. Mode 0 shows none. Mode 1 always shows the
// full icons. Modes 2 and 4 show them only once complete. Modes 3 and 5 show grey ones until then.
const IconCase kIconCases[] = {
    {0, {0, 0, 0}, {0, 0, 0}},
    {1, {kFlag, kFlag, 16}, {kFlag, kFlag, 16}},
    {2, {0, 0, 0}, {kFlag, kFlag, 16}},
    {3, {kGreyFlag, kGreyFlag, 32}, {kFlag, kFlag, 16}},
    {4, {0, 0, 0}, {kFlag, kFlag, 16}},
    {5, {kGreyFlag, kGreyFlag, 32}, {kFlag, kFlag, 16}},
};

TEST_F(CoinPagesTest, StandardPlusAndMinusChangeModelNumberAndIconsInEveryIconMode) {
    for (const IconCase& test : kIconCases) {
        SCOPED_TRACE(test.mode);
        // Coins 0 to 8 are set to 1 except coin 7, so the 2-euro coin is the only gap and one plus
        // completes Belgium.
        for (int c = 0; c <= 8; ++c)
            belgian(c).setNumbers(0, 0, c == 7 ? 0 : 1);
        setModes(false, test.mode);
        openBelgium();
        EXPECT_EQ(icons(), test.incomplete);

        click("cmdCoinPlus", 7);
        EXPECT_EQ(belgian(7).number(), 1);
        EXPECT_EQ(numberShown(7), QStringLiteral("1"));
        EXPECT_EQ(icons(), test.complete);

        click("cmdCoinMinus", 7);
        EXPECT_EQ(belgian(7).number(), 0);
        EXPECT_EQ(numberShown(7), QStringLiteral("0"));
        EXPECT_EQ(icons(), test.incomplete);
    }
}

// Profi mode: plus opens the copies editor, whose plus sign counts one variant. Belgium's 1-cent coin exists
// in 2004 and 2005 at one mint; one copy of 2004 makes the coin present once but not in every year.
TEST_F(CoinPagesTest, ProfiPlusCountsThroughTheCopiesEditor) {
    int opened = 0;
    // The copies editor is replaced by a lambda that opens a real frmNumbers, clicks the plus in
    // column 5 of the row rowOf(1, 1) and accepts. opened counts how often plus reached it.
    main->counter().setCopiesEditor([&](int d, int set, int c) {
        ++opened;
        frmNumbers editor(*session, main->counter(), main);
        editor.initialise(d, set, c);
        editor.show();
        auto* grid = editor.findChild<Grid*>(QStringLiteral("flxNumbers"));
        const QRect plus = grid->cellRect(editor.rowOf(1, 1), 5);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          plus.center() - QPoint(grid->frameWidth(), grid->frameWidth()));
        editor.accept();
    });
    // Coin 7 has copies under (1, 1) and (2, 1), and coin 8 under (2, 1), so in each mode coin 0
    // decides Belgium's flag.
    session->data.setDisplaySetOnly(true);
    belgian(7).setNumbers(1, 1, 1);
    belgian(7).setNumbers(2, 1, 1);
    belgian(8).setNumbers(2, 1, 1);
    for (const auto& [mode, before, after] : {std::tuple{3, kGreyFlag, kGreyFlag}, std::tuple{5, kGreyFlag, kFlag}}) {
        SCOPED_TRACE(mode);
        // Each round resets coin 0's (1, 1) count to 0, so both modes start from the same state
        // and the editor opens once per round: 2 in all.
        belgian(0).setNumbers(1, 1, 0);
        setModes(true, mode);
        openBelgium();
        EXPECT_EQ(icons()[0], before);
        click("cmdCoinPlus", 0);
        EXPECT_EQ(belgian(0).numbers(1, 1), 1);
        EXPECT_EQ(numberShown(0), QStringLiteral("1"));
        EXPECT_EQ(icons()[0], after) << "mode 3 wants every year, mode 5 every coin once";
    }
    EXPECT_EQ(opened, 2);
}

TEST_F(CoinPagesTest, StandardStepsStopAtTheLimits) {
    setModes(false, 1);
    openBelgium();
    struct Case {
        int start;
        const char* name;
        Qt::KeyboardModifiers keys;
        int expected;
    };
    // Shift adds 10 but stops at 999 (995 → 999). Ctrl adds 100 (5 → 105). Shift with Ctrl adds 1
    // (5 → 6). Ctrl on minus takes 100 but stops at 0.
    const Case cases[] = {
        {995, "cmdCoinPlus", Qt::ShiftModifier, 999},
        {999, "cmdCoinPlus", Qt::NoModifier, 999},
        {5, "cmdCoinPlus", Qt::ControlModifier, 105},
        {5, "cmdCoinPlus", Qt::ShiftModifier | Qt::ControlModifier, 6},
        {30, "cmdCoinMinus", Qt::ControlModifier, 0},
        {0, "cmdCoinMinus", Qt::NoModifier, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.start);
        belgian(2).setNumbers(0, 0, static_cast<qint16>(test.start));
        click(test.name, 2, test.keys);
        EXPECT_EQ(belgian(2).number(), test.expected);
        EXPECT_EQ(numberShown(2), QString::number(test.expected));
    }
}

// A Standard minus first gathers the copies recorded by year and mint into the coin's one count.
TEST_F(CoinPagesTest, StandardMinusGathersProfiCopiesFirst) {
    setModes(false, 1);
    // Copies of 2 and 3 under year and mint show as 5. One minus moves them into the plain count
    // as 5 − 1 = 4 and clears both.
    belgian(7).setNumbers(1, 1, 2);
    belgian(7).setNumbers(2, 1, 3);
    openBelgium();
    EXPECT_EQ(numberShown(7), QStringLiteral("5"));
    click("cmdCoinMinus", 7);
    EXPECT_EQ(belgian(7).numbers(0, 0), 4);
    EXPECT_EQ(belgian(7).numbers(1, 1), 0);
    EXPECT_EQ(belgian(7).numbers(2, 1), 0);
    EXPECT_EQ(numberShown(7), QStringLiteral("4"));
}

TEST_F(CoinPagesTest, UndoAndRedoOfThreeChangesRestoreCountsAndIcons) {
    setModes(false, 3);
    for (int c = 0; c <= 8; ++c)
        belgian(c).setNumbers(0, 0, c == 7 ? 0 : 1);
    openBelgium();
    const auto before = icons();
    // The three steps take coin 7 from 0 to 1 to 11 and coin 0 from 1 to 0. Three undos must
    // reverse all three, icons included.
    click("cmdCoinPlus", 7);
    click("cmdCoinPlus", 7, Qt::ShiftModifier);
    click("cmdCoinMinus", 0);
    EXPECT_EQ(belgian(7).number(), 11);
    QUndoStack& stack = main->counter().undoStack();
    for (int i = 0; i < 3; ++i)
        stack.undo();
    EXPECT_EQ(belgian(7).number(), 0);
    EXPECT_EQ(belgian(0).number(), 1);
    EXPECT_EQ(numberShown(7), QStringLiteral("0"));
    EXPECT_EQ(icons(), before);
    for (int i = 0; i < 3; ++i)
        stack.redo();
    EXPECT_EQ(belgian(7).number(), 11);
    EXPECT_EQ(belgian(0).number(), 0);
    EXPECT_EQ(numberShown(0), QStringLiteral("0"));
    // After the redos coin 0 is missing again, so Belgium's tab shows the grey flag in mode 3.
    EXPECT_EQ(icons()[0], kGreyFlag);
}

TEST_F(CoinPagesTest, CtrlZUndoesAndCtrlShiftZAndCtrlYRedo) {
    setModes(false, 1);
    // The window is shown and active, so the key clicks reach its shortcuts.
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    openBelgium();
    click("cmdCoinPlus", 3);
    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(belgian(3).number(), 0);
    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(belgian(3).number(), 1);
    EXPECT_EQ(numberShown(3), QStringLiteral("1"));
    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(main, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(belgian(3).number(), 1) << "Ctrl+Y, as on other systems";
}

TEST_F(CoinPagesTest, TheContextMenuOffersUndoAndRedoWhenThereIsSomethingToTakeBack) {
    setModes(false, 1);
    openBelgium();
    auto* undo = main->findChild<QAction*>(QStringLiteral("actUndo"));
    auto* redo = main->findChild<QAction*>(QStringLiteral("actRedo"));
    ASSERT_TRUE(undo && redo);
    // ActionsContextMenu makes the window's own actions its context menu, so undo and redo must be
    // among them.
    EXPECT_EQ(main->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(main->actions().contains(undo) && main->actions().contains(redo));
    // Nothing has been counted yet, so undo starts disabled.
    EXPECT_FALSE(undo->isEnabled());
    click("cmdCoinPlus", 3);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    EXPECT_EQ(belgian(3).number(), 0);
    EXPECT_EQ(numberShown(3), QStringLiteral("0"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(belgian(3).number(), 1);
}

TEST_F(CoinPagesTest, KeysMoveTheSelectionAndCount) {
    setModes(false, 1);
    openBelgium();
    // Right then moves from coin 6 to 7. Plus and Shift+Plus add 1 each (2), keypad Shift+Plus
    // adds 10 (12) and Ctrl+Shift+Plus adds 100 (112). Keypad Shift+Minus takes 10 and Minus takes
    // 1, leaving 101.
    EXPECT_EQ(main->pageState().selectedCoin, 6) << "a country page opens on its 1-euro coin";
    QTest::keyClick(main, Qt::Key_Right);
    EXPECT_EQ(main->pageState().selectedCoin, 7);
    QTest::keyClick(main, Qt::Key_Plus);
    QTest::keyClick(main, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(belgian(7).number(), 2) << "the Shift that types \"+\" on many keyboards does not multiply";
    QTest::keyClick(main, Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(belgian(7).number(), 12) << "the keypad's + needs no Shift: with it, ten";
    QTest::keyClick(main, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(belgian(7).number(), 112);
    QTest::keyClick(main, Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier);
    QTest::keyClick(main, Qt::Key_Minus);
    EXPECT_EQ(numberShown(7), QStringLiteral("101"));
}

TEST_F(CoinPagesTest, DoubleClickJumpsBetweenNominalAndCountryPages) {
    setModes(false, 1);
    const TabModel tabs = main->tabModel();
    // On the 2-euro tab, cell 8 is the first country, Belgium. Double-clicking it opens Belgium's
    // page on coin 7. There, the picture of coin 3 leads to the nominal tab of coin 3.
    tbsOptions->setSelectedTab(tabs.nominalTab(7));
    auto* picture = control<QLabel>("picCoin_8");
    QTest::mouseDClick(picture, Qt::LeftButton);
    EXPECT_EQ(tbsOptions->selectedTab(), tabs.countryTab(0));
    EXPECT_EQ(main->pageState().selectedCoin, 7);

    QTest::mouseDClick(control<QLabel>("picCoin_3"), Qt::LeftButton);
    EXPECT_EQ(tbsOptions->selectedTab(), tabs.nominalTab(3));
}

// Belgium's special commemorative coin of 2005: counted on the additional-coins page, and the double clicks
// lead from its year tab to the country's additional-coins tab and back.
TEST_F(CoinPagesTest, AdditionalCoinsPageCountsAndJumpsToTheCountry) {
    // Mode 3 gives the year tab kEuropeGrey until its coin is present.
    setModes(false, 3);
    const TabModel tabs = main->tabModel();
    tbsOptions->setSelectedTab(tabs.additionalCoinsTab());
    EXPECT_TRUE(control<QLabel>("lblCoinName")->text().endsWith(QStringLiteral(" (2005*)")));
    auto* years = control<TabStrip>("tbsAdditionalCoins");
    EXPECT_EQ(years->tabImage(years->selectedTab()), kEuropeGrey);
    click("cmdCoinPlus", 8);
    EXPECT_EQ(belgian(8).number(), 1);
    EXPECT_EQ(numberShown(8), QStringLiteral("1"));
    EXPECT_EQ(years->tabImage(years->selectedTab()), kEuropeColoured) << "the year's only coin is present";
    EXPECT_EQ(tbsOptions->tabImage(tabs.additionalCoinsTab()), 16);

    QTest::mouseDClick(control<QLabel>("picCoin_8"), Qt::LeftButton);
    EXPECT_EQ(tbsOptions->selectedTab(), tabs.countryTab(0));
    auto* inner = control<TabStrip>("tbsCountryPage");
    EXPECT_EQ(inner->caption(inner->selectedTab()), translate(QStringLiteral("ADDITIONAL_COINS")));
    EXPECT_EQ(main->pageState().selectedCoin, 8);
    // On the country's additional-coins tab cell 0 holds coin 8, so it shows the 1 just counted.
    EXPECT_EQ(numberShown(0), QStringLiteral("1")) << "the first cell shows the first additional coin";

    QTest::mouseDClick(control<QLabel>("picCoin_0"), Qt::LeftButton);
    EXPECT_EQ(tbsOptions->selectedTab(), tabs.additionalCoinsTab());
    EXPECT_EQ(years->caption(years->selectedTab()), QStringLiteral("2005*"));
}

// A cell captioned "2 € (2005/3)" on the country page leads to the year tab of the third coins.
TEST_F(CoinPagesTest, ThirdCommemorativeJumpsToItsOwnYearTab) {
    setModes(false, 3);
    // Coins 9 and 10 are added for Belgium. On the country's additional-coins tab cell 2 is 8 + 2
    // = coin 10.
    addLaterCoin(9, 2, 2);
    addLaterCoin(10, 2, 3);
    openBelgium();
    auto* inner = control<TabStrip>("tbsCountryPage");
    for (int t = 1; t <= inner->count(); ++t)
        if (inner->caption(t) == translate(QStringLiteral("ADDITIONAL_COINS")))
            inner->setSelectedTab(t);
    QTest::mouseDClick(control<QLabel>("picCoin_2"), Qt::LeftButton);
    EXPECT_EQ(main->pageState().selectedCoin, 10);
    EXPECT_EQ(tbsOptions->selectedTab(), main->tabModel().additionalCoinsTab());
    auto* years = control<TabStrip>("tbsAdditionalCoins");
    EXPECT_EQ(years->caption(years->selectedTab()), QStringLiteral("2005/3"));
    // Counting on the 2005/3 tab raises coin 10 and leaves coin 9 at 0.
    click("cmdCoinPlus", 8);
    EXPECT_EQ(belgian(10).number(), 1);
    EXPECT_EQ(belgian(9).number(), 0);
}

// Coin pictures are read when shown; a missing file leaves a clear empty cell and asks nothing.
TEST_F(CoinPagesTest, MissingPictureFileLeavesTheCellEmpty) {
    setModes(false, 1);
    // Only coin 0 gets a picture path. The box log is cleared first, so shownBoxes sees only what
    // opening the page produced.
    session->data.setMissingCoinMode(3);
    belgian(0).setLargePicture(programPath(QStringLiteral("pics/coin.png")));
    messageBox::clearShownBoxes();
    openBelgium();
    EXPECT_FALSE(control<QLabel>("picCoin_0")->pixmap().isNull());
    EXPECT_TRUE(control<QLabel>("picCoin_7")->pixmap().isNull()) << "its large picture is not in the fixture";
    EXPECT_TRUE(control<QPushButton>("cmdCoinPlus_7")->isVisibleTo(main));
    EXPECT_TRUE(messageBox::shownBoxes().isEmpty());
}

} // namespace
