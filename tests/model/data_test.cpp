/*
 * Tests Data on its own: the mapping between nominal slots and visible tabs, countries by storage
 * and display index, the largest year and coinset index, small number conversions, when change
 * tracking resets, and the maybe-special setting.
 */
#include "core/clock.h"
#include "core/language.h"
#include "model/data.h"
#include "support/guards.h"

#include <gtest/gtest.h>

namespace {

TEST(DataTest, VisibleNominalPositions) {
    Data data;
    EXPECT_EQ(data.getNumberOfVisibleNominals(), 8);
    EXPECT_EQ(data.getCorrectCoinIndex(7), 7);
    // Hiding slots 0 and 2 leaves slots 1, 3, 4, 5, 6, 7 on tabs 0 to 5; a tab past the end gives
    // -1, while an out-of-range slot gives tab 0.
    data.setHide1Cent(true);
    data.setHide5Cent(true);
    EXPECT_EQ(data.getNumberOfVisibleNominals(), 6);
    EXPECT_EQ(data.getCorrectCoinIndex(0), 1);
    EXPECT_EQ(data.getCorrectCoinIndex(1), 3);
    EXPECT_EQ(data.getCorrectCoinIndex(2), 4);
    EXPECT_EQ(data.getCorrectCoinIndex(5), 7);
    EXPECT_EQ(data.getCorrectCoinIndex(6), -1);
    EXPECT_EQ(data.getCorrectCoinIndex(-1), -1);
    EXPECT_EQ(data.getCorrectTabIndex(3), 1);
    EXPECT_EQ(data.getCorrectTabIndex(1), 0);
    EXPECT_EQ(data.getCorrectTabIndex(7), 5);
    EXPECT_EQ(data.getCorrectTabIndex(8), 0);
    EXPECT_EQ(data.getCorrectTabIndex(-1), 0);
}

TEST(DataTest, CountriesByStorageAndDisplayIndex) {
    Data data;
    // Display indexes 1, 0, -1, -1, then country 3 also gets 1; three are ≥ 0, and of the two at 1
    // the higher storage index wins.
    for (int i = 0; i < 4; ++i)
        data.countryCoinSetDirect(i).setDisplayIndex(static_cast<qint16>(i < 2 ? 1 - i : -1));
    data.countryCoinSetDirect(3).setDisplayIndex(1);
    EXPECT_EQ(data.getNumberOfCountries(), 4);
    EXPECT_EQ(data.getNumberOfVisibleCountries(), 3);
    EXPECT_EQ(data.getCcsIndexByDisplayIndex(0), 1);
    EXPECT_EQ(data.getCcsIndexByDisplayIndex(1), 3) << "the highest storage index wins";
    EXPECT_EQ(data.countryCoinSet(1), &data.countryCoinSetDirect(3));
    // Past the last display index the pointer is null and the storage index -1.
    EXPECT_EQ(data.countryCoinSet(7), nullptr);
    EXPECT_EQ(data.getCcsIndexByDisplayIndex(7), -1);
}

TEST(DataTest, MaxYearAndMaxCoinsetIndex) {
    Data data;
    for (int i = 0; i < 13; ++i) {
        data.countryCoinSetDirect(i).setDisplayIndex(static_cast<qint16>(i));
        coinset& set = data.countryCoinSetDirect(i).coinset(0);
        set.setYear(1, QStringLiteral("2002"));
        // The second year of country i is 2010 + i, so a maximum of 2021 shows that country 12 is
        // left out.
        set.setYear(2, QString::number(2010 + i));
    }
    EXPECT_EQ(data.getMaxYear(), 2021) << "only countries 0 to 11 count";
    data.countryCoinSetDirect(2).coinset(2).coin(5).setExists(1, 1, true);
    data.countryCoinSetDirect(4).coinset(1).coin(5).setExists(1, 1, true);
    // The largest coinset index at which coin 5 exists; 0 when it exists in none.
    EXPECT_EQ(data.countryCoinSetDirect(2).getMaxCoinsetIndex(5), 2);
    EXPECT_EQ(data.countryCoinSetDirect(3).getMaxCoinsetIndex(5), 0);
    EXPECT_EQ(data.getMaxCoinsetIndex(5), 2);
    data.countryCoinSetDirect(2).setDisplayIndex(-1);
    EXPECT_EQ(data.getMaxCoinsetIndex(5), 1) << "hidden countries do not count";
}

TEST(DataTest, SmallConversions) {
    Data data;
    // User number 1 gives an empty prefix and 12 the number with an underscore; dates are read
    // from yyyymmdd numbers.
    data.setUserNumber(1);
    EXPECT_EQ(data.getUserNumberString(), QString());
    data.setUserNumber(12);
    EXPECT_EQ(data.getUserNumberString(), QStringLiteral("12_"));
    EXPECT_EQ(Data::dateFromNumber(20180131), QDate(2018, 1, 31));
    EXPECT_EQ(Data::dateFromNumber(20191231), QDate(2019, 12, 31));
    EXPECT_TRUE(Data::flagFromNumber(1));
    EXPECT_FALSE(Data::flagFromNumber(2));
    EXPECT_FALSE(Data::flagFromNumber(-1));
    EXPECT_EQ(Data::numberFromFlag(true), 1);
    EXPECT_EQ(Data::numberFromFlag(false), 0);
    data.setAdditionalCoinsStart(1999);
    EXPECT_EQ(data.additionalCoinsStart(), 2004);
}

TEST(DataTest, TrackerResetAtUnitBoundaries) {
    struct Case { int period; QDate stored; QDate now; bool reset; };
    // 0 resets every time, 1 at a new day, 2 at a new week starting Monday, 3 at a new month, 4 at
    // a new quarter and 5 at a new year; an unknown period counts days, and a stored date after
    // today does not reset.
    const Case cases[] = {
        {0, QDate(2026, 3, 1), QDate(2026, 3, 1), true},
        {1, QDate(2026, 3, 1), QDate(2026, 3, 1), false},
        {1, QDate(2026, 3, 1), QDate(2026, 3, 2), true},
        {2, QDate(2026, 3, 1), QDate(2026, 3, 1), false},   // a Sunday
        {2, QDate(2026, 3, 1), QDate(2026, 3, 2), true},    // the Monday after
        {2, QDate(2026, 3, 2), QDate(2026, 3, 8), false},   // Monday to Sunday
        {3, QDate(2026, 1, 31), QDate(2026, 2, 1), true},
        {3, QDate(2026, 1, 1), QDate(2026, 1, 31), false},
        {4, QDate(2026, 3, 31), QDate(2026, 4, 1), true},
        {4, QDate(2026, 1, 1), QDate(2026, 3, 31), false},
        {5, QDate(2025, 12, 31), QDate(2026, 1, 1), true},
        {5, QDate(2026, 1, 1), QDate(2026, 12, 31), false},
        {9, QDate(2026, 3, 1), QDate(2026, 3, 2), true},    // unknown period: days
        {3, QDate(2026, 5, 1), QDate(2026, 4, 1), false},   // a date in the future
    };
    Data data;
    for (const Case& c : cases) {
        data.setTrackChangesPeriod(c.period);
        data.setTrackChangesDate(c.stored);
        const TodayGuard pinned(c.now);
        EXPECT_EQ(data.trackerResetNecessary(), c.reset)
            << c.period << " " << c.stored.toString(Qt::ISODate).toStdString() << " -> "
            << c.now.toString(Qt::ISODate).toStdString();
    }
}

TEST(DataTest, MaybeSpecialFollowsTheSetting) {
    Data data;
    coinset& first = data.countryCoinSetDirect(0).coinset(0);
    coin& maybe = first.coin(9);
    maybe.setMaybeSpecial(true);
    coin& plain = first.coin(8);
    data.setTreatMaybeSpecialAsSpecial(true);
    // changeMaybeTreatment applies the current setting: coins marked maybe-special become special
    // and go back when the setting is off, while plain coins stay as they are.
    data.changeMaybeTreatment();
    EXPECT_TRUE(maybe.special());
    EXPECT_FALSE(plain.special());
    data.setTreatMaybeSpecialAsSpecial(false);
    data.changeMaybeTreatment();
    EXPECT_FALSE(maybe.special());
}

} // namespace
