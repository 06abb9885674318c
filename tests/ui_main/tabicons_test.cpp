/*
 * Tests of the tab icons: how a country's storage index picks its flag image, and how TabIcons,
 * built on a small catalogue of two countries, chooses a coloured or grey image for country,
 * inner, nominal and page tabs under the Profi test and under the Standard rule.
 */
#include "support/guards.h"
#include "support/tinycatalogue.h"
#include "ui/main/tabicons.h"

#include <gtest/gtest.h>

namespace {

// Below storage index 15 the coloured image is p + 1 and the grey one p + 17; from 15 on they come
// in pairs, coloured 33 + 2 × (p − 15) and grey one more, so 20 gives 43 and 44.
TEST(TabIcons, FlagPositionsFollowTheStorageIndex) {
    struct Case {
        int p;
        int coloured;
        int grey;
    };
    for (const Case& test : {Case{0, 1, 17}, Case{14, 15, 31}, Case{15, 33, 34}, Case{20, 43, 44}}) {
        EXPECT_EQ(flagImageIndex(test.p, false), test.coloured) << test.p;
        EXPECT_EQ(flagImageIndex(test.p, true), test.grey) << test.p;
    }
}

// Two countries, each with one coin set of one year and one mint and a variant of each of its
// eight coins; only the first also has a commemorative, which the tests treat as missing.
struct TabIconsTest : ::testing::Test {
    TabIconsTest() {
        first = &tiny.addCountry(QStringLiteral("Alpha"));
        second = &tiny.addCountry(QStringLiteral("Beta"));
        for (countryCoinSet* country : {first, second}) {
            coinset& set = tiny.addCoinset(*country, QStringLiteral("Series"), {QStringLiteral("2004")}, {QStringLiteral("A")});
            for (int c = 0; c < 8; ++c)
                tiny.addVariant(set, c, 1, 1, 1);
        }
        tiny.addCommemorative(first->coinset(0), 1, 1, TinyCatalogue::Kind::Plain, QStringLiteral("Treaty"));
        // Professional mode with icon modes 3, so the icons follow the Profi test until the modes
        // are set to 5.
        tiny.data.setTabIconMode(3);
        tiny.data.setInnerTabIconMode(3);
        tiny.data.setProfessional(true);
    }
    LanguageGuard languages;
    TinyCatalogue tiny;
    countryCoinSet* first = nullptr;
    countryCoinSet* second = nullptr;
};

TEST_F(TabIconsTest, CoinSetTabJudgesItsRegularCoinsAndTheAdditionalTabTheRest) {
    const TabIcons icons(tiny.data, 1);
    EXPECT_EQ(icons.countryInnerTab(0, 1), flagImageIndex(0, false)) << "the missing commemorative coin does not count";
    EXPECT_EQ(icons.countryInnerTab(0, 2), flagImageIndex(0, true));
    EXPECT_EQ(icons.outerTab(2), flagImageIndex(0, true)) << "the country tab counts it";
    EXPECT_FALSE(tiny.data.displayNoAdditionalcoins()) << "restored after the inner tab";
}

TEST_F(TabIconsTest, ReorderedCountriesKeepTheirFlags) {
    first->setDisplayIndex(1);
    second->setDisplayIndex(0);
    const TabIcons icons(tiny.data, 1);
    EXPECT_EQ(icons.outerTab(2), flagImageIndex(1, false)) << "Beta, storage index 1, is complete";
    EXPECT_EQ(icons.outerTab(3), flagImageIndex(0, true));
}

TEST_F(TabIconsTest, NominalAndPageTabsInBothRules) {
    coin& tenCent = first->coinset(0).coin(3);
    tenCent.setNumbers(1, 1, 0);
    const TabIcons byMode(tiny.data, 1);
    // Two tabs come before the countries, then two country tabs, then the nominal tabs in coin
    // order, so the 10 cent coin, coin 3, is at tab 7.
    const int tab10Cent = 2 + 2 + 3;
    EXPECT_EQ(byMode.outerTab(tab10Cent), 32) << "Profi test: the 2004 variant is missing";
    EXPECT_EQ(byMode.nominalPageTab(3, 1), kEuropeGrey);
    tenCent.setNumbers(0, 0, 1);
    EXPECT_EQ(byMode.outerTab(tab10Cent), 16) << "Profi test: a copy of unknown year and mint may be the 2004 one";
    EXPECT_EQ(byMode.nominalPageTab(3, 1), kEuropeColoured);
    tiny.data.setTabIconMode(5);
    tiny.data.setInnerTabIconMode(5);
    const TabIcons standard(tiny.data, 1);
    EXPECT_EQ(standard.outerTab(tab10Cent), 16) << "Standard rule: present once";
    EXPECT_EQ(standard.nominalPageTab(3, 1), kEuropeColoured);
}

} // namespace
