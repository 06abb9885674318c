/*
 * Answers questions over the coins of one coin set: whether any coin is missing or can be offered,
 * how many variants are missing or can be offered, and which additional coins belong to a year.
 * Slots 0 to 7 are the regular coins and slots from 8 up to coinSlots() - 1 are the additional
 * ones. Every query walks an inclusive slot range through anyCoinOf or sumOverCoins, and absent
 * slots are skipped. The Standard queries read a coin's counter through number(). The Prof queries
 * test year and mint cells through coin::missing and coin::offered. The additional-coin lookups go
 * through highestAdditional, which searches from the top slot downward, so the highest matching
 * slot is the one reported.
 */
#include "model/cells.h"
#include "model/coinset.h"
#include "model/data.h"

#include <algorithm>

namespace {

// Slots 0 to kLastRegularCoin are the regular coins, and slots from kFirstAdditionalCoin up are
// additional coins.
constexpr int kLastRegularCoin = 7;
constexpr int kFirstAdditionalCoin = 8;

// Both bounds are inclusive, and the walk stops at the first existing coin that passes. An empty
// range, where from > to, or a range holding only absent slots gives false.
template <typename Test> bool anyCoinOf(const coinset& set, int from, int to, Test test) {
    for (int c = from; c <= to; ++c)
        if (const coin* theCoin = set.existingCoin(c); theCoin && test(*theCoin))
            return true;
    return false;
}

// Absent slots add nothing, so a set without coins totals 0.
template <typename Count> qint32 sumOverCoins(const coinset& set, int from, int to, Count count) {
    qint32 total = 0;
    for (int c = from; c <= to; ++c)
        if (const coin* theCoin = set.existingCoin(c))
            total += count(*theCoin);
    return total;
}

// With coinSlots() == 8 this is 7, and every range that starts at kFirstAdditionalCoin is then
// empty.
int lastCoin(const coinset& set) { return set.coinSlots() - 1; }

bool plainKind(const coin& c) { return !c.special() && !c.secondCommemorative(); }

// The highest additional coin that is visible in the year and of the wanted kind; -1 when none.
template <typename Kind> qint16 highestAdditional(const coinset& set, int year, Kind kind) {
    // isVisibleAdditionalCoin rejects any index below 1, so a year that yields such an index makes
    // the search return -1.
    const int y = set.getYearIndex(year);
    // The search runs downward, so when slots 9 and 11 both match, 11 is returned.
    for (int c = lastCoin(set); c >= kFirstAdditionalCoin; --c)
        if (const coin* theCoin = set.existingCoin(c); theCoin && kind(*theCoin) && theCoin->isVisibleAdditionalCoin(y))
            return static_cast<qint16>(c);
    return -1;
}

} // namespace

// When the owner hides additional coins, the "any missing" queries stop at the last regular slot.
int coinset::coinRangeEnd() const { return m_owner->displayNoAdditionalcoins() ? kLastRegularCoin : lastCoin(*this); }

// A coin counts as missing here when it is visible anywhere and its number() is 0.
bool coinset::anyCoinMissing() const {
    return anyCoinOf(*this, 0, coinRangeEnd(), [](const ::coin& c) { return c.isVisibleAtAll() && c.number() == 0; });
}

bool coinset::anyCoinMissingIgnoringAdditional() const {
    return anyCoinOf(*this, 0, kLastRegularCoin, [](const ::coin& c) { return c.isVisibleAtAll() && c.number() == 0; });
}

// Only the regular slots are searched. A coin qualifies when its number() is above min, so min = 1
// finds coins held at least twice.
bool coinset::anyCoinToOffer(int min) const {
    return anyCoinOf(*this, 0, kLastRegularCoin, [min](const ::coin& c) { return c.isVisibleAtAll() && c.number() > min; });
}

// This is one cell, year index y and mint s, tested on every coin up to coinRangeEnd().
bool coinset::anyCoinMissingProf(int y, int s) const {
    return anyCoinOf(*this, 0, coinRangeEnd(), [=](const ::coin& c) { return c.isVisibleAtAll() && c.missing(y, s); });
}

bool coinset::anyCoinMissingIgnoringAdditionalProf(int y, int s) const {
    return anyCoinOf(*this, 0, kLastRegularCoin, [=](const ::coin& c) { return c.isVisibleAtAll() && c.missing(y, s); });
}

bool coinset::anyCoinToOfferProf(int y, int s, int min) const {
    // No isVisibleAtAll check is made here, because coin::offered tests visibility itself.
    return anyCoinOf(*this, 0, kLastRegularCoin, [=](const ::coin& c) { return c.offered(y, s, min); });
}

bool coinset::anyCoinMissingCountryProf() const {
    // The set has a missing coin when some cell of the year-by-mint grid has one.
    return anyCell(numberOfYears(), numberOfStampPlaces(), [this](int y, int s) { return anyCoinMissingProf(y, s); });
}

bool coinset::anyCoinToOfferCountryProf(int min) const {
    // Offering walks the cells with anyCellWithUnknown, while missing uses anyCell. This matters
    // because coin::offered has its own branch for cell (0,0), and coin::missing always rejects
    // that cell.
    return anyCellWithUnknown(numberOfYears(), numberOfStampPlaces(),
                   [this, min](int y, int s) { return anyCoinToOfferProf(y, s, min); });
}

bool coinset::anyCoinMissingForYearAndStampingPlace(int y, int s) const {
    // Unlike anyCoinMissingProf, there is no isVisibleAtAll pre-check and no owner switch;
    // coin::missing already requires the cell itself to be visible.
    return anyCoinOf(*this, 0, kLastRegularCoin, [=](const ::coin& c) { return c.missing(y, s); });
}

bool coinset::coinMissingCountryProf(int c) const {
    // An absent slot gives false.
    const ::coin* theCoin = existingCoin(c);
    return theCoin && anyCell(numberOfYears(), numberOfStampPlaces(),
                              [theCoin](int y, int s) { return theCoin->missing(y, s); });
}

bool coinset::anyAdditionalCoinMissingStandard() const {
    return anyCoinOf(*this, kFirstAdditionalCoin, lastCoin(*this),
                     [](const ::coin& c) { return c.isVisibleAtAll() && c.number() == 0; });
}

bool coinset::anyAdditionalCoinToOfferStandard(int min) const {
    // Visibility is taken from the unknown cell (0,0) only, and not from isVisibleAtAll as in
    // anyAdditionalCoinMissingStandard.
    return anyCoinOf(*this, kFirstAdditionalCoin, lastCoin(*this),
                     [min](const ::coin& c) { return c.isVisible(0, 0) && c.number() > min; });
}

bool coinset::anyAdditionalCoinMissingProf() const {
    // Each additional coin is tested over its whole grid. A single missing cell of any additional
    // coin makes the result true.
    return anyCoinOf(*this, kFirstAdditionalCoin, lastCoin(*this), [this](const ::coin& c) {
        return anyCell(numberOfYears(), numberOfStampPlaces(), [&c](int y, int s) { return c.missing(y, s); });
    });
}

bool coinset::anyAdditionalCoinToOfferProf(int min) const {
    return anyCoinOf(*this, kFirstAdditionalCoin, lastCoin(*this), [this, min](const ::coin& c) {
        return anyCellWithUnknown(numberOfYears(), numberOfStampPlaces(),
                                  [&c, min](int y, int s) { return c.offered(y, s, min); });
    });
}

bool coinset::additionalCoinVisible(int year) const {
    // The predicate accepts every kind, so this is true when any additional coin is visible in the
    // year.
    return highestAdditional(*this, year, [](const ::coin&) { return true; }) >= 0;
}

bool coinset::additionalCoinVisibleForSecondCoin(int year) const { return additionalCoinIndexForSecondCoin(year) >= 0; }

// A second commemorative coin without the special mark counts as not special here.
bool coinset::additionalCoinVisibleSpecial(int year, bool special) const {
    return highestAdditional(*this, year, [special](const ::coin& c) { return c.special() == special; }) >= 0;
}

// Only coins that are neither special nor second commemorative are considered.
qint16 coinset::additionalCoinIndex(int year) const { return highestAdditional(*this, year, plainKind); }

qint16 coinset::additionalCoinIndexForSecondCoin(int year) const { return additionalCoinIndexForLaterCoin(year, 2); }

// A later coin is matched by its later number, so n = 2 finds the second coin of the year.
qint16 coinset::additionalCoinIndexForLaterCoin(int year, int n) const {
    return highestAdditional(*this, year, [n](const ::coin& c) { return c.laterNumber() == n; });
}

// This collects the later numbers (> 0) of the additional coins visible in the year. For example,
// coins numbered 3, 2, 3 give {2, 3}.
QVector<int> coinset::laterCoinNumbers(int year) const {
    QVector<int> numbers;
    const int y = getYearIndex(year);
    for (int c = kFirstAdditionalCoin; c <= lastCoin(*this); ++c)
        if (const ::coin* theCoin = existingCoin(c); theCoin && theCoin->laterNumber() > 0 && theCoin->isVisibleAdditionalCoin(y))
            numbers.append(theCoin->laterNumber());
    // std::unique removes only adjacent duplicates, so the list must be sorted first.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Each number came from a visible coin of this year, so the lookup for it finds at least that coin
// and never yields -1.
QVector<qint16> coinset::laterCoinsOfYear(int year) const {
    QVector<qint16> coins;
    for (const int n : laterCoinNumbers(year))
        coins.append(additionalCoinIndexForLaterCoin(year, n));
    return coins;
}

QVector<qint16> coinset::additionalCoinsOfYear(int year) const {
    // The order is the plain coin first, then the later coins by ascending number, then the
    // special coin. Lookups that found nothing (-1) are dropped at the end.
    QVector<qint16> coins = QVector<qint16>{additionalCoinIndex(year)} + laterCoinsOfYear(year);
    coins.append(additionalCoinIndexSpecial(year, true));
    coins.removeAll(qint16(-1));
    return coins;
}

// A second commemorative coin is excluded even when its special flag matches.
qint16 coinset::additionalCoinIndexSpecial(int year, bool special) const {
    return highestAdditional(*this, year,
                             [special](const ::coin& c) { return c.special() == special && !c.secondCommemorative(); });
}

// The plain and the special coin of the year of y; the second coin is not looked at.
bool coinset::anyAdditionalCoinVisible(int y, int s) const {
    // The year index is turned into the year number that the index lookups expect;
    // highestAdditional turns it back into an index.
    const int yearNumber = year(y).toInt();
    // A -1 from either lookup is skipped before existingCoin is dereferenced.
    for (const int c : {additionalCoinIndex(yearNumber), additionalCoinIndexSpecial(yearNumber, true)})
        if (c >= 0 && existingCoin(c)->isVisible(y, s))
            return true;
    return false;
}

bool coinset::anyAdditionalCoinMissingForYearAndStampingPlace(int y, int s) const {
    // additionalCoinsOfYear holds only slots that highestAdditional found as existing coins, with
    // -1 removed.
    for (const int c : additionalCoinsOfYear(year(y).toInt()))
        if (existingCoin(c)->missing(y, s))
            return true;
    return false;
}

bool coinset::anyCoinVisible(int y, int s) const {
    // Only regular coins are tested for the cell; additional coins are not.
    return anyCoinOf(*this, 0, kLastRegularCoin, [=](const ::coin& c) { return c.isVisible(y, s); });
}

bool coinset::anyCoinExists(int y, int s) const {
    return anyCoinOf(*this, 0, kLastRegularCoin, [=](const ::coin& c) { return c.exists(y, s); });
}

qint32 coinset::getMissingVariants() const {
    // The sum covers all slots, regular and additional. Each coin reports 0 or 1 in Standard mode,
    // or its count of missing cells in Profi mode.
    return sumOverCoins(*this, 0, lastCoin(*this), [](const ::coin& c) { return c.getMissingVariants(); });
}

qint32 coinset::getVariantsToOffer(int min) const {
    return sumOverCoins(*this, 0, lastCoin(*this), [min](const ::coin& c) { return c.getVariantsToOffer(min); });
}

qint32 coinset::getMissingVariantsIgnoringAdditionalCoins() const {
    // The sum stops at the last regular slot, whatever the owner's switch for additional coins
    // says.
    return sumOverCoins(*this, 0, kLastRegularCoin, [](const ::coin& c) { return c.getMissingVariants(); });
}

qint32 coinset::getVariantsToOfferIgnoringAdditionalCoins(int min) const {
    return sumOverCoins(*this, 0, kLastRegularCoin, [min](const ::coin& c) { return c.getVariantsToOffer(min); });
}
