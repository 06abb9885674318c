/*
 * Checks the parsers for single import fields and the CoinMatcher that turns a row into a coin of
 * the shipped catalogue. nominalsOf gives every face value in cents a text may mean. countOf,
 * yearOf and valueOf parse counts, years with an optional number, and money values. match returns
 * a RowMatch that is Matched with a target, Ambiguous with candidates, or NotMatched with a
 * reason. describe turns a target into the text the table cases search for.
 */
#include "import/rowtexts.h"
#include "import/shippedimport.h"

namespace {

TEST(ImportTexts, NominalsInTheirManyWritings) {
    struct Case { const char* text; std::vector<int> cents; };
    const Case cases[] = {{"2 Euro", {200}},  {"2 €", {200}},       {"2 EUR", {200}},     {"0.02", {2}},
                          {"0,50", {50}},     {"2 Cent", {2}},      {"2c", {2}},          {"20 ct", {20}},
                          {"1 Euro Cent", {1}}, {"50 centimes", {50}}, {"2 Euros", {200}}, {"10", {10}},
                          {"2", {200, 2}},    {"3 Euro", {}},       {"Euro", {}},         {"", {}}};
    for (const Case& c : cases) {
        const QVector<int> cents = nominalsOf(QString::fromUtf8(c.text));
        EXPECT_EQ(std::vector<int>(cents.begin(), cents.end()), c.cents) << c.text;
    }
}

TEST(ImportTexts, CountsYearsAndValues) {
    // An empty cell counts as one coin, and a whole number with a zero decimal is accepted.
    EXPECT_EQ(countOf(QString()), 1) << "a row without a count is one coin";
    EXPECT_EQ(countOf(QStringLiteral(" 3 ")), 3);
    EXPECT_EQ(countOf(QStringLiteral("2.0")), 2);
    // Negative, above the cell limit, with a thousands comma, a word or a fraction: each is
    // refused.
    for (const char* bad : {"-3", "10000", "1,000", "two", "1.5"})
        EXPECT_FALSE(countOf(QString::fromLatin1(bad))) << bad;
    // A year may carry a number after a slash, with or without spaces; an empty year is valid,
    // only text that is no year is not.
    EXPECT_EQ(yearOf(QStringLiteral("2024/2")).year, 2024);
    EXPECT_EQ(yearOf(QStringLiteral("2024 / 2")).number, 2);
    EXPECT_FALSE(yearOf(QStringLiteral("soon")).valid);
    EXPECT_TRUE(yearOf(QString()).valid);
    // Money values accept a decimal comma.
    EXPECT_EQ(valueOf(QStringLiteral("1,25")), 1.25);
    EXPECT_FALSE(valueOf(QStringLiteral("n/a")));
}

class ImportMatching : public ShippedImportTest {};

struct MatchCase {
    const char* country;
    const char* nominal;
    const char* title;
    const char* year;
    const char* mint;
    MatchState state;
    const char* described; // the target's description, a candidate's, or a word of the reason
};

ImportRow rowOf(const MatchCase& c) {
    ImportRow row;
    row.country = QString::fromUtf8(c.country);
    row.nominal = QString::fromUtf8(c.nominal);
    row.title = QString::fromUtf8(c.title);
    row.year = QString::fromUtf8(c.year);
    row.mint = QString::fromUtf8(c.mint);
    return row;
}

TEST_F(ImportMatching, RowsAgainstTheShippedCatalogue) {
    clearCollection(true);
    // The collection is cleared in profi mode, so mints and years are part of each target and of
    // its description.
    const MatchCase cases[] = {
        // countries by a name in any language, or the code
        {"Deutschland", "1 Euro", "", "2002", "A", MatchState::Matched, "Germany, 1 Euro, 2002, A (Berlin)"},
        {"Allemagne", "1 €", "", "2002", "Berlin", MatchState::Matched, "Germany, 1 Euro, 2002, A (Berlin)"},
        {"DE", "0.01", "", "2002", "A (Berlin)", MatchState::Matched, "Germany, 1 Cent, 2002, A (Berlin)"},
        {"germany ", "2c", "", "2002", "", MatchState::Matched, "Germany, 2 Cent, 2002"},
        {"Atlantis", "1 Euro", "", "2002", "", MatchState::NotMatched, "unknown country"},
        // mints and years
        {"Germany", "1 Euro", "", "2002", "X", MatchState::NotMatched, "unknown mint"},
        {"Germany", "1 Euro", "", "1999", "", MatchState::NotMatched, "no such coin"},
        {"Finland", "50 Cent", "", "2010", "", MatchState::Matched, "50 Cent, 2010, Vantaa"},
        {"Germany", "3 Euro", "", "2002", "", MatchState::NotMatched, "unknown nominal"},
        // commemoratives by title in any language, by number in the year, or ambiguous
        {"Germany", "2 Euro", "Paulskirche Constitution", "2024", "A", MatchState::Matched,
         "Germany, 2 Euro: Paulskirche Constitution, 175 years, 2024, A (Berlin)"},
        {"Germany", "2 Euro", "Paulskirchenverfassung", "2024", "A", MatchState::Matched, "Paulskirche"},
        {"Germany", "", "2-euro commemorative coin 2024", "2024", "A", MatchState::Ambiguous, "Paulskirche"},
        {"Germany", "", "Königsstuhl", "2024", "J", MatchState::Matched, "Königsstuhl, Jasmund (Federal States II), 2024, J"},
        {"Germany", "", "KONIGSSTUHL", "2024", "J", MatchState::Matched, "Königsstuhl"},
        {"Germany", "2 Euro", "", "2024/2", "A", MatchState::Matched, "Paulskirche"},
        {"Germany", "", "Elbphilharmonie", "", "", MatchState::Matched, "Elbphilharmonie"},
        {"Germany", "", "Atlantis rising", "2024", "", MatchState::Ambiguous, "Paulskirche"},
        {"Germany", "", "Atlantis rising", "", "", MatchState::NotMatched, "no such commemorative"},
    };
    // An unknown title with a year is ambiguous among that year's commemoratives, with Paulskirche
    // second; without a year nothing narrows it and the row is not matched.
    const CoinMatcher matcher(data());
    for (const MatchCase& c : cases) {
        const RowMatch match = matcher.match(rowOf(c));
        EXPECT_EQ(match.state, c.state) << c.country << " " << c.nominal << " " << c.title << " " << match.reason.toStdString();
        // A matched row is checked by its target's description, an ambiguous one by its second
        // candidate's, and a row not matched by its reason.
        const QString shown = match.state == MatchState::Matched     ? matcher.describe(match.target)
                              : match.state == MatchState::Ambiguous ? matcher.describe(match.candidates.value(1))
                                                                     : match.reason;
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.described))) << shown.toStdString();
    }
}

TEST_F(ImportMatching, ABareOneOrTwoIsEuroOrCentAndTheCollectorPicks) {
    clearCollection(false);
    ImportRow row;
    row.country = QStringLiteral("Germany");
    row.nominal = QStringLiteral("2");
    row.year = QStringLiteral("2002");
    row.mint = QStringLiteral("A");
    const CoinMatcher matcher(data());
    const RowMatch match = matcher.match(row);
    // Outside profi mode the bare 2 still yields both nominals, euro first, just as nominalsOf
    // orders them.
    ASSERT_EQ(match.state, MatchState::Ambiguous);
    ASSERT_EQ(match.candidates.size(), 2);
    EXPECT_TRUE(matcher.describe(match.candidates[0]).contains(QStringLiteral("2 Euro")));
    EXPECT_TRUE(matcher.describe(match.candidates[1]).contains(QStringLiteral("2 Cent")));
}

} // namespace
