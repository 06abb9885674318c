/*
 * Checks the coin-set and catalogue-wide queries about regular and additional coins. The queries
 * cover which additional coin of a year is meant, whether any is visible, missing or to offer, and
 * whether all are collected. Each test starts from a fresh fixture, then changes copy counts,
 * existence marks or Data switches and reads the queries after each step, so the expectations
 * depend on the order of those steps. Year index 0 with mint 0 is the cell of unknown year and
 * mint. Year index 1 is the first listed year, and the default mode is Profi.
 */
#include "support/latercoins.h"
#include "support/smallcatalogue.h"

#include <gtest/gtest.h>

namespace {

// Two shown countries and one hidden one, each with a coin set of the years 2004 to 2006 and two mints.
// The regular coins of country 0 exist in 2004 at mint 1.
struct QueriesTest : ::testing::Test {
    // The members below are initialised in declaration order before this body runs, so the three
    // coin sets already exist here. years must stay declared before the coin sets that read it.
    QueriesTest() {
        // The second argument is a display index. -1 makes country 2 the hidden one, the same
        // value setDisplayIndex(-1) uses later to hide a country.
        catalogue.country(0, 0);
        catalogue.country(1, 1);
        catalogue.country(2, -1);
        // Indices 0 to 7 are the regular coins; the tests add additional coins from index 8 on.
        // Year index 1 with mint 1 is 2004 at the first mint.
        for (int c = 0; c < 8; ++c)
            first.coin(c).setExists(1, 1, true);
        data.setAdditionalCoinsEnd(2006);
    }
    SmallCatalogue catalogue;
    Data& data = catalogue.data;
    const QStringList years{QStringLiteral("2004"), QStringLiteral("2005"), QStringLiteral("2006")};
    coinset& first = catalogue.addCoinset(0, 0, years, 2);
    coinset& second = catalogue.addCoinset(1, 0, years, 2);
    coinset& hidden = catalogue.addCoinset(2, 0, years, 2);
};

TEST_F(QueriesTest, NoAdditionalCoinsAtAll) {
    // With no additional coin anywhere, each "any" query is false and each index query gives -1.
    // The "all collected" query holds because there is nothing to collect, in Profi and then in
    // Standard mode.
    EXPECT_FALSE(data.anyAdditionalCoinVisible());
    EXPECT_FALSE(data.anyAdditionalCoinVisibleProf());
    EXPECT_FALSE(data.anyAdditionalCoinMissing());
    EXPECT_FALSE(data.anyAdditionalCoinToOffer(0));
    EXPECT_FALSE(data.anySpecialAdditionalCoin(2004));
    EXPECT_FALSE(data.anyAdditionalCoinForYear(2004, false));
    EXPECT_FALSE(first.additionalCoinVisible(2004));
    EXPECT_EQ(first.additionalCoinIndex(2004), -1);
    EXPECT_EQ(first.additionalCoinIndexSpecial(2004, true), -1);
    EXPECT_FALSE(first.anyAdditionalCoinMissingForYearAndStampingPlace(1, 1));
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollection());
    data.setProfessional(false);
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollection());
}

TEST_F(QueriesTest, WhichAdditionalCoinOfAYearIsMeant) {
    // addAdditional puts a coin at the given index into the given year index and lets it exist at
    // mint 1, as the visibility checks below show. Coins 8 and 10 are plain coins of 2005, 9 is
    // its second coin and 11 a special coin of 2006.
    catalogue.addAdditional(first, 8, 2, SmallCatalogue::Plain);
    catalogue.addAdditional(first, 9, 2, SmallCatalogue::Second);
    catalogue.addAdditional(first, 10, 2, SmallCatalogue::Plain);
    catalogue.addAdditional(first, 11, 3, SmallCatalogue::Special);
    EXPECT_EQ(first.additionalCoinIndex(2005), 10) << "the highest plain coin";
    EXPECT_EQ(first.additionalCoinIndexForSecondCoin(2005), 9);
    EXPECT_EQ(first.additionalCoinIndexSpecial(2005, false), 10);
    // 2005 holds no special coin, so the special lookup finds none.
    EXPECT_EQ(first.additionalCoinIndexSpecial(2005, true), -1);
    EXPECT_EQ(first.additionalCoinIndexSpecial(2006, true), 11);
    EXPECT_TRUE(first.additionalCoinVisibleForSecondCoin(2005));
    EXPECT_TRUE(first.additionalCoinVisibleSpecial(2005, false)) << "a second coin counts as not special";
    EXPECT_FALSE(first.additionalCoinVisibleSpecial(2005, true));
    EXPECT_FALSE(first.additionalCoinVisible(2004));
    EXPECT_FALSE(first.additionalCoinVisible(1999)) << "a year the coin set does not have";

    // Coins 8 and 10 exist in 2005 at mint 1. Once both are switched off, only the second coin 9
    // still exists there.
    EXPECT_TRUE(first.anyAdditionalCoinVisible(2, 1));
    first.coin(10).setExists(2, 1, false);
    first.coin(8).setExists(2, 1, false);
    EXPECT_FALSE(first.anyAdditionalCoinVisible(2, 1)) << "the second coin is not looked at";
    EXPECT_TRUE(first.anyAdditionalCoinMissingForYearAndStampingPlace(2, 1)) << "but it is missing";
}

TEST_F(QueriesTest, HiddenCountriesAndSwitchedOffAdditionalCoins) {
    // The only additional coin is a special 2004 coin of the hidden country.
    catalogue.addAdditional(hidden, 8, 1, SmallCatalogue::Special);
    EXPECT_TRUE(data.anyAdditionalCoinForYear(2004, false)) << "looks at hidden countries too";
    EXPECT_FALSE(data.anyAdditionalCoinForYear(2004, true));
    EXPECT_FALSE(data.anySpecialAdditionalCoin(2004)) << "visible countries only";
    // The hidden country's coin is not counted as missing.
    EXPECT_FALSE(data.anyAdditionalCoinMissing());

    coin& shown = catalogue.addAdditional(first, 8, 1, SmallCatalogue::Plain);
    EXPECT_TRUE(first.anyCoinMissing());
    // Nine: the eight regular coins of 2004 at mint 1 plus the new additional coin, none of them
    // with copies.
    EXPECT_EQ(first.getMissingVariants(), 9);
    // Two copies each for the eight regular coins leave only the additional coin without copies.
    for (int c = 0; c < 8; ++c)
        first.coin(c).setNumbers(1, 1, 2);
    EXPECT_TRUE(first.anyCoinMissing()) << "the additional coin is missing";
    EXPECT_FALSE(first.anyCoinMissingIgnoringAdditional());
    EXPECT_TRUE(data.anyAdditionalCoinMissing());
    EXPECT_TRUE(data.countryCoinSetDirect(0).anyCoinMissingForYearAndStampingPlace(0, 1, 1));
    // Switching additional coins off changes what the missing queries look at, but not the counts
    // that follow.
    data.setDisplayNoAdditionalcoins(true);
    EXPECT_FALSE(first.anyCoinMissing()) << "switched off, they are not looked at";
    EXPECT_FALSE(data.countryCoinSetDirect(0).anyCoinMissingForYearAndStampingPlace(0, 1, 1));
    EXPECT_EQ(first.getMissingVariants(), 1) << "but still counted";
    EXPECT_EQ(first.getMissingVariantsIgnoringAdditionalCoins(), 0);
    // Offers count variants whose copies exceed the threshold. Each regular coin has 2 > 1 and the
    // additional coin none, giving 8.
    EXPECT_EQ(first.getVariantsToOffer(1), 8);
    shown.setNumbers(1, 1, 3);
    // Three copies make the additional coin the ninth variant above one, even while additional
    // coins are switched off. Above two only it remains, since the regular coins hold exactly two.
    EXPECT_EQ(data.getVariantsToOffer(1), 9);
    EXPECT_EQ(data.getVariantsToOffer(2), 1);
    data.countryCoinSetDirect(0).setDisplayIndex(-1);
    EXPECT_EQ(data.getVariantsToOffer(1), 0) << "a hidden country counts for nothing";
}

TEST_F(QueriesTest, CoinSetQueriesPerVariant) {
    // Coin 3 gets a second variant, 2005 at mint 2, and four copies of its 2004 variant, while the
    // other regular coins keep none.
    first.coin(3).setExists(2, 2, true);
    first.coin(3).setNumbers(1, 1, 4);
    EXPECT_TRUE(first.anyCoinMissingProf(1, 1));
    // The last argument is a threshold the count must exceed: 4 > 3 is offered, 4 > 4 is not.
    EXPECT_TRUE(first.anyCoinToOfferProf(1, 1, 3));
    EXPECT_FALSE(first.anyCoinToOfferProf(1, 1, 4));
    EXPECT_TRUE(first.coinMissingCountryProf(3)) << "its 2005 variant of mint 2";
    first.coin(3).setNumbers(2, 2, 1);
    EXPECT_FALSE(first.coinMissingCountryProf(3));
    // Coin 0 of the first country has no copies in 2004 at mint 1.
    EXPECT_TRUE(data.countryCoinSetDirect(0).coinMissingCountryProf(0));
    EXPECT_FALSE(data.countryCoinSetDirect(1).coinMissingCountryProf(0)) << "nothing exists there";
    EXPECT_TRUE(first.anyCoinVisible(1, 1));
    // Nothing exists in 2006 at mint 2.
    EXPECT_FALSE(first.anyCoinVisible(3, 2));
    EXPECT_TRUE(first.anyCoinExists(2, 2));
    EXPECT_TRUE(first.anyCoinToOfferCountryProf(3));
    EXPECT_FALSE(second.anyCoinMissingCountryProf());
    EXPECT_TRUE(data.countryCoinSetDirect(0).anyCoinMissingCountryProf());
    // Coin 3 falls under the 10 cent switch.
    data.setHide10Cent(true);
    EXPECT_FALSE(first.anyCoinToOfferCountryProf(3)) << "a hidden nominal is not offered";
}

TEST_F(QueriesTest, AllAdditionalCoinsCollected) {
    // A plain 2004 coin in the first country and a special 2005 coin in the second; the special
    // coin's only variant, 2005 at mint 1, is set-only.
    coin& plain = catalogue.addAdditional(first, 8, 1, SmallCatalogue::Plain);
    coin& special = catalogue.addAdditional(second, 8, 2, SmallCatalogue::Special);
    special.setSetOnly(2, 1, true);
    EXPECT_FALSE(data.allAdditionalCoinsExistInCollection()) << "Profi: the 2004 coin is missing";
    plain.setNumbers(1, 1, 1);
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollection()) << "the set-only 2005 coin is not shown";
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollectionStandardMode()) << "nor for the tab icons";
    data.setDisplaySetOnly(true);
    EXPECT_FALSE(data.allAdditionalCoinsExistInCollection());
    EXPECT_FALSE(data.allAdditionalCoinsExistInCollectionStandardMode()) << "shown, it is no longer excused";
    // The third argument 0 selects no later coin. The uncollected special 2005 coin fails, while
    // 2005 has no non-special coin and the 2004 plain coin is collected.
    EXPECT_FALSE(data.allAdditionalCoinsExistInCollectionForYearSpecial(2005, true, 0));
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollectionForYearSpecial(2005, false, 0));
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollectionForYearSpecial(2004, false, 0));

    data.setDisplaySetOnly(false);
    // Set-only display is switched off again, so only the mode change decides the next result.
    data.setProfessional(false);
    EXPECT_FALSE(data.allAdditionalCoinsExistInCollection()) << "Standard mode excuses nothing";
    EXPECT_FALSE(data.allAdditionalCoinsExistInCollectionStandardModeForYearSpecial(2005, true, 0));
    // In Standard mode one copy in the cell of unknown year and mint collects the special coin.
    special.setNumbers(0, 0, 1);
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollection());
    // Hiding the second country and clearing its copy leaves only the collected plain coin to
    // decide.
    data.countryCoinSetDirect(1).setDisplayIndex(-1);
    special.setNumbers(0, 0, 0);
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollection()) << "hidden countries do not count";
}

TEST_F(QueriesTest, SecondCoinTabAndProfiOffers) {
    // A second coin of 2006 without copies. The third argument 2 selects its tab, which fails,
    // while 0 leaves it out and passes.
    coin& secondCoin = catalogue.addAdditional(first, 8, 3, SmallCatalogue::Second);
    EXPECT_FALSE(data.allAdditionalCoinsExistInCollectionForYearSpecial(2006, false, 2));
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollectionForYearSpecial(2006, false, 0));
    EXPECT_TRUE(data.anyAdditionalCoinMissingProf());
    EXPECT_TRUE(data.anyAdditionalCoinVisibleProf());
    EXPECT_FALSE(data.anyAdditionalCoinToOfferProf(0));
    // Two copies in 2006 at mint 1 collect the second coin and exceed an offer threshold of one
    // but not of two.
    secondCoin.setNumbers(3, 1, 2);
    EXPECT_TRUE(data.allAdditionalCoinsExistInCollectionForYearSpecial(2006, false, 2));
    EXPECT_TRUE(data.anyAdditionalCoinToOfferProf(1));
    EXPECT_FALSE(data.anyAdditionalCoinMissingProf());
    EXPECT_TRUE(first.anyAdditionalCoinToOfferProf(1));
    EXPECT_FALSE(first.anyAdditionalCoinToOfferStandard(2));
    EXPECT_TRUE(first.anyAdditionalCoinToOfferStandard(1));
    EXPECT_FALSE(first.anyAdditionalCoinMissingStandard());
}

// A year with a plain coin and later ones numbered 2 and 3, stored out of their order.
TEST(LaterCoinQueries, EachLaterCoinIsFoundByItsNumberAndCountsForItsYear) {
    using Later = LaterCoinsCatalogue;
    Later catalogue;
    const coinset& holySee = catalogue.holySee;
    // The lookup goes by the later-coin number, so 4, which no coin carries, yields -1, and the
    // numbers come back ascending.
    EXPECT_EQ(holySee.additionalCoinIndexForLaterCoin(2025, 2), Later::kSecond);
    EXPECT_EQ(holySee.additionalCoinIndexForLaterCoin(2025, 3), Later::kThird);
    EXPECT_EQ(holySee.additionalCoinIndexForLaterCoin(2025, 4), -1);
    EXPECT_EQ(holySee.additionalCoinIndexForSecondCoin(2025), Later::kSecond) << "not the highest later coin";
    EXPECT_EQ(holySee.laterCoinNumbers(2025), QVector<int>({2, 3}));
    // A year's coins list the plain coin together with its later coins; 2024 has only a special
    // coin.
    EXPECT_EQ(holySee.additionalCoinsOfYear(2025), QVector<qint16>({Later::kPlain, Later::kSecond, Later::kThird}));
    EXPECT_EQ(holySee.additionalCoinsOfYear(2024), QVector<qint16>({Later::kSpecial}));
    catalogue.data.countryCoinSetDirect(0).setDisplayIndex(-1);
    EXPECT_EQ(catalogue.data.laterCoinNumbers(2025), QVector<int>({2, 3})) << "hidden countries count for the tabs";
    EXPECT_TRUE(catalogue.data.laterCoinNumbers(2024).isEmpty());
}

TEST(LaterCoinQueries, TheThirdCoinMustBeCollectedForTheYearRowAndItsTab) {
    using Later = LaterCoinsCatalogue;
    Later catalogue;
    Data& data = catalogue.data;
    // Both modes run the same steps. Each pass first resets the 2025 counts at mint 1, giving the
    // plain and second coins one copy and the third none.
    for (const bool profi : {false, true}) {
        SCOPED_TRACE(profi);
        data.setProfessional(profi);
        for (const int c : {Later::kPlain, Later::kSecond, Later::kThird})
            catalogue.holySee.coin(c).setNumbers(2, 1, c == Later::kThird ? 0 : 1);
        catalogue.other.coin(Later::kPlain).setNumbers(1, 1, 1);
        catalogue.other.coin(Later::kPlain + 1).setNumbers(1, 1, 1);
        EXPECT_TRUE(catalogue.holySee.anyAdditionalCoinMissingForYearAndStampingPlace(2, 1));
        // Tab 2 passes with the second coin collected. Tab 3 fails on the third coin in both the
        // mode-dependent and the Standard-mode query.
        EXPECT_TRUE(data.allAdditionalCoinsExistInCollectionForYearSpecial(2025, false, 2));
        EXPECT_FALSE(data.allAdditionalCoinsExistInCollectionForYearSpecial(2025, false, 3));
        EXPECT_FALSE(data.allAdditionalCoinsExistInCollectionStandardModeForYearSpecial(2025, false, 3));
        // Collecting the special coin still leaves the third coin, so the catalogue is complete
        // only once the third coin gets a copy.
        catalogue.holySee.coin(Later::kSpecial).setNumbers(1, 1, 1);
        EXPECT_FALSE(data.allAdditionalCoinsExistInCollection());
        catalogue.holySee.coin(Later::kThird).setNumbers(2, 1, 1);
        EXPECT_FALSE(catalogue.holySee.anyAdditionalCoinMissingForYearAndStampingPlace(2, 1));
        EXPECT_TRUE(data.allAdditionalCoinsExistInCollectionForYearSpecial(2025, false, 3));
        EXPECT_TRUE(data.allAdditionalCoinsExistInCollection());
    }
}

} // namespace
