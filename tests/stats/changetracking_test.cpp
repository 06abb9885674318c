/*
 * Tests the change-tracking texts. changePhrase and moneyChange turn a signed difference into a
 * phrase with a sign, thousands grouping and a singular or plural word. TodayTest takes a
 * TrackerSnapshot in SetUp and each test then edits the collection and compares todayChanges
 * against that snapshot. The snapshot is taken after two variants exist, so a test that edits
 * nothing expects no box. The last test checks that snapshots read the initial totals and that
 * startTrackingNewCollection resets the tracking settings.
 */
#include "core/clock.h"
#include "core/language.h"
#include "stats/changetracking.h"
#include "stats/statistic.h"
#include "support/tinycatalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(ChangeTrackingTest, PhrasesAndMoneyChanges) {
    TinyCatalogue tiny; // English texts, English (UK) number formats
    const QString piece = QStringLiteral("piece"), pieces = QStringLiteral("pieces");
    struct Case { qint64 difference; const char* text; };
    // Zero gets the "+/- " sign and the plural word, while 1 and -1 take the singular. A negative
    // difference keeps its own "- " sign and groups thousands, so -1234 reads "- 1,234 pieces".
    for (const Case& c : {Case{0, "+/- 0 pieces"}, Case{1, "+ 1 piece"}, Case{-1, "- 1 piece"}, Case{2, "+ 2 pieces"},
                          Case{-1234, "- 1,234 pieces"}})
        EXPECT_EQ(changePhrase(c.difference, piece, pieces), QString::fromUtf8(c.text)) << c.difference;
    // A zero amount prints no currency at all, while any other amount gets two decimals and "
    // Euro", so -1234.5 becomes "- 1,234.50 Euro".
    EXPECT_EQ(moneyChange(0.0), QStringLiteral("+/- 0"));
    EXPECT_EQ(moneyChange(2.0), QStringLiteral("+ 2.00 Euro"));
    EXPECT_EQ(moneyChange(-1234.5), QStringLiteral("- 1,234.50 Euro"));
}

struct TodayTest : ::testing::Test {
    void SetUp() override {
        // The modes are switched before the snapshot is taken, so the snapshot and every later
        // todayChanges call see Profi mode, tracking on and the value-2 columns hidden.
        tiny.data.setProfessional(true);
        tiny.data.setTrackChanges(true);
        tiny.data.setHideValue2Columns(true);
        // Coin 7 gets a variant with no copies and coin 0 one with two copies. Nominal values are
        // counted in cents, so the snapshot holds 2 pieces worth a nominal 2.
        tiny.addVariant(set, 7, 1, 1, 0);
        tiny.addVariant(set, 0, 1, 1, 2);
        start = takeTrackerSnapshot(tiny.data, statistic);
    }
    TinyCatalogue tiny;
    // Members are initialised in declaration order. tiny must come before set, which refers into
    // it, and before statistic, which is built on tiny.data.
    coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Finland")), QStringLiteral("Series 1"),
                                   {QStringLiteral("2004")}, {QStringLiteral("Vantaa")});
    Statistic statistic{tiny.data};
    TrackerSnapshot start;
};

TEST_F(TodayTest, NothingChangedShowsNoBox) {
    EXPECT_EQ(start.allInCollection, 2);
    EXPECT_EQ(start.nominalValue, 2);
    EXPECT_FALSE(todayChanges(tiny.data, statistic, start).shown);
}

TEST_F(TodayTest, OneCopyOfAMissingTwoEuroVariant) {
    // One copy of the empty coin-7 variant adds one piece, one coin and one variant at once, and
    // 2.00 Euro of face value.
    set.coin(7).plusNumbers(1, 1, 1);
    const TodayChanges today = todayChanges(tiny.data, statistic, start);
    ASSERT_TRUE(today.shown);
    EXPECT_EQ(today.title, QStringLiteral("+ 1 piece in the collection:"));
    EXPECT_EQ(today.coins, QStringLiteral("+ 1 coin\n+ 1 variant"));
    EXPECT_EQ(today.nominalLabel, QStringLiteral("Face value:"));
    EXPECT_EQ(today.nominalValue, QStringLiteral("+ 2.00 Euro"));
    EXPECT_TRUE(today.collectorShown);
    EXPECT_EQ(today.collectorLabel, QStringLiteral("Collector value:"));
    EXPECT_EQ(today.value1Label, QStringLiteral("Value")) << "the value-2 columns are hidden";
    EXPECT_EQ(today.value1, QStringLiteral("+ 2.00 Euro"));
    EXPECT_FALSE(today.value2Shown);
}

TEST_F(TodayTest, CollectorValueTwoCountsOnlyWhileItsColumnsAreShown) {
    // Raising the value 2 of the two held 1-cent copies changes no count. While the value-2
    // columns are hidden, todayChanges therefore finds nothing to show.
    set.coin(0).setValue2(1, 1, 5.0);
    EXPECT_FALSE(todayChanges(tiny.data, statistic, start).shown);
    tiny.data.setHideValue2Columns(false);
    const TodayChanges today = todayChanges(tiny.data, statistic, start);
    ASSERT_TRUE(today.shown);
    // The piece count is unchanged, so the title still appears and carries the zero phrase.
    EXPECT_EQ(today.title, QStringLiteral("+/- 0 pieces in the collection:"));
    EXPECT_EQ(today.value1Label, QStringLiteral("Value1:"));
    EXPECT_EQ(today.value1, QStringLiteral("+/- 0"));
    EXPECT_TRUE(today.value2Shown);
    EXPECT_EQ(today.value2Label, QStringLiteral("Value2:"));
    EXPECT_EQ(today.value2, QStringLiteral("+ 9.98 Euro")) << "2 copies at 5.00 instead of 0.01";
}

TEST_F(TodayTest, StandardModeHasNoVariantsNorCollectorValuesAndLowersTheCoinWords) {
    tiny.data.setProfessional(false);
    // In Standard mode the reset and removal of both copies of coin 0 give -2 pieces and -1 coin.
    // The coins text keeps its trailing line break but has no variant line, and no collector
    // values are shown.
    set.coin(0).reset();
    set.coin(0).minusNumbers(0, 0, 2);
    TodayChanges today = todayChanges(tiny.data, statistic, start);
    ASSERT_TRUE(today.shown);
    EXPECT_EQ(today.title, QStringLiteral("- 2 pieces in the collection:"));
    EXPECT_EQ(today.coins, QStringLiteral("- 1 coin\n"));
    EXPECT_EQ(today.nominalValue, QStringLiteral("- 0.02 Euro"));
    EXPECT_FALSE(today.collectorShown);

    // Language 0 is German. The coin word keeps its capital there, while English lowers it in "- 1
    // coin".
    setLanguage(0);
    today = todayChanges(tiny.data, statistic, start);
    EXPECT_EQ(today.coins, QStringLiteral("- 1 Münze\n")) << "German keeps the case of its nouns";

    // With tracking switched off the box stays hidden even though the collection still differs
    // from the snapshot.
    tiny.data.setTrackChanges(false);
    EXPECT_FALSE(todayChanges(tiny.data, statistic, start).shown);
}

TEST_F(TodayTest, SnapshotTakesTheInitialTotalsInProfiModeAndRestoresTheMode) {
    tiny.data.setProfessional(false);
    // Only the initial numbers and values change here. The snapshot therefore shows initial
    // totals, read in Profi mode, although the data stays in Standard mode.
    set.coin(0).setNumbersInitial(1, 1, 5);
    set.coin(7).setValueInitial(1, 1, 3.5);
    const TrackerSnapshot snapshot = takeTrackerSnapshot(tiny.data, statistic);
    EXPECT_FALSE(tiny.data.professional());
    EXPECT_EQ(snapshot.allInCollection, 5);
    EXPECT_EQ(snapshot.coinsInCollection, 1);
    EXPECT_EQ(snapshot.variantsInCollection, 1);
    EXPECT_EQ(snapshot.nominalValue, 5);
    // 0.05 matches the five initial 1-cent copies alone. The initial value of 3.5 on coin 7 adds
    // nothing, since that variant holds no copies.
    EXPECT_DOUBLE_EQ(snapshot.value, 0.05);

    // The clock is fixed so that the tracking date written by startTrackingNewCollection can be
    // compared.
    setToday(QDate(2026, 4, 2));
    tiny.data.setTrackChanges(false);
    tiny.data.setTrackChangesPeriod(3);
    // startTrackingNewCollection switches tracking on, sets the period back to 0, stamps today's
    // date and returns an all-zero snapshot.
    const TrackerSnapshot fresh = startTrackingNewCollection(tiny.data);
    EXPECT_TRUE(tiny.data.trackChanges());
    EXPECT_EQ(tiny.data.trackChangesPeriod(), 0);
    EXPECT_EQ(tiny.data.trackChangesDate(), QDate(2026, 4, 2));
    EXPECT_EQ(fresh.allInCollection, 0);
    EXPECT_DOUBLE_EQ(fresh.value2, 0.0);
}

} // namespace
