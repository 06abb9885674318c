/*
 * Exercises the coin settings dialog frmCoins on a Session whose Data the fixture fills with two
 * countries. Each test sets Data switches, opens the dialog and reads the grid
 * "flxAdditionalHides" through row texts and sort-key columns. It then acts through check boxes,
 * buttons and mouse clicks on grid cells. The tests cover which variants the table lists under
 * each switch, Standard against Profi layout, and header sorting. They also check that hide marks
 * and switches reach Data only when OK is pressed. open() must be called before any find, check,
 * click or grid helper, because they all act on the current window.
 */
#include "core/language.h"
#include "ui/dialogs/frmcoins.h"
#include "ui/shell/session.h"
#include "ui_dialogs/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Grid column indices. HideKey and MintageKey hold the keys the table sorts by. HideKey reads "x"
// for a hidden variant and "y" for any other, as the sorting test shows.
enum Column { Country, Set, Nominal, Year, Mint, Mintage, Hide, HideKey = 12, MintageKey = 13 };

// Belgium (shown) in 2004 and 2005 with two mints: 1 cent in 2004 and, for collectors' sets only, 2005
// at mint 1; 2 cent in 2004 at mint 2; 2 euro in 2004 at mint 1; a commemorative of 2005, not for
// circulation. Austria, which is not shown, has a 1 cent of 2004.
struct CoinSettingsWindowTest : ::testing::Test {
    CoinSettingsWindowTest() {
        // Names are stored in language 1 by addCountry, so the window must run in that language to
        // show them.
        setLanguage(1);
        session.setSharedColours();
        data.setProfessional(true);
        data.setDisplaySetOnly(true);
        coinset& belgium = addCountry(0, 0, "Belgium");
        // Variants are addressed by year slot and mint slot. Slot 1 is 2004, slot 2 is 2005, and
        // mint slot s is named "Mint s".
        addVariant(belgium.coin(0), 1, 1, 1500000);
        // Unknown copies (-1) combined with set-only is what the table later lists as collectors'
        // sets only.
        addVariant(belgium.coin(0), 2, 1, -1).setSetOnly(2, 1, true);
        addVariant(belgium.coin(1), 1, 2, -1);
        addVariant(belgium.coin(7), 1, 1, 2000);
        coin& commemorative = belgium.coin(8);
        commemorative.setNominal(200);
        commemorative.setCommemorativeCoinName(QStringLiteral("2 € (2005)"));
        addVariant(commemorative, 2, 1, -1).setSetOnly(2, 1, true);
        // Display index -1 keeps Austria out of the table, even though its coin is a variant like
        // Belgium's.
        addVariant(addCountry(1, -1, "Austria").coin(0), 1, 1, 100);
    }
    coinset& addCountry(int i, int displayIndex, const char* name) {
        // Countries are addressed by storage index here, independent of the display index set
        // next.
        countryCoinSet& country = data.countryCoinSetDirect(i);
        country.setDisplayIndex(static_cast<qint16>(displayIndex));
        country.setName(1, QString::fromLatin1(name));
        coinset& set = country.coinset(0);
        set.setCoinsetName(1, QStringLiteral("First series"));
        // The eight coins get these nominals in order, so coin 7 is the 2-euro coin that
        // chkHide200 hides.
        static const qint16 nominals[8] = {1, 2, 5, 10, 20, 50, 100, 200};
        for (int c = 0; c < 8; ++c)
            set.coin(c).setNominal(nominals[c]);
        for (int y = 0; y <= 2; ++y)
            set.setYear(y, y == 0 ? QStringLiteral("????") : QString::number(2003 + y));
        for (int s = 0; s <= 2; ++s)
            set.setStampPlace(s, 1, QStringLiteral("Mint %1").arg(s));
        return set;
    }
    static coin& addVariant(coin& c, int y, int s, qint32 copies) {
        // Every variant resizes the coin to two years and two mints before marking its cell as
        // existing.
        c.setNumberOfYears(2);
        c.setNumberOfStampPlaces(2);
        c.setExists(y, s, true);
        c.setCopies(y, s, copies);
        return c;
    }
    coin& coinAt(int country, int c) { return data.countryCoinSetDirect(country).coinset(0).coin(c); }

    void open(bool hideAdditional = true) {
        data.setHideAdditional(hideAdditional);
        // The hiding switch is stored before the window is built, because the dialog shows the
        // table only when it is on. Replacing the pointer also destroys any window from an earlier
        // open().
        window = std::make_unique<frmCoins>(session);
        window->resize(1100, 500);
        window->show();
        grid = &find<Grid>("flxAdditionalHides");
    }
    template <class Control> Control& find(const char* name) { return control<Control>(*window, name); }
    void check(const char* box, bool on) { find<QCheckBox>(box).setChecked(on); }
    void click(const char* button) { find<QPushButton>(button).click(); }
    void clickCell(int row, int column) {
        // cellRect counts the grid's frame, so the frame width is subtracted on both axes to hit
        // the cell in viewport coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->cellRect(row, column).center() - QPoint(grid->frameWidth(), grid->frameWidth()));
    }
    // The rows of the table as "coin year mint".
    QStringList listed() const {
        QStringList rows;
        // Row 0 is the header and is skipped.
        for (int row = 1; row < grid->rows(); ++row)
            rows << QStringList{grid->text(row, Nominal), grid->text(row, Year), grid->text(row, Mint)}.join(' ');
        return rows;
    }
    QStringList column(int c) const {
        QStringList texts;
        for (int row = 1; row < grid->rows(); ++row)
            texts << grid->text(row, c);
        return texts;
    }
    QString entry(int c, int y, int s) {
        coin& one = coinAt(0, c);
        // It builds the text listed() produces for Belgium's coin c in year slot y and mint slot
        // s. For example, entry(0, 1, 1) is the 1 cent's name, "2004" and "Mint 1".
        return QStringList{one.sortableName(), QString::number(2003 + y), QStringLiteral("Mint %1").arg(s)}.join(' ');
    }

    DialogTestState state;
    Session session;
    // The test's Data is the session's own, so the dialog and the assertions see the same coins.
    Data& data = session.data;
    std::unique_ptr<frmCoins> window;
    Grid* grid = nullptr;
};

TEST_F(CoinSettingsWindowTest, TheTableListsTheShownVariantsThatPassTheSwitches) {
    open();
    EXPECT_FALSE(find<QLabel>("lblWait").isVisible());
    ASSERT_TRUE(grid->isVisible());
    // Rows follow coin order, and within a coin they follow year then mint.
    EXPECT_EQ(listed(), (QStringList{entry(0, 1, 1), entry(0, 2, 1), entry(1, 1, 2), entry(7, 1, 1), entry(8, 2, 1)}))
        << "Austria is not shown";
    EXPECT_EQ(column(Country).first(), QStringLiteral("Belgium"));
    // The commemorative row carries the additional-coins text in the Set column instead of a
    // series name.
    EXPECT_EQ(column(Set), (QStringList(4, QStringLiteral("First series")) << translate(QStringLiteral("ADDITIONAL_COINS"))));
    EXPECT_EQ(column(Mintage), (QStringList{QLocale().toString(1500000), translate(QStringLiteral("COLLECTORS_SETS_ONLY")),
                                            translate(QStringLiteral("UNKNOWN")), QLocale().toString(2000),
                                            translate(QStringLiteral("NOT_FOR_CIRCULATION"))}));
    // The key column encodes the three kinds of missing mintage as -1, -2 and -3, while known
    // mintages keep their number.
    EXPECT_EQ(column(MintageKey), (QStringList{"1500000", "-2", "-3", "2000", "-1"}));
    // Row 2 is the 2005 variant that exists only in collectors' sets, and it is the only row
    // coloured for that.
    EXPECT_EQ(grid->cellBackground(2, Country), session.setOnlyColour) << "a variant for collectors' sets only";
    EXPECT_NE(grid->cellBackground(1, Country), session.setOnlyColour);
    EXPECT_EQ(grid->cellBackground(2, Hide), grid->background());

    // The switches filter the table at once. chkHide200 drops the regular 2-euro coin, and
    // chkHide200CC drops the commemorative.
    check("chkHide200", true);
    EXPECT_EQ(listed(), (QStringList{entry(0, 1, 1), entry(0, 2, 1), entry(1, 1, 2), entry(8, 2, 1)}))
        << "the commemorative stays";
    check("chkHide200", false);
    check("chkHide200CC", true);
    EXPECT_EQ(listed(), (QStringList{entry(0, 1, 1), entry(0, 2, 1), entry(1, 1, 2), entry(7, 1, 1)}));
    check("chkHide1", true);
    check("chkIgnoreSetOnly", true);
    EXPECT_EQ(listed(), (QStringList{entry(1, 1, 2), entry(7, 1, 1)}));
    EXPECT_FALSE(data.hide1Cent()) << "nothing is stored before OK";
}

TEST_F(CoinSettingsWindowTest, StandardModeListsEachCoinOnceWithoutMintColumns) {
    // Standard mode is chosen before open(), because the window lays out its columns when it is
    // built.
    data.setProfessional(false);
    open();
    EXPECT_FALSE(find<QCheckBox>("chkIgnoreSetOnly").isVisible());
    EXPECT_EQ(grid->columnWidth(Mint), 0);
    EXPECT_EQ(grid->columnWidth(Mintage), 0);
    EXPECT_GT(grid->columnWidth(Year), 0);
    EXPECT_EQ(column(Nominal),
              (QStringList{coinAt(0, 0).sortableName(), coinAt(0, 1).sortableName(), coinAt(0, 7).sortableName(),
                           coinAt(0, 8).sortableName()}));
    EXPECT_EQ(column(Year), (QStringList{"", "", "", "2005"})) << "a commemorative's year comes from its name";
    // Row 4 is the commemorative, the last of the four coins listed.
    clickCell(4, Hide);
    EXPECT_TRUE(coinAt(0, 8).temporaryHide(0, 0)) << "Standard mode marks the coin's one cell";
}

TEST_F(CoinSettingsWindowTest, HeaderClicksSortAscendingThenDescending) {
    // A stored hide on the 2-cent coin's 2004, Mint 2 cell gives that row the key "x".
    coinAt(0, 1).setHide(1, 2, true);
    open();
    EXPECT_EQ(grid->text(1, HideKey), QStringLiteral("y"));
    // Header row 0 is clicked to sort; repeated clicks alternate between ascending and descending.
    clickCell(0, Hide);
    EXPECT_EQ(column(HideKey), (QStringList{"x", "y", "y", "y", "y"})) << "hidden variants first";
    EXPECT_EQ(grid->text(1, Nominal), coinAt(0, 1).sortableName()) << "whole rows move";
    clickCell(0, Hide);
    EXPECT_EQ(column(HideKey), (QStringList{"y", "y", "y", "y", "x"}));
    clickCell(0, Mintage);
    // Keys compare as numbers: as text "1500000" would sort before "2000".
    EXPECT_EQ(column(MintageKey), (QStringList{"-3", "-2", "-1", "2000", "1500000"})) << "unknown mintages first";
    clickCell(0, Mintage);
    EXPECT_EQ(column(MintageKey), (QStringList{"1500000", "2000", "-1", "-2", "-3"}));
    clickCell(0, Mintage);
    EXPECT_EQ(column(MintageKey).first(), QStringLiteral("-3")) << "a third click sorts ascending again";
    // Sorting leaves the current row on the header.
    EXPECT_EQ(grid->currentRow(), 0);
}

TEST_F(CoinSettingsWindowTest, MarksAreCommittedOnlyByOkWithTheExtraHidingOn) {
    struct Case {
        const char* what;
        void (*finish)(CoinSettingsWindowTest&);
        bool stored;
        bool hideAdditional;
    };
    const Case cases[] = {
        {"OK commits", [](CoinSettingsWindowTest& t) { t.click("cmdOK"); }, true, true},
        {"Cancel drops", [](CoinSettingsWindowTest& t) { t.click("cmdCancel"); }, false, true},
        {"closing by the frame drops", [](CoinSettingsWindowTest& t) { t.window->close(); }, false, true},
        {"unchecking the extra hiding drops",
         [](CoinSettingsWindowTest& t) {
             t.check("chkHideAdditional", false);
             t.click("cmdOK");
         },
         false, false},
    };
    // Every case runs in the same fixture, so the marks are reset first; an earlier OK case stores
    // them the other way round.
    for (const Case& c : cases) {
        coinAt(0, 7).setHide(1, 1, false);
        coinAt(0, 0).setHide(1, 1, true);
        open();
        // Row 4 is the 2-euro coin's 2004 variant and is marked, while row 1 is the 1 cent's 2004
        // variant and is unmarked.
        clickCell(4, Hide);
        clickCell(1, Hide);
        EXPECT_EQ(grid->text(4, HideKey), QStringLiteral("x")) << c.what;
        // The marked and unmarked cells must show different pictures.
        EXPECT_FALSE(grid->cellPicture(4, Hide).toImage() == grid->cellPicture(1, Hide).toImage()) << c.what;
        EXPECT_EQ(grid->text(1, HideKey), QStringLiteral("y")) << c.what;
        // The click changes only the working mark at once, and the stored hide waits for the
        // finish step.
        EXPECT_TRUE(coinAt(0, 7).temporaryHide(1, 1)) << c.what;
        EXPECT_FALSE(coinAt(0, 7).hide(1, 1)) << c.what << ": stored only at OK";
        c.finish(*this);
        EXPECT_EQ(coinAt(0, 7).hide(1, 1), c.stored) << c.what;
        EXPECT_EQ(coinAt(0, 0).hide(1, 1), !c.stored) << c.what;
        // Without OK, the working mark is put back to the stored value.
        EXPECT_EQ(coinAt(0, 7).temporaryHide(1, 1), c.stored) << c.what << ": the working mark follows";
        // With OK, the stored switch follows the check box; otherwise it keeps what open() set.
        EXPECT_EQ(data.hideAdditional(), c.hideAdditional) << c.what;
    }
}

TEST_F(CoinSettingsWindowTest, OkStoresTheSwitchesAndCancelKeepsThem) {
    coin& maybe = coinAt(0, 8);
    maybe.setMaybeSpecial(true);
    open(false);
    // With the extra hiding off, the table is not visible, so these checks use only switches.
    EXPECT_FALSE(grid->isVisible()) << "the table exists only with the extra hiding on";
    check("chkHide2", true);
    check("chkHide200CC", true);
    check("chkIgnoreSetOnly", true);
    check("chkTreatMaybesAsSpecial", true);
    click("cmdCancel");
    EXPECT_FALSE(data.hide2Cent());
    EXPECT_FALSE(data.treatMaybeSpecialAsSpecial());

    open(false);
    check("chkHide2", true);
    check("chkHide200CC", true);
    check("chkIgnoreSetOnly", true);
    check("chkTreatMaybesAsSpecial", true);
    click("cmdOK");
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(data.hide2Cent());
    EXPECT_FALSE(data.hide1Cent());
    // Checking chkHide200CC is stored as displayNoAdditionalcoins, and checking chkIgnoreSetOnly
    // clears displaySetOnly.
    EXPECT_TRUE(data.displayNoAdditionalcoins());
    EXPECT_FALSE(data.displaySetOnly());
    EXPECT_TRUE(data.treatMaybeSpecialAsSpecial());
    EXPECT_TRUE(maybe.special()) << "the maybe-special coin is treated as special at once";

    open(true);
    EXPECT_TRUE(find<QCheckBox>("chkHide2").isChecked());
    // The button clears every switch that limits what is shown and hides the table, but it stores
    // nothing itself.
    click("cmdDisplayAllCoins");
    for (const char* box : {"chkHideAdditional", "chkHide2", "chkHide200CC", "chkIgnoreSetOnly"})
        EXPECT_FALSE(find<QCheckBox>(box).isChecked()) << box;
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(find<QCheckBox>("chkTreatMaybesAsSpecial").isChecked()) << "not a question of showing";
    EXPECT_TRUE(data.hide2Cent()) << "nothing stored before OK";
}

} // namespace
