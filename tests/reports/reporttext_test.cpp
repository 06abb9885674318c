/*
 * Checks the report text helpers: right-aligning and centring within a width, picking a country's
 * name for text tables, right-aligning a translated word, turning umlauts into plain letters or
 * HTML entities, and raising the first character. SetUp picks the catalogue folder and then sets
 * language 1 as both first and second language, which every expectation is written against.
 */
#include "core/language.h"
#include "model/countrycoinset.h"
#include "model/data.h"
#include "reports/reporttext.h"
#include "reports/texttable.h"
#include "support/recorder.h"
#include "support/guards.h"

#include <gtest/gtest.h>

namespace {

struct ReportTextTest : ::testing::Test {
    LanguageGuard languages;
    void SetUp() override {
        useProgramFolder(QStringLiteral("reportcatalogue"));
        setLanguage(1);
        setSecondLanguage(1);
    }
};

TEST_F(ReportTextTest, AlignRightAndCenterTextPadOrKeepTheRightmostCharacters) {
    struct Case { const char* text; int width; const char* right; const char* centred; };
    // A text longer than the width keeps its rightmost characters in both helpers ("abcdef" at 4
    // gives "cdef"). For a shorter text, centring puts the odd space on the right: "abc" at 8
    // leaves 5 spaces, 2 before and 3 after.
    const Case cases[] = {
        {"abc", 5, "  abc", " abc "},   {"abcdef", 4, "cdef", "cdef"}, {"abc", 8, "     abc", "  abc   "},
        {"ab", 8, "      ab", "   ab   "}, {"abcd", 4, "abcd", "abcd"}, {"", 3, "   ", "   "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alignRight(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.right)) << c.text << c.width;
        EXPECT_EQ(centerText(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.centred)) << c.text << c.width;
    }
}

TEST_F(ReportTextTest, TextTablesNameACountryByItsShortNameOnlyWhereItsNameIsTooLong) {
    Data data;
    countryCoinSet& country = data.countryCoinSetDirect(0);
    country.setName(0, QStringLiteral("Österreichisch")); // 15 characters once the umlaut is spelt out
    country.setName(1, QStringLiteral("Vatican City"));
    country.setName(2, QStringLiteral("Cité du Vatican"));
    EXPECT_EQ(textTableCountry(country, 0), QStringLiteral("Österreichisch")) << "no short name to take";
    country.setShortDisplayName(0, QStringLiteral("Österr."));
    country.setShortDisplayName(1, QStringLiteral("Vatican"));
    country.setShortDisplayName(2, QStringLiteral("Vatican"));
    // Once short names exist, only names that are too long give way. The spelt-out form of 15
    // characters and "Cité du Vatican" (15) are replaced, while the 12 characters of "Vatican
    // City" stay.
    EXPECT_EQ(textTableCountry(country, 0), QStringLiteral("Österr."));
    EXPECT_EQ(textTableCountry(country, 1), QStringLiteral("Vatican City")) << "twelve characters fit";
    EXPECT_EQ(textTableCountry(country, 2), QStringLiteral("Vatican"));
}

TEST_F(ReportTextTest, TranslatedAlignRightPadsButNeverShortens) {
    // The upper-case key comes back translated ("OF" as "of") and is padded on the left. At width
    // 3, "Country" (7 characters) is returned whole.
    EXPECT_EQ(translatedAlignRight(QStringLiteral("OF"), 3), QStringLiteral(" of"));
    EXPECT_EQ(translatedAlignRight(QStringLiteral("OF"), 2), QStringLiteral("of"));
    EXPECT_EQ(translatedAlignRight(QStringLiteral("COUNTRY"), 3), QStringLiteral("Country"));
}

TEST_F(ReportTextTest, UmlautsAreTransliteratedForTextAndEscapedForHtmlExceptInLanguage12) {
    const QString text = QStringLiteral("Äpfel Öl Übel ärgern öde über Straße <b> & co");
    EXPECT_EQ(transliterateUmlauts(text), QStringLiteral("Aepfel Oel Uebel aergern oede ueber Strasse <b> & co"));
    // Only the umlauts and ß become entities. "<b>" and "&" stay raw, so this is no general HTML
    // escape.
    EXPECT_EQ(escapeUmlautsHtml(text),
              QStringLiteral("&Auml;pfel &Ouml;l &Uuml;bel &auml;rgern &ouml;de &uuml;ber Stra&szlig;e <b> & co"));
    // The first two expectations ran under language 1 from SetUp. From here on, language 12 is in
    // force for the rest of the test.
    setLanguage(12);
    EXPECT_EQ(escapeUmlautsHtml(text), text);
}

TEST_F(ReportTextTest, CapitalizeFirstRaisesOnlyTheFirstCharacter) {
    EXPECT_EQ(capitalizeFirst(QStringLiteral("pieces of eight")), QStringLiteral("Pieces of eight"));
    EXPECT_EQ(capitalizeFirst(QStringLiteral("über")), QStringLiteral("Über"));
    // An empty string comes back empty.
    EXPECT_EQ(capitalizeFirst(QString()), QString());
}

} // namespace
