/*
 * Tests of TabModel, which numbers the outer tabs from 1: intro, the shown countries in display
 * order, the shown nominals, an additional-coins tab when the second argument is 1, then the
 * reports, with None on either side.
 */
#include "model/data.h"
#include "ui/main/tabmodel.h"

#include <gtest/gtest.h>

namespace {

// Of five stored countries the first three get display indices 0 to 2 and the other two −1, so
// only three country tabs appear.
Data& threeCountries(Data& data) {
    for (int i = 0; i < 5; ++i)
        data.countryCoinSetDirect(i).setDisplayIndex(static_cast<qint16>(i < 3 ? i : -1));
    return data;
}

TEST(TabModel, PositionsAndInverseMappings) {
    Data data;
    const TabModel tabs(threeCountries(data), 1);
    ASSERT_EQ(tabs.count(), 3 + 8 + 1 + 2);
    using K = TabModel::Kind;
    const K expected[] = {K::None, K::Intro, K::Country, K::Country, K::Country, K::Nominal, K::Nominal, K::Nominal,
                          K::Nominal, K::Nominal, K::Nominal, K::Nominal, K::Nominal, K::AdditionalCoins, K::Reports, K::None};
    for (int t = 0; t <= 15; ++t)
        EXPECT_EQ(tabs.kindOf(t), expected[t]) << t;
    EXPECT_EQ(tabs.countryOf(4), 2);
    EXPECT_EQ(tabs.countryTab(2), 4);
    EXPECT_EQ(tabs.nominalOf(5), 0);
    // Nominal tabs start at 5, so coin 7 is at tab 5 + 7 = 12, and coin 9 lands on the
    // additional-coins tab.
    EXPECT_EQ(tabs.nominalTab(7), 12);
    EXPECT_EQ(tabs.nominalTab(9), 13);
}

TEST(TabModel, HiddenNominalsAndNoAdditionalCoins) {
    Data data;
    threeCountries(data);
    data.setHide1Cent(true);
    data.setHide5Cent(true);
    const TabModel tabs(data, 0);
    ASSERT_EQ(tabs.count(), 3 + 6 + 0 + 2);
    EXPECT_EQ(tabs.kindOf(10), TabModel::Kind::Nominal) << "the tab before the reports is the last nominal";
    EXPECT_EQ(tabs.nominalOf(10), 7);
    EXPECT_EQ(tabs.kindOf(11), TabModel::Kind::Reports);
    EXPECT_EQ(tabs.nominalOf(5), 1);
    EXPECT_EQ(tabs.nominalOf(6), 3);
    for (int c : {1, 3, 4, 5, 6, 7})
        EXPECT_EQ(tabs.nominalOf(tabs.nominalTab(c)), c) << c;
}

} // namespace
