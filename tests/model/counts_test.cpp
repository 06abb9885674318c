/*
 * Tests the totals a coin gives: number() over the unknown cell and the counted variants, capped
 * plus and minus, reset, edit detection, face and collector values in both modes, spare copies,
 * catalogue numbers and sortable names. The fixture is a small catalogue with one coinset of 2002
 * and 2009 and works on its 50-cent coin at slot 5.
 */
#include "core/language.h"
#include "support/smallcatalogue.h"
#include "support/guards.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct CountsTest : ::testing::Test {
    SmallCatalogue catalogue;
    Data& data = catalogue.data;
    coinset& set = catalogue.addCoinset(0, 0, {QStringLiteral("2002"), QStringLiteral("2009")}, 2);
    coin& fiftyCent = set.coin(5);
};

TEST_F(CountsTest, NumberCoversTheUnknownCellAndTheVisibleVariants) {
    fiftyCent.setNumbers(0, 0, 4);
    EXPECT_EQ(fiftyCent.number(), 4) << "only the unknown cell";
    data.setHide50Cent(true);
    EXPECT_EQ(fiftyCent.number(), 4) << "Profi: the unknown cell counts even for a hidden nominal";
    data.setHide50Cent(false);
    fiftyCent.setExists(1, 1, true);
    fiftyCent.setExists(2, 2, true);
    fiftyCent.setSetOnly(2, 2, true);
    fiftyCent.setNumbers(1, 1, 999);
    fiftyCent.setNumbers(2, 2, 999);
    fiftyCent.setNumbers(2, 1, 7) /* a variant that was never issued */;
    // 4 in the unknown cell + 999 of 1/1 = 1003; 2/1 is not counted, and the set-only 2/2 adds its
    // 999 only once set-only variants are displayed, giving 2002.
    EXPECT_EQ(fiftyCent.number(), 1003);
    data.setDisplaySetOnly(true);
    EXPECT_EQ(fiftyCent.number(), 2002) << "wider than 16 bits would need, and no cap";
    // Initial counts are kept apart from current ones: only 1/1 has one, so numberInitial is 2.
    fiftyCent.setNumbersInitial(1, 1, 2);
    EXPECT_EQ(fiftyCent.numberInitial(), 2);
}

TEST_F(CountsTest, PlusAndMinusStayWithinTheirLimits) {
    struct Case { int start; bool plus; int step; int result; };
    // Plus stops at 999 and minus at 0: 995 + 10 and 989 + 10 both give 999, 5 + 100 gives 105,
    // and 30 - 100 gives 0.
    for (const Case& c : {Case{995, true, 10, 999}, Case{989, true, 10, 999}, Case{5, true, 100, 105},
                          Case{30, false, 100, 0}, Case{30, false, 10, 20}, Case{0, false, 1, 0}}) {
        fiftyCent.setNumbers(0, 0, static_cast<qint16>(c.start));
        c.plus ? fiftyCent.plusNumbers(0, 0, c.step) : fiftyCent.minusNumbers(0, 0, c.step);
        EXPECT_EQ(fiftyCent.numbers(0, 0), c.result) << c.start << (c.plus ? " + " : " - ") << c.step;
    }
}

TEST_F(CountsTest, ResetGathersAllCountsIntoTheUnknownCell) {
    data.setProfessional(false);
    fiftyCent.setExists(1, 1, true);
    fiftyCent.setExists(1, 2, true);
    fiftyCent.setNumbers(0, 0, 1);
    fiftyCent.setNumbers(1, 1, 2);
    fiftyCent.setNumbers(1, 2, 3);
    // In Standard mode reset adds 1 + 2 + 3 into the unknown cell and zeroes the variants.
    fiftyCent.reset();
    EXPECT_EQ(fiftyCent.numbers(0, 0), 6);
    EXPECT_EQ(fiftyCent.numbers(1, 1), 0);
    EXPECT_EQ(fiftyCent.numbers(1, 2), 0);
    EXPECT_EQ(fiftyCent.number(), 6);

    for (int y = 1; y <= 2; ++y)
        for (int s = 1; s <= 2; ++s) {
            fiftyCent.setExists(y, s, true);
            fiftyCent.setNumbers(y, s, 32000);
        }
    // 4 × 32000 = 128000 alone is past qint16's 32767.
    fiftyCent.reset();
    EXPECT_EQ(fiftyCent.numbers(0, 0), 32767) << "a total beyond the cell stays at its largest value";
}

TEST_F(CountsTest, EditedInThisSession) {
    fiftyCent.setValue(1, 1, 0.5);
    fiftyCent.setValueInitial(1, 1, 0.5);
    // A cell counts as edited when its value, second value or count differs from its initial one.
    EXPECT_FALSE(fiftyCent.editedInThisSession(1, 1));
    fiftyCent.setValue2(1, 1, 2.0);
    data.setHideValue2Columns(true);
    EXPECT_FALSE(fiftyCent.editedInThisSession(1, 1)) << "a hidden second value does not count";
    data.setHideValue2Columns(false);
    EXPECT_TRUE(fiftyCent.editedInThisSession(1, 1));
    fiftyCent.setValue2Initial(1, 1, 2.0);
    // Count 1 against the initial 0 is an edit as well.
    fiftyCent.setNumbers(1, 1, 1);
    EXPECT_TRUE(fiftyCent.editedInThisSession(1, 1));
    fiftyCent.setNumbersInitial(1, 1, 1);
    fiftyCent.setValue(1, 1, 0.75);
    EXPECT_TRUE(fiftyCent.editedInThisSession(1, 1));
}

// A 50-cent coin with 2 copies in the unknown cell (worth 1.5 and 3 each), 3 copies of 1/1 (worth 2 and 4),
// 4 copies of the set-only 2/2 that Profi mode does not show, and other counts at the start of the period.
TEST_F(CountsTest, FaceAndCollectorValuesInBothModes) {
    // Each cell's initial values are half its current ones; its initial count is given separately.
    auto cell = [this](int y, int s, int n, int initial, double v, double v2) {
        fiftyCent.setNumbers(y, s, static_cast<qint16>(n));
        fiftyCent.setNumbersInitial(y, s, static_cast<qint16>(initial));
        fiftyCent.setValue(y, s, v);
        fiftyCent.setValue2(y, s, v2);
        fiftyCent.setValueInitial(y, s, v / 2);
        fiftyCent.setValue2Initial(y, s, v2 / 2);
    };
    fiftyCent.setExists(1, 1, true);
    fiftyCent.setExists(2, 2, true);
    fiftyCent.setSetOnly(2, 2, true);
    cell(0, 0, 2, 1, 1.5, 3.0);
    cell(1, 1, 3, 2, 2.0, 4.0);
    cell(2, 2, 4, 4, 10.0, 20.0);

    // Profi leaves out the set-only 2/2 and counts cells: (2 + 3) × 50 = 250, initially (1 + 2) ×
    // 50 = 150.
    EXPECT_EQ(fiftyCent.nominalCollection(), 250);
    EXPECT_EQ(fiftyCent.nominalCollectionInitial(), 150);
    EXPECT_EQ(fiftyCent.nominalCollectionSwap(), 100) << "two spare copies of 1/1; the unknown cell has none";
    // Collector values multiply each cell's copies by that cell's own value.
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollection(), 2 * 1.5 + 3 * 2.0);
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollection2(), 2 * 3.0 + 3 * 4.0);
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollectionInitial(), 1 * 0.75 + 2 * 1.0);
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollection2Initial(), 1 * 1.5 + 2 * 2.0);
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollectionSwap(), 2 * 2.0);
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollectionSwap2(), 2 * 4.0);

    // Standard counts all 9 copies including 2/2 and ignores the stored values: 9 × 50 = 450,
    // initially (1 + 2 + 4) × 50 = 350, and every copy but one is spare: 8 × 50 = 400.
    data.setProfessional(false);
    EXPECT_EQ(fiftyCent.number(), 9);
    EXPECT_EQ(fiftyCent.nominalCollection(), 450);
    EXPECT_EQ(fiftyCent.nominalCollectionInitial(), 350);
    EXPECT_EQ(fiftyCent.nominalCollectionSwap(), 400);
    for (double v : {fiftyCent.valueCollection(), fiftyCent.valueCollection2()})
        EXPECT_DOUBLE_EQ(v, 450.0) << "Standard: copies times the nominal in cents";
    for (double v : {fiftyCent.valueCollectionInitial(), fiftyCent.valueCollection2Initial()})
        EXPECT_DOUBLE_EQ(v, 350.0);
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollectionSwap(), 400.0);
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollectionSwap2(), 400.0);
}

TEST_F(CountsTest, SpareCopiesOfTheUnknownCell) {
    fiftyCent.setNumbers(0, 0, 3);
    EXPECT_EQ(fiftyCent.nominalCollectionSwap(), 0) << "Profi: the unknown cell has no spare copies";
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollectionSwap(), 0.0);
    data.setProfessional(false);
    // Standard keeps one of the 3 copies and counts 2 × 50 = 100 as spare; with 0 copies the
    // result is 0, not negative.
    EXPECT_EQ(fiftyCent.nominalCollectionSwap(), 100);
    fiftyCent.setNumbers(0, 0, 0);
    EXPECT_EQ(fiftyCent.nominalCollectionSwap(), 0);
    EXPECT_DOUBLE_EQ(fiftyCent.valueCollectionSwap(), 0.0);
}

TEST_F(CountsTest, CatalogueNumbers) {
    countryCoinSet& france = data.countryCoinSetDirect(0);
    france.setCountryCode(QStringLiteral("FR"));
    set.coin(6).setCatalogNumber(1, QStringLiteral("stored"));
    set.coin(7).setCatalogNumber(2, QStringLiteral("FR-200-2009"));
    // The country code, the year's last two digits and 1 for the regular coin; a number stored for
    // year 2 is returned as it is.
    EXPECT_EQ(france.getCatalognumber(0, 7, 1), QStringLiteral("FR-02 1"));
    EXPECT_EQ(france.getCatalognumber(0, 7, 2), QStringLiteral("FR-200-2009")) << "the catalogue's own";
    EXPECT_EQ(france.getCatalognumber(0, 6, 1), QString()) << "only 2-euro coins have one";
    EXPECT_EQ(france.getCatalognumber(0, 7, 0), QString());

    catalogue.addAdditional(set, 8, 1, SmallCatalogue::Plain);
    EXPECT_EQ(france.getCatalognumber(0, 8, 1), QStringLiteral("FR-02 2")) << "alone in its year";
    catalogue.addAdditional(set, 9, 1, SmallCatalogue::Special);
    catalogue.addAdditional(set, 10, 2, SmallCatalogue::Special);
    catalogue.addAdditional(set, 11, 2, SmallCatalogue::Second);
    // Once 2002 holds a special coin, the plain one becomes 2.1 and the special 2.2; in 2009 the
    // special comes first.
    EXPECT_EQ(france.getCatalognumber(0, 8, 1), QStringLiteral("FR-02 2.1"));
    EXPECT_EQ(france.getCatalognumber(0, 9, 1), QStringLiteral("FR-02 2.2"));
    EXPECT_EQ(france.getCatalognumber(0, 10, 2), QStringLiteral("FR-09 2.1")) << "2009 the other way round";
    EXPECT_EQ(france.getCatalognumber(0, 11, 2), QStringLiteral("FR-09 2.2")) << "a second coin counts as not special";
}

TEST_F(CountsTest, SortableNames) {
    coin& additional = catalogue.addAdditional(set, 8, 1, SmallCatalogue::Special);
    const QString cc = translate(QStringLiteral("CC"));
    // The nominal in euros with two decimals in the current locale, then (CC*) for a special coin,
    // (CC/2) for a second commemorative and the number in year once set.
    EXPECT_EQ(set.coin(7).sortableName(), QStringLiteral("2.00 Euro"));
    EXPECT_EQ(set.coin(0).sortableName(), QStringLiteral("0.01 Euro"));
    EXPECT_EQ(additional.sortableName(), QStringLiteral("2.00 Euro (") + cc + QStringLiteral("*)"));
    additional.setSpecial(false);
    additional.setSecondCommemorative(true);
    EXPECT_EQ(additional.sortableName(), QStringLiteral("2.00 Euro (") + cc + QStringLiteral("/2)"));
    additional.setNumberInYear(3);
    EXPECT_EQ(additional.sortableName(), QStringLiteral("2.00 Euro (") + cc + QStringLiteral("/3)"));
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(set.coin(5).sortableName(), QStringLiteral("0,50 Euro"));
}

} // namespace
