/*
 * Tests Statistic, which counts coins, variants and pieces for one slice of the collection at a
 * time. Each calculateFor call replaces the counts of the call before, so the same object is
 * reused across slices. The initial counts and the money fields are filled only by
 * calculateForAll. calculateValuesForCountry fills the money alone. Most tests use the stored
 * fixtures of ReportCatalogue, and the money and later-coin tests build small catalogues of their
 * own.
 */
#include "stats/statistic.h"
#include "support/latercoins.h"
#include "support/reportcatalogue.h"
#include "support/tinycatalogue.h"

#include <gtest/gtest.h>

namespace {

// The field order is the order countsOf reads the getters and the order of every brace list given
// to expectCounts.
struct Counts {
    qint32 coins, coinsIn, variants, variantsIn, all;
};

Counts countsOf(const Statistic& s) {
    return {s.coins(), s.coinsInCollection(), s.variants(), s.variantsInCollection(), s.allInCollection()};
}

void expectCounts(const Statistic& s, Counts expected, const char* what) {
    const Counts c = countsOf(s);
    EXPECT_EQ(c.coins, expected.coins) << what;
    EXPECT_EQ(c.coinsIn, expected.coinsIn) << what;
    EXPECT_EQ(c.variants, expected.variants) << what;
    EXPECT_EQ(c.variantsIn, expected.variantsIn) << what;
    EXPECT_EQ(c.all, expected.all) << what;
}

// The fixture collection in Profi mode: Austria with two mints, Luxembourg with two coin sets, the 2 cent hidden.
TEST(StatisticTest, WalksEverySliceOfTheFixtureCollection) {
    ReportCatalogue catalogue(QStringLiteral("profi.dat"));
    Statistic s(catalogue.data);
    s.calculateForAll();
    // The whole is the sum of the two countries: 8 + 17 coins, 7 + 10 present, 21 + 30 variants,
    // 15 + 10 present and 25 + 15 pieces.
    expectCounts(s, {25, 17, 51, 25, 40}, "all");
    EXPECT_EQ(s.coinsInCollectionInitial(), 17) << "one program run: the initial state is the state read";
    EXPECT_EQ(s.allInCollectionInitial(), 40);
    EXPECT_EQ(s.variantsInCollectionInitial(), 25);
    s.calculateForCountry(0);
    expectCounts(s, {8, 7, 21, 15, 25}, "Austria");
    s.calculateForCountry(1);
    expectCounts(s, {17, 10, 30, 10, 15}, "Luxembourg");
    s.calculateForCoin(0);
    expectCounts(s, {3, 3, 7, 5, 9}, "1 cent");
    s.calculateForCoin(1);
    // A hidden nominal counts nothing at all.
    expectCounts(s, {0, 0, 0, 0, 0}, "the hidden 2 cent");
    s.calculateForYear(2005);
    // A year slice counts only variants, and its coin counts stay 0.
    expectCounts(s, {0, 0, 27, 14, 23}, "2005: variants of that year only, no coins");
    s.calculateForAdditionalCoins();
    expectCounts(s, {4, 3, 4, 3, 6}, "additional coins");
    s.calculateForAdditionalCoinsForYear(2005);
    // Three of the four additional coins are from 2005. The special one and the two plain ones
    // split them in the two calls below.
    expectCounts(s, {3, 2, 3, 2, 3}, "plain and second of 2005");
    s.calculateForAdditionalCoinsForYearSpecial(2005, true);
    expectCounts(s, {1, 1, 1, 1, 3}, "the special one of 2005");
    s.calculateForAdditionalCoinsForYearSpecial(2005, false);
    expectCounts(s, {2, 2, 2, 2, 3}, "the plain ones of 2005");
}

TEST(StatisticTest, OperationsOtherThanAllLeaveInitialAndMoneyAtZero) {
    ReportCatalogue catalogue(QStringLiteral("profi.dat"));
    Statistic s(catalogue.data);
    s.calculateForAll();
    EXPECT_GT(s.nominalValue(), 0);
    // Once a country slice is calculated, the initial and money fields read 0 again, though
    // calculateForAll had set them.
    s.calculateForCountry(0);
    EXPECT_EQ(s.coinsInCollectionInitial(), 0);
    EXPECT_EQ(s.allInCollectionInitial(), 0);
    EXPECT_EQ(s.nominalValue(), 0);
    EXPECT_EQ(s.nominalValueSwap(), 0);
    EXPECT_DOUBLE_EQ(s.value(), 0.0);
    EXPECT_DOUBLE_EQ(s.value2Initial(), 0.0);
}

TEST(StatisticTest, NoVisibleCountryGivesZeros) {
    ReportCatalogue catalogue(QStringLiteral("profi.dat"));
    catalogue.data.countryCoinSetDirect(0).setDisplayIndex(-1);
    catalogue.data.countryCoinSetDirect(1).setDisplayIndex(-1);
    Statistic s(catalogue.data);
    s.calculateForAll();
    // With both countries hidden nothing is counted.
    expectCounts(s, {0, 0, 0, 0, 0}, "all");
    EXPECT_EQ(s.nominalValue(), 0);
}

TEST(StatisticTest, StandardModeCountsNoVariants) {
    ReportCatalogue catalogue(QStringLiteral("standard.dat"));
    Statistic s(catalogue.data);
    s.calculateForAll();
    // Standard mode counts coins only, so every variant count is 0.
    expectCounts(s, {25, 14, 0, 0, 26}, "all");
    EXPECT_EQ(s.variantsInCollectionInitial(), 0);
    s.calculateForYear(2005);
    // Year slices count variants, so in Standard mode they are all zero.
    expectCounts(s, {0, 0, 0, 0, 0}, "a year in Standard mode");
}

// Face values and spare copies of single coins, in both modes.
TEST(StatisticTest, MoneyCountsSpareCopiesBeyondTheFirstOfEachVariant) {
    TinyCatalogue tiny;
    coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Finland")), QStringLiteral("Series 1"),
                                   {QStringLiteral("2004"), QStringLiteral("2005")}, {QStringLiteral("Vantaa")});
    tiny.data.setProfessional(true);
    tiny.addVariant(set, 7, 1, 1, 3);                // 3 copies of a 2-euro variant
    tiny.addVariant(set, 6, 1, 1, 1);                // 1 copy of 1 euro: no spare copy
    // The four copies lie in the unknown cell (0, 0) of the 50-cent coin, whose variant holds
    // none.
    tiny.addVariant(set, 5, 1, 1, 0).setNumbers(0, 0, 4); // 4 copies of 50 cent of unknown year
    Statistic s(tiny.data);
    s.calculateForAll();
    // Face values are in cents: 3 × 200 + 1 × 100 + 4 × 50 = 900.
    EXPECT_EQ(s.nominalValue(), 600 + 100 + 200);
    // Only the 2 euro has a spare copy in a variant: 3 − 1 = 2 copies at 200 give 400.
    EXPECT_EQ(s.nominalValueSwap(), 400) << "the unknown cell never adds spare copies in Profi mode";
    EXPECT_DOUBLE_EQ(s.valueSwap(), 4.0);
    EXPECT_EQ(s.coinsInCollection(), 3) << "copies of unknown year make the coin present";
    EXPECT_EQ(s.variantsInCollection(), 2) << "but add no variant";
    // All pieces are 3 + 1 + 4 = 8.
    EXPECT_EQ(s.allInCollection(), 8);

    tiny.data.setProfessional(false);
    set.coin(7).reset();
    set.coin(5).reset();
    s.calculateForAll();
    // The 2 euro's three copies leave 2 spare at 200, and the 50 cent's four leave 3 at 50.
    EXPECT_EQ(s.nominalValueSwap(), 400 + 50 * 3) << "Standard: number - 1 copies of each coin, none below 0";
}

TEST(StatisticTest, AdditionalCoinsSwitchedOffOrOutsideTheYearRange) {
    ReportCatalogue catalogue(QStringLiteral("profi.dat"));
    Data& data = catalogue.data;
    Statistic s(data);
    data.setDisplayNoAdditionalcoins(true);
    s.calculateForAll();
    // Without the additional coins the whole loses 4 coins, 4 variants and 6 pieces.
    expectCounts(s, {21, 14, 47, 22, 34}, "regular coins only");
    const qint32 regularMoney = s.nominalValue();
    s.calculateForAdditionalCoins();
    // The additional-coins slice still counts them while they are switched off.
    expectCounts(s, {4, 3, 4, 3, 6}, "the additional coins all the same");

    data.setDisplayNoAdditionalcoins(false);
    data.setAdditionalCoinsEnd(2004); // the commemoratives of 2005 fall outside the range
    s.calculateForAll();
    expectCounts(s, {21, 14, 47, 22, 34}, "counts without the commemoratives of 2005");
    // The six additional pieces still add their face value of 200 cents each to the money.
    EXPECT_EQ(s.nominalValue(), regularMoney + 6 * 200) << "their money still counts";
}

// Every later coin of a year counts once, in every slice that holds the year.
TEST(StatisticTest, EachLaterCoinOfAYearCountsOnce) {
    using Later = LaterCoinsCatalogue;
    Later catalogue;
    catalogue.data.setProfessional(true);
    // kPlain and kThird are set through setNumbers at cell (2, 1), with 1 and 2 copies.
    catalogue.holySee.coin(Later::kPlain).setNumbers(2, 1, 1);
    catalogue.holySee.coin(Later::kThird).setNumbers(2, 1, 2);
    Statistic s(catalogue.data);
    s.calculateForAdditionalCoinsForYear(2025);
    // Their 1 + 2 copies make the 3 pieces, and the two coins are the present ones among the five
    // of 2025.
    expectCounts(s, {5, 2, 5, 2, 3}, "plain and later coins of 2025, both countries");
    s.calculateForAdditionalCoins();
    expectCounts(s, {6, 2, 6, 2, 3}, "with the special coin of 2024");
    s.calculateForYear(2025);
    // A year slice counts variants only: 16 regular and 5 additional ones.
    expectCounts(s, {0, 0, 21, 18, 19}, "16 regular and 5 additional variants of 2025");
    s.calculateForAll();
    expectCounts(s, {22, 18, 30, 26, 27}, "all");
}

} // namespace

// The slices the charts draw add up to the whole: the money of each country to the money of all, the
// additional coins of each year to those of the whole range.
TEST(StatisticTest, CountryMoneyAndYearsOfAdditionalCoinsAddUpToTheWhole) {
    ReportCatalogue catalogue(QStringLiteral("profi.dat"));
    Statistic s(catalogue.data);
    s.calculateForAll();
    const qint32 nominal = s.nominalValue();
    const double value = s.value(), value2 = s.value2();
    ASSERT_GT(nominal, 0);
    qint32 nominalSum = 0;
    double valueSum = 0, value2Sum = 0;
    // The loop runs over display indices of visible countries, and each call counts money only,
    // which the coin count of 0 confirms.
    for (qint16 d = 0; d < catalogue.data.getNumberOfVisibleCountries(); ++d) {
        s.calculateValuesForCountry(d);
        EXPECT_EQ(s.coins(), 0) << "money only";
        EXPECT_GT(s.nominalValue(), 0) << d;
        nominalSum += s.nominalValue();
        valueSum += s.value();
        value2Sum += s.value2();
    }
    EXPECT_EQ(nominalSum, nominal);
    // The sums of doubles are compared with EXPECT_DOUBLE_EQ, which allows rounding differences of
    // a few units in the last place.
    EXPECT_DOUBLE_EQ(valueSum, value);
    EXPECT_DOUBLE_EQ(value2Sum, value2);

    s.calculateForAdditionalCoins();
    const Counts whole = countsOf(s);
    Counts sum{0, 0, 0, 0, 0};
    // Both ends of the additional-coin range are included, one year per slice.
    for (qint16 year = catalogue.data.additionalCoinsStart(); year <= catalogue.data.additionalCoinsEnd(); ++year) {
        s.calculateForAdditionalCoinsOfYears(year, year);
        const Counts c = countsOf(s);
        sum = {sum.coins + c.coins, sum.coinsIn + c.coinsIn, sum.variants + c.variants, sum.variantsIn + c.variantsIn,
               sum.all + c.all};
    }
    // A range slice from start to end has to give the same counts as calculateForAdditionalCoins.
    s.calculateForAdditionalCoinsOfYears(catalogue.data.additionalCoinsStart(), catalogue.data.additionalCoinsEnd());
    expectCounts(s, whole, "the range at once");
    EXPECT_EQ(sum.coins, whole.coins);
    EXPECT_EQ(sum.coinsIn, whole.coinsIn);
    EXPECT_EQ(sum.variants, whole.variants);
    EXPECT_EQ(sum.variantsIn, whole.variantsIn);
    EXPECT_EQ(sum.all, whole.all);
    EXPECT_GT(whole.coins, 0);
}
