/*
 * Answers catalogue-wide questions about the countries' coins: sums of missing and offerable
 * variants, whether any additional coin passes a test, and whether the collection holds every
 * additional coin of a year range or a year tab. Three helpers do the walking. anyAdditionalCoin
 * stops at the first additional coin that passes a test, anyVariantOf widens a per-cell test to
 * one coin, and allCollected scans years, countries and coin sets until one coin counts as
 * uncollected. Each public method chooses the country list (the visible countries, or every
 * existing country for anyAdditionalCoinForYear and laterCoinNumbers) and a Standard or Profi
 * test, which m_professional selects.
 */
#include "model/cells.h"
#include "model/data.h"

#include <algorithm>

namespace {

// Slots below 8 hold the regular coins, so the scan for additional coins starts here.
constexpr int kFirstAdditionalCoin = 8;
using Countries = std::vector<const countryCoinSet*>;

// Calls test(coin set, coin) for the additional coins of the countries until one passes.
template <typename Test> bool anyAdditionalCoin(const Countries& countries, Test test) {
    // Countries, then coin sets, then slots are walked in order, and the first coin that passes
    // ends the search; an empty country list gives false.
    for (const countryCoinSet* country : countries)
        for (int k = 0; k < country->getNumberOfCoinSets(); ++k) {
            const coinset* set = country->existingCoinset(k);
            // The `set &&` in the loop condition skips empty coin-set slots without a separate
            // branch; empty coin slots are skipped by the null check below.
            for (int c = kFirstAdditionalCoin; set && c < set->coinSlots(); ++c)
                if (const coin* theCoin = set->existingCoin(c); theCoin && test(*set, *theCoin))
                    return true;
        }
    return false;
}

template <typename Test> bool anyVariantOf(const coinset& set, const coin& theCoin, Test test) {
    // One coin passes when any cell that anyCell walks over the coin set's years and stamp places
    // passes the per-cell test.
    return anyCell(set.numberOfYears(), set.numberOfStampPlaces(), [&](int y, int s) { return test(theCoin, y, s); });
}

// False when some visible coin set has, for a year from `from` to `to`, one of the coins `coinsOf` names that
// `uncollected` (given the coin and the coin set's index of the year).
template <typename CoinsOf, typename Uncollected>
bool allCollected(const Countries& countries, int from, int to, CoinsOf coinsOf, Uncollected uncollected) {
    // Years form the outer loop, so for the range 2004..2006 every country is checked for 2004
    // before any is checked for 2005; the first uncollected coin returns false at once.
    for (int year = from; year <= to; ++year)
        for (const countryCoinSet* country : countries)
            for (int k = 0; k < country->getNumberOfCoinSets(); ++k) {
                const coinset* set = country->existingCoinset(k);
                if (!set)
                    continue;
                // This year index is handed to `uncollected`, because the Profi test asks for the
                // coin's cell of that year.
                const int y = set->getYearIndex(year);
                for (const int c : coinsOf(*set, year))
                    if (c >= 0 && uncollected(*set->existingCoin(c), y))
                        return false;
            }
    return true;
}

// Every additional coin the coin set has for the year is checked.
QVector<qint16> allCoinsOfYear(const coinset& set, int year) { return set.additionalCoinsOfYear(year); }

// The coin of one year tab: the later coin with its number, or the plain or special one.
auto coinsOfYearTab(bool special, int laterNumber) {
    // This yields a single index: the later coin with that number, or otherwise the special or
    // plain coin. A negative index, for a year tab the set lacks, is skipped by allCollected.
    return [=](const coinset& set, int year) -> QVector<qint16> {
        return {laterNumber > 0 ? set.additionalCoinIndexForLaterCoin(year, laterNumber)
                                : set.additionalCoinIndexSpecial(year, special)};
    };
}

// In Profi mode a coin is missing when its cell for that year index is not part of the collection.
bool missingInProfi(const coin& c, int y) { return !c.isAdditionalCoinPartOfCollection(y); }

} // namespace

// Adds up each visible country's own count of missing variants.
qint32 Data::getMissingVariants() const {
    qint32 total = 0;
    for (const ::countryCoinSet* country : visibleCountries())
        total += country->getMissingVariants();
    return total;
}

qint32 Data::getVariantsToOffer(int min) const {
    qint32 total = 0;
    for (const ::countryCoinSet* country : visibleCountries())
        total += country->getVariantsToOffer(min);
    return total;
}

bool Data::anyAdditionalCoinVisible() const {
    // In Standard mode a coin counts when it is visible at all, without looking at its cells.
    return anyAdditionalCoin(visibleCountries(), [](const coinset&, const coin& c) { return c.isVisibleAtAll(); });
}

bool Data::anyAdditionalCoinVisibleProf() const {
    return anyAdditionalCoin(visibleCountries(), [](const coinset& set, const coin& c) {
        // In Profi mode a coin counts when any of its year and mint cells is visible.
        return anyVariantOf(set, c, [](const coin& v, int y, int s) { return v.isVisible(y, s); });
    });
}

bool Data::anyAdditionalCoinMissing() const {
    // In Standard mode a coin with a count of zero is missing.
    return anyAdditionalCoin(visibleCountries(), [](const coinset&, const coin& c) { return c.number() == 0; });
}

bool Data::anyAdditionalCoinMissingProf() const {
    return anyAdditionalCoin(visibleCountries(), [](const coinset& set, const coin& c) {
        return anyVariantOf(set, c, [](const coin& v, int y, int s) { return v.missing(y, s); });
    });
}

bool Data::anyAdditionalCoinToOffer(int min) const {
    // A coin is to offer when its count is greater than `min`, the number of copies kept.
    return anyAdditionalCoin(visibleCountries(), [min](const coinset&, const coin& c) { return c.number() > min; });
}

bool Data::anyAdditionalCoinToOfferProf(int min) const {
    return anyAdditionalCoin(visibleCountries(), [min](const coinset& set, const coin& c) {
        // Unlike anyVariantOf, this walk includes the unknown cell, so copies whose variant is
        // unknown can be offered too.
        return anyCellWithUnknown(set.numberOfYears(), set.numberOfStampPlaces(),
                                  [&c, min](int y, int s) { return c.offered(y, s, min); });
    });
}

bool Data::anySpecialAdditionalCoin(int year) const {
    return anyAdditionalCoin(visibleCountries(), [year](const coinset& set, const coin& c) {
        // A special coin counts only when it is visible in the coin set's index for that year.
        return c.special() && c.isVisibleAdditionalCoin(set.getYearIndex(year));
    });
}

bool Data::anyAdditionalCoinForYear(int year, bool second) const {
    // Hidden countries are collected too, by walking every storage slot and skipping empty ones.
    Countries all;
    for (int i = 0; i < getNumberOfCountries(); ++i)
        if (const ::countryCoinSet* country = existingCountry(i))
            all.push_back(country);
    return anyAdditionalCoin(all, [year, second](const coinset& set, const coin& c) {
        // `second` picks the second commemorative coin of a year or the other one.
        return c.secondCommemorative() == second && c.isVisibleAdditionalCoin(set.getYearIndex(year));
    });
}

QVector<int> Data::laterCoinNumbers(int year) const {
    QVector<int> numbers;
    // The `existingCountry(i) &&` in the loop condition ends the inner loop at once for an empty
    // country slot.
    for (int i = 0; i < getNumberOfCountries(); ++i)
        for (int k = 0; existingCountry(i) && k < existingCountry(i)->getNumberOfCoinSets(); ++k)
            if (const coinset* set = existingCountry(i)->existingCoinset(k))
                numbers += set->laterCoinNumbers(year);
    // Sorting and then erasing adjacent duplicates makes each number appear once, for example {3,
    // 2, 3} becomes {2, 3}.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// In Profi mode a coin that exists, as far as the user shows it, only in collectors' sets need not be collected.
bool Data::isExcused(const coin& c) const { return m_professional && !c.isVisibleAnyNotSetOnly() && !m_displaySetOnly; }

bool Data::missingInStandardMode(const coin& c) const {
    // In Standard mode a coin is missing when it is not part of the collection, unless isExcused
    // lets it off.
    return !c.isAdditionalCoinPartOfCollectionStandardMode() && !isExcused(c);
}

bool Data::allAdditionalCoinsExistInCollectionStandardMode() const {
    // The range runs from 2004 to the stored end year; an end year below 2004 leaves the loop
    // empty, so the answer is true.
    return allCollected(visibleCountries(), kAdditionalCoinsStart, m_additionalCoinsEnd, allCoinsOfYear,
                        [this](const coin& c, int) { return missingInStandardMode(c); });
}

bool Data::allAdditionalCoinsExistInCollection() const {
    // Standard mode answers through its own method, so both entry points share one test.
    if (!m_professional)
        return allAdditionalCoinsExistInCollectionStandardMode();
    return allCollected(visibleCountries(), kAdditionalCoinsStart, m_additionalCoinsEnd, allCoinsOfYear, missingInProfi);
}

bool Data::allAdditionalCoinsExistInCollectionForYearSpecial(int year, bool special, int laterNumber) const {
    if (!m_professional)
        return allAdditionalCoinsExistInCollectionStandardModeForYearSpecial(year, special, laterNumber);
    // The year range is just the one tab's year.
    return allCollected(visibleCountries(), year, year, coinsOfYearTab(special, laterNumber), missingInProfi);
}

bool Data::allAdditionalCoinsExistInCollectionStandardModeForYearSpecial(int year, bool special, int laterNumber) const {
    return allCollected(visibleCountries(), year, year, coinsOfYearTab(special, laterNumber),
                        [this](const coin& c, int) { return missingInStandardMode(c); });
}
