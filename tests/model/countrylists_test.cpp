/*
 * Tests CountryLists, which splits the countries of a Data into a shown list in display order and
 * a hidden list sorted by name, edits both and writes the result back with applyTo. The fixture
 * names six countries in language 0 in storage order. show and hide return the entry of the list
 * they took from to select next, -1 when that list is empty.
 */
#include "model/countrylists.h"
#include "model/data.h"

#include <gtest/gtest.h>

namespace {

// Countries in storage order with their German names; the display index -1 hides one.
struct CountryListsTest : ::testing::Test {
    CountryListsTest() {
        // Shown by display index: Niederlande 0, Portugal 1, Malta 2.
        const std::pair<const char*, int> countries[] = {{"Portugal", 1},  {"Niederlande", 0}, {"Österreich", -1},
                                                         {"Belgien", -1}, {"Zypern", -1},      {"Malta", 2}};
        int i = 0;
        for (const auto& [name, displayIndex] : countries) {
            countryCoinSet& country = data.countryCoinSetDirect(i++);
            country.setName(0, QString::fromUtf8(name));
            country.setDisplayIndex(static_cast<qint16>(displayIndex));
        }
    }
    QStringList names(std::initializer_list<const char*> list) {
        QStringList result;
        for (const char* name : list)
            result << QString::fromUtf8(name);
        return result;
    }
    Data data;
};

TEST_F(CountryListsTest, StartsFromTheDisplayOrderWithTheHiddenSorted) {
    const CountryLists lists(data, 0);
    EXPECT_EQ(lists.shown(), names({"Niederlande", "Portugal", "Malta"}));
    EXPECT_EQ(lists.hidden(), names({"Belgien", "Österreich", "Zypern"}));
}

TEST_F(CountryListsTest, SortedShowingPutsTheCountryInItsUmlautPlace) {
    CountryLists lists(data, 0);
    lists.sortShown();
    EXPECT_EQ(lists.shown(), names({"Malta", "Niederlande", "Portugal"}));
    // With true, Österreich goes to its place by name, sorted as O between Niederlande and
    // Portugal; Zypern moves up to hidden index 1.
    EXPECT_EQ(lists.show(1, true), 1) << "Zypern is now at the place of Österreich";
    EXPECT_EQ(lists.shown(), names({"Malta", "Niederlande", "Österreich", "Portugal"}));
    // With false the country goes to the end of the shown list.
    EXPECT_EQ(lists.show(1, false), 0) << "the last one went: the new last one is selected";
    EXPECT_EQ(lists.shown().last(), QStringLiteral("Zypern"));
    EXPECT_EQ(lists.show(0, false), -1) << "the hidden list is empty now";
    EXPECT_EQ(lists.show(0, false), -1);
}

TEST_F(CountryListsTest, HidingKeepsTheHiddenSortedAndSelectsTheNextEntry) {
    CountryLists lists(data, 0);
    // Hidden entries are inserted in name order, Malta between Belgien and Österreich.
    EXPECT_EQ(lists.hide(2), 1) << "Malta was the last: Portugal is selected";
    EXPECT_EQ(lists.hidden(), names({"Belgien", "Malta", "Österreich", "Zypern"}));
    EXPECT_EQ(lists.hide(0), 0);
    EXPECT_EQ(lists.hide(0), -1);
    EXPECT_TRUE(lists.shown().isEmpty());
    EXPECT_FALSE(lists.applyTo(data)) << "at least one country stays shown";
    EXPECT_EQ(data.getNumberOfVisibleCountries(), 3);
}

TEST_F(CountryListsTest, UpAndDownStopAtTheEnds) {
    CountryLists lists(data, 0);
    // Moves that would leave the list, and a -1 index, return false and leave the order as it was.
    EXPECT_FALSE(lists.moveUp(0));
    EXPECT_FALSE(lists.moveDown(2));
    EXPECT_FALSE(lists.moveUp(-1));
    EXPECT_TRUE(lists.moveDown(0));
    EXPECT_TRUE(lists.moveUp(2));
    EXPECT_EQ(lists.shown(), names({"Portugal", "Malta", "Niederlande"}));
}

TEST_F(CountryListsTest, CountriesOfTheSameNameStayApart) {
    // Belgien, at storage 3, is renamed Malta; showing it must give display index 3 to storage 3
    // while storage 5 keeps 2, so entries follow the country and not its name.
    data.countryCoinSetDirect(3).setName(0, QStringLiteral("Malta"));
    CountryLists lists(data, 0);
    lists.show(0, false);
    ASSERT_TRUE(lists.applyTo(data));
    EXPECT_EQ(data.getNumberOfVisibleCountries(), 4);
    EXPECT_EQ(data.countryCoinSetDirect(3).displayIndex(), 3);
    EXPECT_EQ(data.countryCoinSetDirect(5).displayIndex(), 2);
}

TEST_F(CountryListsTest, ApplyWritesTheDisplayOrder) {
    CountryLists lists(data, 0);
    // Hiding Niederlande and appending the first hidden entry, Belgien, gives the order written
    // below.
    lists.hide(0);
    lists.show(0, false);
    ASSERT_TRUE(lists.applyTo(data));
    ASSERT_EQ(data.getNumberOfVisibleCountries(), 3);
    QStringList order;
    for (int d = 0; d < 3; ++d)
        order << data.countryCoinSet(d)->name(0);
    EXPECT_EQ(order, names({"Portugal", "Malta", "Belgien"}));
    EXPECT_EQ(data.countryCoinSetDirect(1).displayIndex(), -1) << "Niederlande is hidden";
}

} // namespace
