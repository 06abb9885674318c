/*
 * Unit tests of coin and coinset on a default Data, with the program folder "program", language 0
 * and second language 1; each test works on coin 7 of the first coinset of country 0. They fix the
 * cell index layout, cell arrays that grow on write, setters with side effects, second-language
 * fallbacks, names by nominal, the picture and motive cursors, and the coinset's year and
 * stamp-place lists.
 */
#include "core/language.h"
#include "model/data.h"
#include "support/recorder.h"
#include "support/guards.h"

#include <gtest/gtest.h>

namespace {

struct CoinTest : ::testing::Test {
    LanguageGuard languages;
    void SetUp() override {
        useProgramFolder(QStringLiteral("program"));
        setLanguage(0);
        setSecondLanguage(1);
    }
    Data data;
    // set and twoEuro bind to data in declaration order, so data must stay declared above them.
    coinset& set = data.countryCoinSetDirect(0).coinset(0);
    coin& twoEuro = set.coin(7);
};

TEST_F(CoinTest, CellIndexSharesTheUnknownCellAndNumbersRealCells) {
    // With 3 stamp places the cell is (y - 1) * 3 + s for y ≥ 1, e.g. 2/1 → 4 and 3/3 → 9; s = 0
    // is not special, so 2/0 gives 3, while any y ≤ 0 gives the shared unknown cell 0.
    twoEuro.setNumberOfStampPlaces(3);
    struct Case { int y, s, cell; };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 3, 0}, Case{1, 1, 1}, Case{1, 3, 3},
                          Case{2, 1, 4}, Case{3, 3, 9}, Case{2, 0, 3}, Case{-4, 1, 0}})
        EXPECT_EQ(twoEuro.cellIndex(c.y, c.s), c.cell) << c.y << "/" << c.s;
}

TEST_F(CoinTest, CellArraysGrowOnWriteAndReadEmptyBeyondTheirEnd) {
    twoEuro.setNumberOfStampPlaces(2);
    // Reads past the end give 0, false or an empty text instead of failing.
    EXPECT_EQ(twoEuro.numbers(5, 2), 0);
    EXPECT_FALSE(twoEuro.exists(5, 2));
    EXPECT_TRUE(twoEuro.detailUserComment(5, 2).isEmpty());
    twoEuro.setNumbers(5, 2, 17);
    twoEuro.setNumbers(1, 1, 3);
    EXPECT_EQ(twoEuro.numbers(5, 2), 17);
    EXPECT_EQ(twoEuro.numbers(1, 1), 3);
    EXPECT_EQ(twoEuro.numbers(4, 2), 0);
    EXPECT_FALSE(twoEuro.existsAtAll());
    twoEuro.setExists(3, 1, true);
    EXPECT_TRUE(twoEuro.existsAtAll());
    twoEuro.setExists(3, 1, false);
    EXPECT_TRUE(twoEuro.existsAtAll()) << "existsAtAll is only ever raised";
}

TEST_F(CoinTest, SettersWithSideEffects) {
    twoEuro.setNumberOfStampPlaces(1);
    // setHide raises the temporary mark as well, but clearing the temporary mark leaves hide set.
    twoEuro.setHide(2, 1, true);
    EXPECT_TRUE(twoEuro.temporaryHide(2, 1));
    twoEuro.setTemporaryHide(2, 1, false);
    EXPECT_TRUE(twoEuro.hide(2, 1));

    twoEuro.setCopiesComment(2, 1, 0, QStringLiteral("geschätzt"));
    twoEuro.setCopiesComment(2, 1, 20, QStringLiteral("kept"));
    // Setting copies clears the copies comment of language 0 only; language 3 then falls back to
    // second language 20.
    twoEuro.setCopies(2, 1, 5000);
    EXPECT_EQ(twoEuro.copies(2, 1), 5000);
    EXPECT_TRUE(twoEuro.copiesComment(2, 1, 0).isEmpty());
    setSecondLanguage(20);
    EXPECT_EQ(twoEuro.copiesComment(2, 1, 3), QStringLiteral("kept")) << "language 20 is not cleared";
}

TEST_F(CoinTest, LanguageTextsFallBackToTheSecondLanguage) {
    twoEuro.setMotiveTitel(1, QStringLiteral("Effigy"));
    // Language 5 has no title and falls back to second language 1; with second language 0, which
    // has none either, the title is empty.
    EXPECT_EQ(twoEuro.motiveTitel(5), QStringLiteral("Effigy"));
    setSecondLanguage(0);
    EXPECT_TRUE(twoEuro.motiveTitel(5).isEmpty());
    EXPECT_TRUE(twoEuro.motiveTitel(99).isEmpty());
}

TEST_F(CoinTest, NamesByNominal) {
    struct Case { qint16 nominal; int slot; const char* name; const char* shortName; };
    // Nominals in cents map to slots 0 to 7; 300 is no nominal and gives slot 0 with empty names.
    for (const Case& c : {Case{1, 0, "1 Cent", "1c"}, Case{2, 1, "2 Cent", "2c"}, Case{5, 2, "5 Cent", "5c"},
                          Case{10, 3, "10 Cent", "10c"}, Case{20, 4, "20 Cent", "20c"}, Case{50, 5, "50 Cent", "50c"},
                          Case{100, 6, "1 Euro", "1€"}, Case{200, 7, "2 Euro", "2€"}, Case{300, 0, "", ""}}) {
        twoEuro.setNominal(c.nominal);
        EXPECT_EQ(twoEuro.nominalSlot(), c.slot);
        EXPECT_EQ(twoEuro.name(), QString::fromUtf8(c.name));
        EXPECT_EQ(twoEuro.shortName(), QString::fromUtf8(c.shortName));
    }
}

TEST_F(CoinTest, CommemorativeNames) {
    EXPECT_FALSE(twoEuro.isCommemorativeCoin());
    twoEuro.setCommemorativeCoinName(QStringLiteral("2 € (2009/2)"));
    EXPECT_TRUE(twoEuro.isCommemorativeCoin());
    EXPECT_EQ(twoEuro.getShortCommemorativeCoinName(), QStringLiteral("2009/2"));
}

TEST_F(CoinTest, LargePicturesWrapBothWaysAndMotivesFollowTheCursor) {
    twoEuro.setLargePicture(QStringLiteral("a.png"));
    // Each setLargePicture adds a picture; with only one there is nothing to switch to.
    EXPECT_FALSE(twoEuro.differentLargePicturesAvailable());
    twoEuro.setLargePicture(QStringLiteral("b.png"));
    twoEuro.setLargePicture(QStringLiteral("c.png"));
    // The first picture stays current and the cursor stays at 1 until next or previous moves it;
    // both wrap at the ends.
    EXPECT_EQ(twoEuro.largePicture(), QStringLiteral("a.png"));
    EXPECT_TRUE(twoEuro.differentLargePicturesAvailable());
    EXPECT_EQ(twoEuro.pictureCursor(), 1);
    EXPECT_EQ(twoEuro.getNextLargePicture(), QStringLiteral("b.png"));
    EXPECT_EQ(twoEuro.getNextLargePicture(), QStringLiteral("c.png"));
    EXPECT_EQ(twoEuro.getNextLargePicture(), QStringLiteral("a.png"));
    EXPECT_EQ(twoEuro.getPreviousLargePicture(), QStringLiteral("c.png"));

    twoEuro.setMotive(0, QStringLiteral("Eins"));
    twoEuro.setMotive(1, QStringLiteral("One"));
    twoEuro.setMotive(0, QStringLiteral("Zwei"));
    // A second setMotive in language 0 adds motive 2 instead of overwriting motive 1.
    EXPECT_EQ(twoEuro.numberOfMotives(), 2);
    EXPECT_EQ(twoEuro.motive(0), QStringLiteral("Eins"));
    // Cursor at 3, two motives: the next motive wraps to 1, the previous one falls back to motive 1.
    EXPECT_EQ(twoEuro.getNextMotive(0), QStringLiteral("Eins"));
    EXPECT_EQ(twoEuro.getPreviousMotive(1), QStringLiteral("One"));
    // Moves the cursor from 3 back to 2, so the motives follow it to motive 2.
    twoEuro.getPreviousLargePicture();
    EXPECT_EQ(twoEuro.getNextMotive(0), QStringLiteral("Zwei"));
    EXPECT_EQ(twoEuro.getNextMotive(1), QStringLiteral("One")) << "no English text for motive 2: motive 1";
    EXPECT_EQ(twoEuro.pictureCursor(), 2) << "motives do not move the cursor";
}

TEST_F(CoinTest, CommonSidePictureEntries) {
    twoEuro.setNominal(200);
    data.setFrontPictureLarge(7, 2, QStringLiteral("new.png"));
    // Entry 0 points at index 2, where data holds new.png under 7 and 2, and counts as one
    // picture; initialize drops the entries again.
    twoEuro.setLargeFrontPictureIndex(0, 2);
    twoEuro.setLargeFrontPictureFrom(0, 3);
    twoEuro.setLargeFrontPictureTo(0, -1);
    EXPECT_EQ(twoEuro.getNumberOfLargeFrontPictures(), 1);
    EXPECT_EQ(twoEuro.getLargeFrontPicture(0), QStringLiteral("new.png"));
    twoEuro.initialize();
    EXPECT_EQ(twoEuro.getNumberOfLargeFrontPictures(), 0);
}

TEST_F(CoinTest, CoinsetYearsStampPlacesAndRanges) {
    // Index 3 repeats 2002, so getYearIndex has two matches to choose from; 0 stands for no match.
    set.setYear(1, QStringLiteral("2002"));
    set.setYear(2, QStringLiteral("2003"));
    set.setYear(3, QStringLiteral("2002"));
    EXPECT_EQ(set.numberOfYears(), 3);
    EXPECT_EQ(twoEuro.numberOfYears(), 3);
    EXPECT_EQ(set.getYearIndex(2002), 3) << "the last matching index";
    EXPECT_EQ(set.getYearIndex(1999), 0);
    set.setYear(2, QStringLiteral("2010"));
    EXPECT_EQ(set.numberOfYears(), 2) << "setting a year cuts the list behind it";
    EXPECT_EQ(set.getYearRange(2, 2), QStringLiteral("2010"));
    // In language 0 an open range (-1) reads "seit" and the first year, a closed one both years
    // with a dash.
    EXPECT_EQ(set.getYearRange(1, -1), QStringLiteral("seit 2002"));
    EXPECT_EQ(set.getYearRange(1, 2), QStringLiteral("2002 - 2010"));

    set.setStampPlace(2, 1, QStringLiteral("Munich (D)"));
    EXPECT_EQ(set.numberOfStampPlaces(), 2);
    EXPECT_EQ(twoEuro.numberOfStampPlaces(), 2);
    // A second add for the same place is refused; the short forms expected below are the text
    // before the first space.
    EXPECT_TRUE(set.addStampPlace(2, 1, 1, QStringLiteral("Old Munich (D)")));
    EXPECT_FALSE(set.addStampPlace(2, 1, 1, QStringLiteral("again")));
    EXPECT_EQ(set.getStampPlace(2, 1, 0), QStringLiteral("Old Munich (D)")) << "second-language entry";
    EXPECT_EQ(set.getStampPlace(2, 2, 0), QStringLiteral("Munich (D)")) << "the plain name";
    EXPECT_EQ(set.getShortStampPlace(2, 1, 1), QStringLiteral("Old"));
    EXPECT_EQ(set.getShortStampPlace(2, 2, 1), QStringLiteral("Munich"));

    set.setCoinsetName(0, QStringLiteral("Eiche"));
    set.setCoinsetName(1, QStringLiteral("Oak"));
    set.setShortCoinsetName(1, QStringLiteral("O"));
    EXPECT_EQ(set.shortCoinsetName(1), QStringLiteral("O"));
    // Without a short name in language 0 the full name in that language is given.
    EXPECT_EQ(set.shortCoinsetName(0), QStringLiteral("Eiche"));
    EXPECT_TRUE(set.shortCoinsetName(4).isEmpty()) << "no second-language fallback";
}

} // namespace
