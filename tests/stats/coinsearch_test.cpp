/*
 * Tests CoinSearch over a small two-country catalogue built in the fixture constructor. The helper
 * found rebuilds a fresh index from tiny.data on every call, so changes to the mode, the language
 * or the hidden settings are always picked up. It prints each hit as "display/coin/year/mint".
 * Year and mint indices start at 1 for real cells, and 0 stands for the unknown cell, which is how
 * Standard-mode hits show. The tests cover word matching in the current and the second language
 * with folded accents, the copy filters, hidden countries, describe and copies, and the word
 * normaliser searchWords.
 */
#include "stats/coinsearch.h"

#include "core/language.h"
#include "support/tinycatalogue.h"

#include <gtest/gtest.h>

namespace {

// Two countries in German (0), English (1) and French (2):
//   Austria (display 0), one mint "Wien": 1 cent 2002 (0 copies), 10 cent 2003 (1), the 2003 commemorative
//   "Staatsvertrag" (0).
//   Germany (display 1), mints "A (Berlin)" and "D (München)": 1 cent 2002 A (2), 2 euro 2002 A (1) and
//   2003 D (0), the 2003 commemorative "Kölner Dom" from A (3).
// A hit reads "country/coin/year index/mint index".
struct CoinSearchTest : ::testing::Test {
    // layOut runs before any variant or commemorative is added, so that each regular coin already
    // has cells for every year and mint of its set.
    CoinSearchTest() {
        countryCoinSet& austria = tiny.addCountry(QStringLiteral("Austria"));
        austria.setName(0, QStringLiteral("Österreich"));
        austria.setName(2, QStringLiteral("Autriche"));
        coinset& at = tiny.addCoinset(austria, QStringLiteral("Euro coins"), {QStringLiteral("2002"), QStringLiteral("2003")},
                                      {QStringLiteral("Wien")});
        layOut(at);
        // The 1 cent of 2002 from Wien gets a variant with no copies, and the 10 cent (coin 3) of
        // 2003 gets one with a single copy.
        tiny.addVariant(at, 0, 1, 1, 0);
        tiny.addVariant(at, 3, 2, 1, 1);
        // The commemorative becomes coin 8 of the set, at year index 2 (2003) and mint 1, and
        // holds no copies.
        coin& treaty = tiny.addCommemorative(at, 2, 1, TinyCatalogue::Kind::Plain, QStringLiteral("State Treaty"));
        treaty.setMotiveTitel(0, QStringLiteral("Staatsvertrag"));
        treaty.setMotiveTitel(2, QStringLiteral("Traité d'État"));
        countryCoinSet& germany = tiny.addCountry(QStringLiteral("Germany"));
        germany.setName(0, QStringLiteral("Deutschland"));
        germany.setName(2, QStringLiteral("Allemagne"));
        coinset& de = tiny.addCoinset(germany, QStringLiteral("Euro coins"), {QStringLiteral("2002"), QStringLiteral("2003")},
                                      {QStringLiteral("A (Berlin)"), QStringLiteral("D (München)")});
        layOut(de);
        tiny.addVariant(de, 0, 1, 1, 2);
        tiny.addVariant(de, 7, 1, 1, 1);
        tiny.addVariant(de, 7, 2, 2, 0);
        // The Cologne commemorative also becomes coin 8, from mint A in 2003, with 3 copies.
        coin& dom = tiny.addCommemorative(de, 2, 1, TinyCatalogue::Kind::Plain, QStringLiteral("Cologne Cathedral"), 3);
        dom.setMotiveTitel(0, QStringLiteral("Kölner Dom"));
        dom.setMotiveTitel(2, QStringLiteral("Cathédrale de Cologne"));
    }
    // The cells of the regular coins are laid out by the coin set's years and mints (the commemoratives copy it).
    static void layOut(coinset& set) {
        // Indices 0 to 7 are the eight regular coins. The commemoratives are added after this
        // loop.
        for (int c = 0; c < 8; ++c) {
            set.coin(c).setNumberOfYears(set.numberOfYears());
            set.coin(c).setNumberOfStampPlaces(set.numberOfStampPlaces());
        }
    }
    // The default limit of -1 leaves the four Germany hits uncapped, while a limit of 2 keeps the
    // first two hits in their usual order.
    QStringList found(const QString& query, SearchFilter filter = SearchFilter::All, int limit = -1) {
        CoinSearch search(tiny.data);
        // A new index is built on every call. It reads the catalogue only at rebuild time, so
        // settings changed between calls need this step.
        search.rebuild();
        QStringList hits;
        for (const SearchHit& hit : search.find(query, filter, limit))
            hits.append(QStringLiteral("%1/%2/%3/%4").arg(hit.displayIndex).arg(hit.coin).arg(hit.year).arg(hit.stampPlace));
        return hits;
    }
    TinyCatalogue tiny;
};

struct QueryCase {
    const char* query;
    bool profi;
    int language, second;
    QStringList expected;
};

TEST_F(CoinSearchTest, FindsTheCoinsOfEveryWordInTheCurrentAndTheSecondLanguage) {
    // Each case sets the mode, the current language and the second language. Queries in French (2)
    // therefore also match German (0) names, and queries in English (1) search English only.
    const QueryCase cases[] = {
        {"osterreich", true, 2, 0, {"0/0/1/1", "0/3/2/1", "0/8/2/1"}},       // the German fallback, the accent dropped
        {"OESTERREICH", true, 2, 0, {"0/0/1/1", "0/3/2/1", "0/8/2/1"}},      // the umlaut spelt out, upper case
        {"autriche 2003", true, 2, 0, {"0/3/2/1", "0/8/2/1"}},               // every word must match
        {"2002", true, 1, 1, {"0/0/1/1", "1/0/1/1", "1/7/1/1"}},             // a year
        {"2003", false, 1, 1, {"0/3/0/0", "0/8/0/0", "1/7/0/0", "1/8/0/0"}}, // Standard: coins that exist in the year
        {"germany d", true, 1, 1, {"1/7/2/2"}},                              // a mint mark
        {"munchen", true, 1, 1, {"1/7/2/2"}},                                // a mint, accent folded
        {"dom", true, 2, 0, {"1/8/2/1"}},                                    // a commemorative in German ...
        {"CATHEDRALE", true, 2, 0, {"1/8/2/1"}},                             // ... and in French
        {"traite etat", true, 2, 0, {"0/8/2/1"}},
        {"10 cent", true, 1, 1, {"0/3/2/1"}},                                // a nominal
        {"germany 2 euro", true, 1, 1, {"1/7/1/1", "1/7/2/2", "1/8/2/1"}},   // ... whose number is no year
        {"germany 2", true, 1, 1, {"1/0/1/1", "1/7/1/1", "1/7/2/2", "1/8/2/1"}}, // while it is typed
        {"lemagne", true, 2, 0, {}}, // words match from their start only
        {"xyz", true, 1, 1, {}},
        {"  -  ", true, 1, 1, {}},
    };
    // Every case sets all three settings itself, so the results don't depend on the order of the
    // cases.
    for (const QueryCase& test : cases) {
        SCOPED_TRACE(test.query);
        tiny.data.setProfessional(test.profi);
        setLanguage(static_cast<qint16>(test.language));
        setSecondLanguage(static_cast<qint16>(test.second));
        EXPECT_EQ(found(QString::fromUtf8(test.query)), test.expected);
    }
}

TEST_F(CoinSearchTest, FiltersByCopiesOfTheVariantOrTheCoin) {
    tiny.data.setProfessional(true);
    // Profi-mode hits for Germany are its three variants plus the Cologne commemorative, in
    // catalogue order.
    EXPECT_EQ(found(QStringLiteral("germany")), QStringList({"1/0/1/1", "1/7/1/1", "1/7/2/2", "1/8/2/1"}));
    // Missing keeps only variants without copies, and Held keeps those with at least one.
    EXPECT_EQ(found(QStringLiteral("germany"), SearchFilter::Missing), QStringList({"1/7/2/2"}));
    EXPECT_EQ(found(QStringLiteral("germany"), SearchFilter::Held), QStringList({"1/0/1/1", "1/7/1/1", "1/8/2/1"}));
    EXPECT_EQ(found(QStringLiteral("germany"), SearchFilter::Offered), QStringList({"1/0/1/1", "1/7/1/1", "1/8/2/1"}));
    tiny.data.setReportsOfferRestriction(true);
    // With the offer restriction on, the 2 euro of 2002 with its single copy drops out, while the
    // 1 cent with 2 copies and the commemorative with 3 stay. The restriction therefore asks for
    // more than one copy.
    EXPECT_EQ(found(QStringLiteral("germany"), SearchFilter::Offered), QStringList({"1/0/1/1", "1/8/2/1"}));
    // The limit cuts the list after the first two hits of the unlimited search.
    EXPECT_EQ(found(QStringLiteral("germany"), SearchFilter::All, 2), QStringList({"1/0/1/1", "1/7/1/1"}));

    tiny.data.setProfessional(false); // the 2 euro counts its held 2002 copy: neither missing nor offered twice
    EXPECT_EQ(found(QStringLiteral("germany"), SearchFilter::Missing), QStringList());
    // In Standard mode each coin is judged by all its copies. The 2 euro holds one copy, so it is
    // neither missing nor offered, while the 1 cent (2 copies) and the commemorative (3) are
    // offered.
    EXPECT_EQ(found(QStringLiteral("germany"), SearchFilter::Offered), QStringList({"1/0/0/0", "1/8/0/0"}));
}

TEST_F(CoinSearchTest, AVariantOfACoinWithCopiesOfUnknownYearAndMintIsHeld) {
    coin& cent = tiny.data.countryCoinSet(0)->coinset(0).coin(0);
    tiny.data.setProfessional(false); // counted in Standard mode: the copies lie in the unknown cell
    cent.reset();
    cent.plusNumbers(0, 0, 3);
    tiny.data.setProfessional(true);
    // The three copies of unknown year and mint make the Wien 1-cent variant held in Profi mode,
    // even though its own cell has no copies. Only the State Treaty commemorative is left missing.
    EXPECT_EQ(found(QStringLiteral("austria"), SearchFilter::Missing), QStringList({"0/8/2/1"}));
    EXPECT_EQ(found(QStringLiteral("austria"), SearchFilter::Held), QStringList({"0/0/1/1", "0/3/2/1"}));
}

TEST_F(CoinSearchTest, HiddenCountriesNominalsAndAdditionalCoinsAreNotFound) {
    tiny.data.setProfessional(true);
    tiny.data.setHide1Cent(true);
    // Hiding the 1 cent removes coin 0, and switching off additional coins then removes the
    // commemorative, coin 8.
    EXPECT_EQ(found(QStringLiteral("austria")), QStringList({"0/3/2/1", "0/8/2/1"}));
    tiny.data.setDisplayNoAdditionalcoins(true);
    EXPECT_EQ(found(QStringLiteral("austria")), QStringList({"0/3/2/1"}));
    // Austria gets display index -1 and Germany takes display index 0. Austria's hits vanish, and
    // Germany's remaining 2 euro of 2003 from D is now reported under display 0.
    tiny.data.countryCoinSetDirect(0).setDisplayIndex(-1);
    tiny.data.countryCoinSetDirect(1).setDisplayIndex(0);
    EXPECT_EQ(found(QStringLiteral("austria")), QStringList());
    EXPECT_EQ(found(QStringLiteral("germany 2003")), QStringList({"0/7/2/2"}));
}

// What a hidden country holds is found apart, by catalogue index, with the same filters; the shown countries'
// hits leave it out.
TEST_F(CoinSearchTest, TheHiddenCountriesHitsAreFoundApart) {
    tiny.data.setProfessional(true);
    tiny.data.countryCoinSetDirect(0).setDisplayIndex(-1);
    tiny.data.countryCoinSetDirect(1).setDisplayIndex(0);
    // The index is built once and both find and findInHiddenCountries query it.
    CoinSearch search(tiny.data);
    search.rebuild();
    const auto hidden = [&](const char* query, SearchFilter filter) {
        QStringList hits;
        for (const SearchHit& hit : search.findInHiddenCountries(QString::fromUtf8(query), filter))
            hits.append(QStringLiteral("%1:%2/%3/%4/%5")
                            .arg(hit.country)
                            .arg(hit.displayIndex)
                            .arg(hit.coin)
                            .arg(hit.year)
                            .arg(hit.stampPlace));
        return hits;
    };
    // Hidden-country hits carry the catalogue index in country and -1 as their display index.
    EXPECT_EQ(hidden("2003", SearchFilter::All), QStringList({"0:-1/3/2/1", "0:-1/8/2/1"}));
    EXPECT_EQ(hidden("2003", SearchFilter::Held), QStringList({"0:-1/3/2/1"}));
    EXPECT_EQ(hidden("germany", SearchFilter::All), QStringList());
    // find leaves the hidden Austria out, so only Germany's two 2003 hits remain.
    EXPECT_EQ(search.find(QStringLiteral("2003"), SearchFilter::All).size(), 2u) << "Germany's 2 euro and Kölner Dom";
}

TEST_F(CoinSearchTest, DescribesAHitByNameYearMintAndCopies) {
    CoinSearch search(tiny.data);
    tiny.data.setProfessional(true);
    search.rebuild();
    // The last three values are coin 7, year index 2 and mint index 2, so this is Germany's 2 euro
    // of 2003 from mint D.
    const SearchHit munich{1, 1, 0, 7, 2, 2};
    EXPECT_EQ(search.describe(munich).name, QStringLiteral("Germany, 2 Euro"));
    EXPECT_EQ(search.describe(munich).year, QStringLiteral("2003"));
    EXPECT_EQ(search.describe(munich).mint, QStringLiteral("D (München)"));
    // The 1 cent of 2002 from mint A holds 2 copies.
    EXPECT_EQ(search.copies(SearchHit{1, 1, 0, 0, 1, 1}), 2);
    // A commemorative's name adds its motive title after a colon.
    EXPECT_EQ(search.describe(SearchHit{1, 1, 0, 8, 2, 1}).name, QStringLiteral("Germany, 2 Euro: Cologne Cathedral"));

    tiny.data.setProfessional(false);
    search.rebuild();
    const SearchHit twoEuro{1, 1, 0, 7, 0, 0};
    // A Standard-mode hit in the unknown cell spans all years of the coin and lists only the marks
    // of its mints, the part before the bracket.
    EXPECT_EQ(search.describe(twoEuro).year, QStringLiteral("2002 - 2003"));
    EXPECT_EQ(search.describe(twoEuro).mint, QStringLiteral("A, D"));
    EXPECT_EQ(search.copies(twoEuro), 1);
    // After a rebuild in Standard mode, 4 copies are set in the 2002 A cell and the same twoEuro
    // hit is queried again.
    tiny.data.countryCoinSet(1)->coinset(0).coin(7).setNumbers(1, 1, 4);
    EXPECT_EQ(search.copies(twoEuro), 4) << "copies are read at every look, without a rebuild";
}

TEST(SearchWordsTest, FoldsCaseAccentsAndLettersWithoutMarks) {
    // Every word gets a leading space and is lower-cased with its accents dropped. A word with an
    // umlaut is listed twice, folded and with the umlaut spelt out.
    EXPECT_EQ(searchWords(QStringLiteral("Österreich")), QStringLiteral(" osterreich oesterreich"));
    EXPECT_EQ(searchWords(QStringLiteral("Élysée-Vertrag, 2013")), QStringLiteral(" elysee vertrag 2013"));
    // Ligatures and letters such as ø, ł and ß are spelt out or replaced by plain letters.
    EXPECT_EQ(searchWords(QStringLiteral("Œuvre Æble Søren Łódź Straße")),
              QStringLiteral(" oeuvre aeble soren lodz strasse"));
    // Input with no letters or digits gives a null QString, not a lone space.
    EXPECT_EQ(searchWords(QStringLiteral(" (  ) ")), QString());
}

} // namespace
