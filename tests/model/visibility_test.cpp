/*
 * Checks when a single coin or one of its variants counts as visible, missing or offered, in Profi
 * and Standard mode. The Data switches covered are hidden nominals, hide marks, set-only display
 * and unlisted variants. Most tests use the fifty-cent coin, index 5 of a coin set with two years
 * and two mints, where year and mint index 0 form the cell of unknown year and mint. Table tests
 * rebuild a catalogue per row, while the others change one setting at a time and read the queries
 * after each step.
 */
#include "support/smallcatalogue.h"

#include <gtest/gtest.h>

namespace {

struct VisibilityTest : ::testing::Test {
    SmallCatalogue catalogue;
    Data& data = catalogue.data;
    // Declared before fiftyCent, which reads it during initialisation.
    coinset& set = catalogue.addCoinset(0, 0, {QStringLiteral("2004"), QStringLiteral("2005")}, 2);
    coin& fiftyCent = set.coin(5);
};

TEST_F(VisibilityTest, TheVisibilityTableInBothModes) {
    // One row per case: the mode, the cell, the marks set on it, the Data switches and the
    // expected visibility.
    struct Case {
        const char* what;
        bool professional;
        int y, s;
        bool exists, setOnly, hide, hideAdditional, displaySetOnly, nominalHidden;
        bool visible;
    };
    // As the rows show, Standard mode shows a real variant exactly when it exists, whatever its
    // marks or nominal. Its unknown cell yields to a hidden nominal, and to a hide mark once
    // hideAdditional is on. In Profi a variant also needs a shown nominal, no applied hide mark
    // and, if set-only, displaySetOnly. The Profi unknown cell stays visible with every mark set.
    const Case cases[] = {
        {"Profi unknown cell", true, 0, 0, false, false, true, true, false, true, true},
        {"Profi variant", true, 1, 2, true, false, false, false, false, false, true},
        {"Profi variant not issued", true, 1, 2, false, false, false, false, true, false, false},
        {"Profi hidden nominal", true, 1, 2, true, false, false, false, false, true, false},
        {"Profi hide mark applied", true, 1, 2, true, false, true, true, false, false, false},
        {"Profi hide mark without hideAdditional", true, 1, 2, true, false, true, false, false, false, true},
        {"Profi set-only, not shown", true, 1, 2, true, true, false, false, false, false, false},
        {"Profi set-only, shown", true, 1, 2, true, true, false, false, true, false, true},
        {"Standard unknown cell", false, 0, 0, false, false, false, false, false, false, true},
        {"Standard unknown cell, hidden nominal", false, 0, 0, false, false, false, false, false, true, false},
        {"Standard unknown cell, hide mark applied", false, 0, 0, false, false, true, true, false, false, false},
        {"Standard unknown cell, hide mark ignored", false, 0, 0, false, false, true, false, false, false, true},
        {"Standard variant of a hidden nominal", false, 2, 1, true, true, true, true, false, true, true},
        {"Standard variant not issued", false, 2, 1, false, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        // A fresh catalogue per row keeps one row's switches and marks from reaching the next.
        SmallCatalogue fresh;
        coin& theCoin = fresh.addCoinset(0, 0, {QStringLiteral("2004"), QStringLiteral("2005")}, 2).coin(5);
        fresh.data.setProfessional(c.professional);
        fresh.data.setHideAdditional(c.hideAdditional);
        fresh.data.setDisplaySetOnly(c.displaySetOnly);
        // fiftyCent is index 5, the coin setHide50Cent governs.
        fresh.data.setHide50Cent(c.nominalHidden);
        theCoin.setExists(c.y, c.s, c.exists);
        theCoin.setSetOnly(c.y, c.s, c.setOnly);
        theCoin.setHide(c.y, c.s, c.hide);
        EXPECT_EQ(theCoin.isVisible(c.y, c.s), c.visible) << c.what;
    }
}

TEST_F(VisibilityTest, TheTwoEuroFlagSparesCommemorativeCoins) {
    // The 2 Euro switch hides coin 7 but not the additional coin at index 8, which exists at the
    // same cell.
    data.setHide2Euro(true);
    set.coin(7).setExists(1, 1, true);
    coin& commemorative = catalogue.addAdditional(set, 8, 1, SmallCatalogue::Plain);
    EXPECT_TRUE(set.coin(7).isNominalHidden());
    EXPECT_FALSE(set.coin(7).isVisible(1, 1));
    EXPECT_FALSE(commemorative.isNominalHidden());
    EXPECT_TRUE(commemorative.isVisible(1, 1));
    data.setProfessional(false);
    EXPECT_FALSE(set.coin(7).isVisibleAtAll());
    EXPECT_TRUE(commemorative.isVisibleAtAll());
}

TEST_F(VisibilityTest, VisibleAtAll) {
    EXPECT_FALSE(fiftyCent.isVisibleAtAll()) << "Profi: no variant exists";
    // Its only variant becomes 2005 at mint 2, marked set-only.
    fiftyCent.setExists(2, 2, true);
    fiftyCent.setSetOnly(2, 2, true);
    EXPECT_FALSE(fiftyCent.isVisibleAtAll()) << "the only variant is set-only";
    EXPECT_FALSE(fiftyCent.isVisibleAnyNotSetOnly());
    // isVisibleAtAll follows displaySetOnly; isVisibleAnyNotSetOnly keeps ignoring set-only
    // variants.
    data.setDisplaySetOnly(true);
    EXPECT_TRUE(fiftyCent.isVisibleAtAll());
    EXPECT_FALSE(fiftyCent.isVisibleAnyNotSetOnly()) << "set-only, whatever is shown";

    // Coin 3 has no existing variant in this fixture, yet Standard mode shows it until its nominal
    // is hidden.
    data.setProfessional(false);
    EXPECT_TRUE(set.coin(3).isVisibleAtAll()) << "Standard mode does not look at existsAtAll";
    data.setHide10Cent(true);
    EXPECT_FALSE(set.coin(3).isVisibleAtAll());
}

TEST_F(VisibilityTest, AdditionalCoinOfAYear) {
    // The additional coin exists only in 2005 (year index 2) at mint 1, and that variant is
    // set-only.
    coin& additional = catalogue.addAdditional(set, 8, 2, SmallCatalogue::Plain);
    additional.setSetOnly(2, 1, true);
    EXPECT_FALSE(additional.isVisibleAdditionalCoin(2)) << "Profi: its only variant is set-only";
    EXPECT_TRUE(additional.isAdditionalCoinSetOnly(2));
    EXPECT_FALSE(additional.isVisibleAdditionalCoin(1));
    EXPECT_FALSE(additional.isVisibleAdditionalCoin(0)) << "a year the coin set lacks";
    data.setProfessional(false);
    EXPECT_TRUE(additional.isVisibleAdditionalCoin(2)) << "Standard: it exists and the coin is shown";
    EXPECT_FALSE(additional.isVisibleAdditionalCoin(1));
    // In Standard mode, a hide mark on the cell of unknown year and mint hides the coin once
    // hideAdditional is on.
    data.setHideAdditional(true);
    additional.setHide(0, 0, true);
    EXPECT_FALSE(additional.isVisibleAdditionalCoin(2));
}

TEST_F(VisibilityTest, MissingAndToOfferPerCoin) {
    // Three variants: 2004 at both mints and 2005 at mint 1, the last set-only. Only 2004 at mint
    // 2 holds copies, three of them.
    fiftyCent.setExists(1, 1, true);
    fiftyCent.setExists(1, 2, true);
    fiftyCent.setExists(2, 1, true);
    fiftyCent.setSetOnly(2, 1, true);
    fiftyCent.setNumbers(1, 2, 3);
    EXPECT_EQ(fiftyCent.getMissingVariants(), 1) << "1/1 only; the set-only 2/1 is not shown";
    // Thresholds are exceeded strictly: three copies pass 0 but not 3.
    EXPECT_EQ(fiftyCent.getVariantsToOffer(0), 1);
    EXPECT_EQ(fiftyCent.getVariantsToOffer(3), 0);
    data.setDisplaySetOnly(true);
    EXPECT_EQ(fiftyCent.getMissingVariants(), 2);
    // With 2004 at mint 2 already holding copies, year 1 counts as part of the collection only
    // once 2004 at mint 1 gets one too.
    EXPECT_FALSE(fiftyCent.isAdditionalCoinPartOfCollection(1));
    fiftyCent.setNumbers(1, 1, 1);
    EXPECT_TRUE(fiftyCent.isAdditionalCoinPartOfCollection(1));

    // In Standard mode the five copies of the unknown cell add to the 1 and 3 of the variants, 9
    // in all, so 8 is exceeded and 9 is not.
    fiftyCent.setNumbers(0, 0, 5);
    data.setProfessional(false);
    EXPECT_EQ(fiftyCent.getMissingVariants(), 0) << "Standard: one count for the coin, 9 copies";
    EXPECT_EQ(fiftyCent.getVariantsToOffer(8), 1);
    EXPECT_EQ(fiftyCent.getVariantsToOffer(9), 0);
    // After reset and with an empty unknown cell, the Standard coin counts as missing once.
    fiftyCent.reset();
    fiftyCent.setNumbers(0, 0, 0);
    EXPECT_EQ(fiftyCent.getMissingVariants(), 1);
    data.setHide50Cent(true);
    EXPECT_EQ(fiftyCent.getMissingVariants(), 0) << "a hidden coin is not missing";
}

// A variant the sources list no coin of stays in the catalogue for the collections that count it: it shows
// only while it holds copies, so it is never missing, and a count on it stays visible.
TEST_F(VisibilityTest, AnUnlistedVariantShowsOnlyWhileItHoldsCopies) {
    data.setProfessional(true);
    fiftyCent.setExists(1, 1, true);
    fiftyCent.setExists(2, 1, true);
    // Only 2004 at mint 1 is unlisted; 2005 at mint 1 stays an ordinary variant.
    fiftyCent.setUnlisted(1, 1, true);
    EXPECT_FALSE(fiftyCent.isVisible(1, 1));
    EXPECT_FALSE(fiftyCent.missing(1, 1));
    EXPECT_EQ(fiftyCent.getMissingVariants(), 1) << "only the listed 2/1";
    fiftyCent.setNumbers(1, 1, 2);
    EXPECT_TRUE(fiftyCent.isVisible(1, 1));
    // The two copies of the unlisted variant count toward the coin's number and are offered above
    // one.
    EXPECT_EQ(fiftyCent.number(), 2);
    EXPECT_EQ(fiftyCent.getVariantsToOffer(1), 1);
    fiftyCent.minusNumbers(1, 1, 2);
    EXPECT_FALSE(fiftyCent.isVisible(1, 1)) << "counted down to nothing, it is no longer shown";
}

// Profi mode: copies of unknown year and mint could be any variant of the coin, so none of its variants is
// missing while it has some; they are offered as an entry of their own.
TEST_F(VisibilityTest, CopiesOfUnknownYearAndMintInProfiMode) {
    // Each row sets the copies of 2004 at mint 1 and of the unknown cell, then reads missing and
    // offered above one at the given cell. Only 2004 at mint 1 exists.
    struct Case {
        const char* what;
        int y, s;
        qint16 own, unknown;
        bool nominalHidden;
        bool missing, offeredAboveOne;
    };
    // Two unknown copies excuse the empty variant. The unknown cell is offered only with more than
    // one copy and a shown nominal.
    const Case cases[] = {
        {"a variant without copies", 1, 1, 0, 0, false, true, false},
        {"a variant without copies, the coin has unknown copies", 1, 1, 0, 2, false, false, false},
        {"a variant with copies", 1, 1, 2, 0, false, false, true},
        {"a variant that does not exist", 2, 2, 0, 0, false, false, false},
        {"the unknown cell is never missing", 0, 0, 0, 0, false, false, false},
        {"the unknown cell offered", 0, 0, 0, 2, false, false, true},
        {"the unknown cell with one copy, restricted", 0, 0, 0, 1, false, false, false},
        {"the unknown cell of a hidden nominal", 0, 0, 0, 2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallCatalogue fresh;
        coin& theCoin = fresh.addCoinset(0, 0, {QStringLiteral("2004"), QStringLiteral("2005")}, 2).coin(5);
        fresh.data.setHide50Cent(c.nominalHidden);
        theCoin.setExists(1, 1, true);
        theCoin.setNumbers(1, 1, c.own);
        theCoin.setNumbers(0, 0, c.unknown);
        EXPECT_EQ(theCoin.missing(c.y, c.s), c.missing);
        EXPECT_EQ(theCoin.offered(c.y, c.s, 1), c.offeredAboveOne);
    }
}

TEST_F(VisibilityTest, CountsOfACoinCountedInStandardMode) {
    fiftyCent.setExists(1, 1, true);
    fiftyCent.setExists(2, 2, true);
    data.setProfessional(false);
    // In Standard mode, reset and plusNumbers put three copies into the unknown cell; the checks
    // then run in Profi mode.
    fiftyCent.reset();
    fiftyCent.plusNumbers(0, 0, 3);
    data.setProfessional(true);
    // The three unknown copies excuse both variants and are offered above one as an entry of their
    // own.
    EXPECT_EQ(fiftyCent.getMissingVariants(), 0);
    EXPECT_TRUE(fiftyCent.isAdditionalCoinPartOfCollection(1));
    EXPECT_EQ(fiftyCent.getVariantsToOffer(1), 1) << "the unknown cell";
    fiftyCent.setNumbers(2, 2, 2);
    // Two copies in 2005 at mint 2 add a second offer above one; above two, only the unknown
    // cell's three remain.
    EXPECT_EQ(fiftyCent.getVariantsToOffer(1), 2);
    EXPECT_EQ(fiftyCent.getVariantsToOffer(2), 1);
    fiftyCent.setNumbers(0, 0, 0);
    EXPECT_EQ(fiftyCent.getMissingVariants(), 1) << "2004 at the first mint again";
    EXPECT_FALSE(fiftyCent.isAdditionalCoinPartOfCollection(1));
}

TEST_F(VisibilityTest, HideMarksCountOnlyWithHideAdditional) {
    fiftyCent.setExists(1, 1, true);
    fiftyCent.setExists(2, 2, true);
    // 2004 at mint 1 has two copies and 2005 at mint 2 four, the latter with a hide mark.
    fiftyCent.setNumbers(1, 1, 2);
    fiftyCent.setNumbers(2, 2, 4);
    fiftyCent.setHide(2, 2, true);
    EXPECT_EQ(fiftyCent.number(), 6);
    // With hideAdditional the marked variant drops out of the number and the offers, leaving only
    // 2004 at mint 1.
    data.setHideAdditional(true);
    EXPECT_EQ(fiftyCent.number(), 2);
    EXPECT_EQ(fiftyCent.getVariantsToOffer(0), 1);
    data.setProfessional(false);
    EXPECT_EQ(fiftyCent.number(), 6) << "Standard mode counts every existing variant";
}

} // namespace
