/*
 * Tests the overview texts of the country, nominal, year and intro pages against the shipped
 * German and English translations. The fixture points the program folder at the source tree, so
 * initialiseTranslations in SetUp reads the shipped files, and sets a German locale. It then adds
 * the variants and a special commemorative. expect evaluates one text under language 0 and then
 * language 1. Percentages in the texts are rounded to whole numbers: 3 of 9 gives 33 % and 3 of 17
 * gives 18 %.
 */
#include "core/language.h"
#include "files/translations.h"
#include "model/data.h"
#include "stats/overviewtexts.h"
#include "stats/statistic.h"
#include "support/guards.h"
#include "support/tinycatalogue.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The shipped translations, German (0) and English (1), over the tiny catalogue: Finland holds 2 + 1 copies of its
// 1 and 2 cent coins and none of its 5 and 10 cent coins, Malta nothing of the same four coins, and Finland one
// copy of a special commemorative of 2024.
struct OverviewTexts : ::testing::Test {
    void SetUp() override {
        initialiseTranslations();
        for (int c = 0; c < 4; ++c) {
            // Finland's coins 0 to 3 get 2, 1, 0 and 0 copies. Malta's four variants have no
            // copies.
            tiny.addVariant(finland, c, 1, 1, c == 0 ? 2 : c == 1 ? 1 : 0);
            tiny.addVariant(malta, c, 1, 1, 0);
        }
        // The special commemorative holds one copy, so Finland has 2 + 1 + 1 = 4 pieces.
        tiny.addCommemorative(finland, 1, 1, TinyCatalogue::Kind::Special, QStringLiteral("Lake"), 1);
    }
    // One text in both languages against its two expectations.
    static void expect(const std::function<QString()>& text, const char* german, const char* english) {
        // The language is left at English after each call, so a test that needs German sets it
        // again itself.
        setLanguage(0);
        EXPECT_EQ(text().toStdString(), std::string(german));
        setLanguage(1);
        EXPECT_EQ(text().toStdString(), std::string(english));
    }
    TinyCatalogue tiny;
    ProgramFolderGuard shipped{QStringLiteral(COINBROOK_SOURCE_DIR)};
    LocaleGuard locale{QLocale(QLocale::German, QLocale::Germany)};
    coinset& finland = tiny.addCoinset(tiny.addCountry(QStringLiteral("Finland")), QStringLiteral("Series 1"),
                                       {QStringLiteral("2024")}, {QStringLiteral("Vantaa")});
    coinset& malta = tiny.addCoinset(tiny.addCountry(QStringLiteral("Malta")), QStringLiteral("Series 1"),
                                     {QStringLiteral("2024")}, {QStringLiteral("Paris")});
    Statistic statistic{tiny.data};
};

TEST_F(OverviewTexts, CountryPage) {
    // Standard mode counts every coin of a coin set, Profi mode the coins that have a variant.
    expect([&] { return countryOverview(tiny.data, statistic, 1); }, "Keine Stücke in der Sammlung: \nkeine von 8 Münzen",
           "No pieces in the collection: \nnone of 8 coins");
    expect([&] { return countryOverview(tiny.data, statistic, 0); }, "4 Stück in der Sammlung: \n3 von 9 Münzen (33 %)",
           "4 pieces in the collection: \n3 of 9 coins (33 %)");
    tiny.data.setProfessional(true);
    // In Profi mode only the 4 coins with variants plus the commemorative count, so 3 of 5 is 60
    // %.
    expect([&] { return countryOverview(tiny.data, statistic, 0); },
           "4 Stück in der Sammlung: \n3 von 5 Münzen (60 %), 3 von 5 Varianten (60 %)",
           "4 pieces in the collection: \n3 of 5 coins (60 %), 3 of 5 variants (60 %)");
}

TEST_F(OverviewTexts, NominalPage) {
    // Nominal 0 is the 1 cent of both countries, 2 coins, of which Finland's holds 2 pieces.
    expect([&] { return nominalOverview(tiny.data, statistic, 0); }, "2 Stück in der Sammlung: 1 von 2 Münzen (50 %)",
           "2 pieces in the collection: 1 of 2 coins (50 %)");
    expect([&] { return nominalOverview(tiny.data, statistic, 1); }, "1 Stück in der Sammlung: 1 von 2 Münzen (50 %)",
           "1 piece in the collection: 1 of 2 coins (50 %)");
    // Nominal 7 has no variants, so Profi mode has nothing to count and both parts say none.
    expect([&] { return nominalOverview(tiny.data, statistic, 7); }, "Keine Stücke in der Sammlung: keine von 2 Münzen",
           "No pieces in the collection: none of 2 coins");
    tiny.data.setProfessional(true);
    expect([&] { return nominalOverview(tiny.data, statistic, 7); },
           "Keine Stücke in der Sammlung: keine Münzen, keine Varianten", "No pieces in the collection: no coins, no variants");
}

TEST_F(OverviewTexts, AdditionalCoinsPage) {
    // The true flag picks the special commemoratives, marked by the star after the year. The false
    // call covers the plain ones, of which there are none here.
    expect([&] { return yearOverview(tiny.data, statistic, 2024, true); },
           "1 Stück in der Sammlung (aus 2024*): alle 1 Münzen", "1 piece in the collection (from 2024*): all 1 coins");
    expect([&] { return yearOverview(tiny.data, statistic, 2024, false); },
           "Keine Stücke in der Sammlung (aus 2024): keine Münzen", "No pieces in the collection (from 2024): no coins");
    expect([&] { return allAdditionalCoinsOverview(tiny.data, statistic); },
           "1 Stück in der Sammlung (alle Jahre): alle 1 Münzen",
           "1 piece in the collection (all years): all 1 coins");
}

TEST_F(OverviewTexts, IntroBoxGroupsThousandsAndShowsCollectorValuesInProfiModeOnly) {
    // 1234 copies of the 1 cent, plus the 1 cent and the commemorative, make 1236 pieces. The
    // German locale groups them as "1.236".
    finland.coin(0).setNumbers(1, 1, 1234);
    setLanguage(0);
    FigureTexts intro = introOverview(tiny.data, statistic);
    EXPECT_EQ(intro.title, QStringLiteral("1.236 Stück in der Sammlung:"));
    // Standard mode counts 8 + 8 regular coins plus the commemorative, 17 in all, and 3/17 rounds
    // to 18 %.
    EXPECT_EQ(intro.coins.toStdString(), "3 von 17 Münzen (18 %)") << "one line in Standard mode";
    EXPECT_EQ(intro.nominalLabel, QStringLiteral("Nennwert:"));
    EXPECT_FALSE(intro.collectorShown);
    EXPECT_FALSE(intro.value2Shown);
    tiny.data.setProfessional(true);
    setLanguage(1);
    intro = introOverview(tiny.data, statistic);
    // Profi mode counts the 4 + 4 coins with variants plus the commemorative. The coins text then
    // gets a second line for the variants.
    EXPECT_EQ(intro.coins, QStringLiteral("3 of 9 coins (33 %)\n3 of 9 variants (33 %)"));
    EXPECT_TRUE(intro.collectorShown);
    EXPECT_EQ(intro.value1Label, QStringLiteral("Value1:"));
    EXPECT_TRUE(intro.value2Shown);
}

} // namespace
