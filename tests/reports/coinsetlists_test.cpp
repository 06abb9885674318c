/*
 * Checks the BBCode lines that the offer and search lists write for a single coin set, in Standard
 * and in Profi mode. Each test builds a small catalogue in the TinyCatalogue fixture, gives its
 * variants copy counts, then compares the strings returned by offerBBCodeStandard,
 * offerBBCodeProf, searchBBCodeStandard and searchBBCodeProf. Switches set on the catalogue's data
 * between two calls, such as Profi mode or hiding additional coins, change the output for the same
 * set. The order of calls within a test therefore matters.
 */
#include "reports/coinsetlists.h"
#include "support/latercoins.h"
#include "support/tinycatalogue.h"

#include <gtest/gtest.h>

// The lines of one coin set in the BBCode and plain text lists.
namespace {

using Kind = TinyCatalogue::Kind;

struct CoinsetListsTest : ::testing::Test {
    TinyCatalogue tiny;
    // Declared after tiny because members are built in declaration order and the country is added
    // to tiny's catalogue.
    countryCoinSet& country = tiny.addCountry(QStringLiteral("Finland"));
};

TEST_F(CoinsetListsTest, StandardOfferOfOneCoinSetWithItsCommemorative) {
    coinset& set = tiny.addCoinset(country, QStringLiteral("Series 1"), {QStringLiteral("2004")}, {QStringLiteral("Vantaa")});
    // Only the 1 cent (index 0) and the 2 euro (index 7) variants get a copy, so the circulation
    // part reads "1c, 2€".
    for (int c = 0; c < 8; ++c)
        tiny.addVariant(set, c, 1, 1, c == 0 || c == 7 ? 1 : 0);
    tiny.addCommemorative(set, 1, 1, Kind::Plain, QStringLiteral("Motive"), 1);
    // With 0 as the number, a variant with one copy is offered and one with none is not. Lines are
    // joined by CR LF, and the commemorative line starts with its year.
    EXPECT_EQ(offerBBCodeStandard(tiny.data, set, 0, false, true, true), QStringLiteral("1c, 2€\r\n2004: 2€ CC \"Motive\""));
    // With the fourth argument true the set name leads the line; with the last argument false the
    // commemorative line is left out.
    EXPECT_EQ(offerBBCodeStandard(tiny.data, set, 0, true, true, false), QStringLiteral("Series 1: 1c, 2€"));
    // Hiding additional coins drops the commemorative even though the last argument still asks for
    // it.
    tiny.data.setDisplayNoAdditionalcoins(true);
    EXPECT_EQ(offerBBCodeStandard(tiny.data, set, 0, false, true, true), QStringLiteral("1c, 2€"));
}

TEST_F(CoinsetListsTest, OnlyAdditionalCoinsOfferedAndOnlyCirculationAskedGivesNothing) {
    coinset& set = tiny.addCoinset(country, QStringLiteral("Series 1"), {QStringLiteral("2004")}, {QStringLiteral("Vantaa")});
    for (int c = 0; c < 8; ++c)
        tiny.addVariant(set, c, 1, 1, 1);
    tiny.addCommemorative(set, 1, 1, Kind::Plain, QStringLiteral("Motive"), 3);
    // Every variant holds one copy, which is not above the number 1, so no circulation coin is
    // offered. The commemorative's three copies are not asked for.
    EXPECT_EQ(offerBBCodeStandard(tiny.data, set, 1, false, true, false), QString());
    tiny.data.setProfessional(true);
    EXPECT_EQ(offerBBCodeProf(tiny.data, set, 1, 1, false, true, false), QString());
    // The commemorative with three copies appears only once additional coins are asked for.
    EXPECT_EQ(offerBBCodeProf(tiny.data, set, 1, 1, false, true, true), QStringLiteral("2004: 2€ CC \"Motive\""));
}

TEST_F(CoinsetListsTest, StandardSearchWithTheSetName) {
    tiny.addCoinset(country, QStringLiteral("Series 1"), {QStringLiteral("2004")}, {QStringLiteral("Vantaa")});
    coinset& second = tiny.addCoinset(country, QStringLiteral("Series 2"), {QStringLiteral("2007")}, {QStringLiteral("Vantaa")});
    // Only the 5 cent variant (index 2) has no copy, so it is the one coin searched.
    for (int c = 0; c < 8; ++c)
        tiny.addVariant(second, c, 1, 1, c == 2 ? 0 : 1);
    EXPECT_EQ(searchBBCodeStandard(tiny.data, second, true, true, false), QStringLiteral("Series 2: 5c"));
}

TEST_F(CoinsetListsTest, ProfiLinesNameTheMintOnlyWhenThereAreSeveral) {
    tiny.data.setProfessional(true);
    coinset& set = tiny.addCoinset(country, QStringLiteral("Series 1"), {QStringLiteral("2004")},
                                   {QStringLiteral("A (Berlin)"), QStringLiteral("D (Munich)")});
    for (int c = 0; c < 8; ++c) {
        // At mint 1 the 2 cent and 50 cent variants lack a copy, while mint 2 holds every coin, so
        // only the line for mint A appears.
        tiny.addVariant(set, c, 1, 1, c == 1 || c == 5 ? 0 : 1);
        tiny.addVariant(set, c, 1, 2, 1);
    }
    // With two mints the line names the mint by its letter alone, without the name in parentheses.
    EXPECT_EQ(searchBBCodeProf(tiny.data, set, 1, false, true, true), QStringLiteral("2004 A: 2c, 50c"));

    coinset& single = tiny.addCoinset(country, QStringLiteral("Series 2"), {QStringLiteral("2005")}, {QStringLiteral("Vantaa")});
    // Only the 1 euro variant (index 6) has a copy in this set.
    for (int c = 0; c < 8; ++c)
        tiny.addVariant(single, c, 1, 1, c == 6 ? 1 : 0);
    // A set with a single mint leaves the mint out, and the set name follows the year in
    // parentheses.
    EXPECT_EQ(offerBBCodeProf(tiny.data, single, 1, 0, true, true, false), QStringLiteral("2005 (Series 2): 1€"));
}

TEST_F(CoinsetListsTest, ProfiAdditionalCoinsOfTheFirstCoinSetOnly) {
    tiny.data.setProfessional(true);
    coinset& set = tiny.addCoinset(country, QStringLiteral("Series 1"), {QStringLiteral("2006")},
                                   {QStringLiteral("J (Hamburg)"), QStringLiteral("A (Berlin)")});
    for (int c = 0; c < 8; ++c)
        tiny.addVariant(set, c, 1, 1, 1);
    tiny.addCommemorative(set, 1, 1, Kind::Plain, QStringLiteral("Motive"), 1);
    // Two mints make the line name its mint; the variants were added at mint 1, which is J, the
    // first of the list.
    EXPECT_EQ(offerBBCodeProf(tiny.data, set, 1, 0, true, false, true), QStringLiteral("2006 J: 2€ CC \"Motive\""))
        << "the circulation coins offered at J are not asked for and leave no empty line";
}

TEST_F(CoinsetListsTest, ThreeMissingCommemorativesOfAYearInTheirFixedOrder) {
    coinset& set = tiny.addCoinset(country, QStringLiteral("Series 1"), {QStringLiteral("2007")}, {QStringLiteral("Vantaa")});
    for (int c = 0; c < 8; ++c)
        tiny.addVariant(set, c, 1, 1, 1);
    // Added without a copy count, the three commemoratives are all listed as missing.
    tiny.addCommemorative(set, 1, 1, Kind::Special, QStringLiteral("Special"));
    tiny.addCommemorative(set, 1, 1, Kind::Second, QStringLiteral("Second"));
    tiny.addCommemorative(set, 1, 1, Kind::Plain, QStringLiteral("Plain"));
    // They are added as Special, Second, Plain but listed as Plain, Second, Special, so the order
    // comes from the kind and not from the order of adding.
    const QString line = QStringLiteral("2007: 2€ CC \"Plain\", 2€ CC \"Second\", 2€ CC \"Special\"");
    EXPECT_EQ(searchBBCodeStandard(tiny.data, set, false, true, true), line);
    tiny.data.setProfessional(true);
    EXPECT_EQ(searchBBCodeProf(tiny.data, set, 1, false, true, true), line);
    tiny.data.setDisplayNoAdditionalcoins(true);
    // Hiding additional coins also empties the Profi search, since this set misses no circulation
    // coin.
    EXPECT_EQ(searchBBCodeProf(tiny.data, set, 1, false, true, true), QString());
}

// Later coins are listed by their number, whatever their order in the catalogue.
TEST(LaterCoinLists, EveryCommemorativeOfAYearIsListedInItsPlace) {
    using Later = LaterCoinsCatalogue;
    Later catalogue;
    const coinset& set = catalogue.holySee;
    const QString missing2025 = QStringLiteral("2025: 2€ CC \"Plain\", 2€ CC \"Second\", 2€ CC \"Third\"");
    // Before any numbers are set, 2024 misses its one commemorative and 2025 misses all three.
    EXPECT_EQ(searchBBCodeStandard(catalogue.data, set, false, true, true),
              QStringLiteral("2024: 2€ CC \"Special\"\r\n") + missing2025);
    // Third is numbered before Second, yet the offer below still lists Second first.
    catalogue.holySee.coin(Later::kThird).setNumbers(2, 1, 3);
    catalogue.holySee.coin(Later::kSecond).setNumbers(2, 1, 3);
    EXPECT_EQ(offerBBCodeStandard(catalogue.data, set, 2, false, true, true),
              QStringLiteral("2025: 2€ CC \"Second\", 2€ CC \"Third\""));
    catalogue.data.setProfessional(true);
    EXPECT_EQ(offerBBCodeProf(catalogue.data, set, 2, 1, false, true, true),
              QStringLiteral("2025: 2€ CC \"Second\", 2€ CC \"Third\""));
    // Once the two coins have their numbers, only Plain is still missing among 2025's coins.
    EXPECT_EQ(searchBBCodeProf(catalogue.data, set, 2, false, true, true), QStringLiteral("2025: 2€ CC \"Plain\""));
}

} // namespace
