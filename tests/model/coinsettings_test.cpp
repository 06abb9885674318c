/*
 * Tests which coin variants GeneralCoinSettings lets pass and how transferHideMarks treats
 * temporary hide marks, on a small catalogue with one coinset of 2004 and 2005 and an additional
 * plain coin at slot 8. Each case copies the Profi settings and turns on one switch.
 */
#include "model/coinsettings.h"
#include "support/smallcatalogue.h"

#include <gtest/gtest.h>

namespace {

struct CoinSettingsTest : ::testing::Test {
    SmallCatalogue catalogue;
    Data& data = catalogue.data;
    coinset& set = catalogue.addCoinset(0, 0, {QStringLiteral("2004"), QStringLiteral("2005")}, 2);
    coin& commemorative = catalogue.addAdditional(set, 8, 1, SmallCatalogue::Plain);
};

TEST_F(CoinSettingsTest, GeneralSwitchesSpareOrDropEachKindOfCoin) {
    commemorative.setCommemorativeCoinName(QStringLiteral("Example (2004)"));
    // Variant 2/1 of the regular 2-euro coin is set-only; 1/1 is not.
    set.coin(7).setSetOnly(2, 1, true);
    struct Case {
        const char* what;
        int coinIndex, y, s;
        GeneralCoinSettings settings;
        bool passes;
    };
    // Profi is on here, because the set-only switch acts only in Profi mode.
    GeneralCoinSettings none;
    none.professional = true;
    GeneralCoinSettings oneCent = none;
    oneCent.hideNominal[0] = true;
    GeneralCoinSettings twoEuro = none;
    // Slot 7 hides the regular 2-euro coin but spares the commemorative at slot 8;
    // hideCommemoratives does the opposite.
    twoEuro.hideNominal[7] = true;
    GeneralCoinSettings commemoratives = none;
    commemoratives.hideCommemoratives = true;
    GeneralCoinSettings setOnly = none;
    setOnly.ignoreSetOnly = true;
    GeneralCoinSettings setOnlyStandard = setOnly;
    setOnlyStandard.professional = false;
    const Case cases[] = {
        {"nothing hidden", 0, 1, 1, none, true},
        {"1 cent hidden", 0, 1, 1, oneCent, false},
        {"2 cent stays with 1 cent hidden", 1, 1, 1, oneCent, true},
        {"regular 2 euro hidden", 7, 1, 1, twoEuro, false},
        {"commemorative spared by the 2 euro switch", 8, 1, 1, twoEuro, true},
        {"commemorative hidden", 8, 1, 1, commemoratives, false},
        {"regular 2 euro spared by the commemorative switch", 7, 1, 1, commemoratives, true},
        {"set-only variant left out", 7, 2, 1, setOnly, false},
        {"other variant kept", 7, 1, 1, setOnly, true},
        {"set-only switch has no effect in Standard mode", 7, 2, 1, setOnlyStandard, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.settings.passesGeneralSettings(set.coin(c.coinIndex), c.y, c.s), c.passes) << c.what;
}

TEST_F(CoinSettingsTest, TransferCommitsOrDropsTheWorkingMarks) {
    data.setProfessional(true);
    coin& oneCent = set.coin(0);
    oneCent.setExists(1, 2, true);
    oneCent.setTemporaryHide(1, 2, true);
    commemorative.setTemporaryHide(1, 1, true);
    // false drops every temporary mark, on regular and additional coins alike.
    transferHideMarks(data, false);
    EXPECT_FALSE(oneCent.temporaryHide(1, 2));
    EXPECT_FALSE(commemorative.temporaryHide(1, 1));

    oneCent.setTemporaryHide(1, 2, true);
    oneCent.setTemporaryHide(2, 2, true);
    commemorative.setTemporaryHide(1, 1, true);
    // true turns the temporary marks into hide marks.
    transferHideMarks(data, true);
    EXPECT_TRUE(oneCent.hide(1, 2));
    EXPECT_TRUE(commemorative.hide(1, 1)) << "the additional coins are transferred too";
    EXPECT_FALSE(oneCent.hide(2, 2)) << "a variant that does not exist keeps no mark";
}

} // namespace
