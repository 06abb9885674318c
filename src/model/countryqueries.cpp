/*
 * Answers the country-wide questions by folding the per-coin-set queries: anyCoinsetOf stops at
 * the first set that passes, and sumOverCoinsets adds over all sets. Both skip sets that were
 * never created. getCatalognumber returns the stored catalogue number of a 2-euro or additional
 * coin, or builds one from the country code, the year text and the coin kind.
 */
#include "model/countrycoinset.h"
#include "model/data.h"

namespace {

// Sets that were never created are skipped, so a country without sets gives false.
template <typename Test> bool anyCoinsetOf(const countryCoinSet& country, Test test) {
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k)
        if (const coinset* set = country.existingCoinset(k); set && test(*set))
            return true;
    return false;
}

// Sets that were never created add nothing, so a country without sets totals 0.
template <typename Count> qint32 sumOverCoinsets(const countryCoinSet& country, Count count) {
    qint32 total = 0;
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k)
        if (const coinset* set = country.existingCoinset(k))
            total += count(*set);
    return total;
}

// Slot 7 is the regular 2-euro coin, and the slots above it are additional coins.
constexpr int kTwoEuro = 7;

} // namespace

// Without a catalogue number the number is country code, year and 1 for the regular 2-euro coin or 2 for a
// commemorative coin (DE-07 1, DE-07 2). Where a year has a special and an ordinary commemorative coin, .1 and
// .2 tell them apart; 2009 numbered them the other way round.
QString countryCoinSet::getCatalognumber(int k, int c, int y) const {
    // Only the 2-euro and additional slots get a number, and year index 0 never does.
    if (c < kTwoEuro || y == 0)
        return QString();
    const ::coinset* set = existingCoinset(k);
    const ::coin* theCoin = set ? set->existingCoin(c) : nullptr;
    if (!theCoin)
        return QString();
    if (const QString stored = theCoin->catalogNumber(y); !stored.isEmpty())
        return stored;
    const QString yearText = set->year(y);
    // The number takes the last two characters of the year text. Slot 7 gets 1 and every
    // additional slot gets 2.
    QString number = m_countryCode + QLatin1Char('-') + yearText.right(2) + QLatin1Char(' ') +
                     (c == kTwoEuro ? QLatin1Char('1') : QLatin1Char('2'));
    const int yearNumber = yearText.toInt();
    // The suffix is added only for an additional coin, and only when both a special and a
    // non-special additional coin are visible in that year.
    if (c > kTwoEuro && set->additionalCoinVisibleSpecial(yearNumber, true) &&
        set->additionalCoinVisibleSpecial(yearNumber, false)) {
        const bool firstForSpecial = yearNumber == 2009;
        // In other years the special coin gets ".2" and the other ".1". In the year that
        // firstForSpecial marks, this is reversed.
        number += theCoin->special() == firstForSpecial ? QStringLiteral(".1") : QStringLiteral(".2");
    }
    return number;
}

bool countryCoinSet::anyCoinMissing() const {
    return anyCoinsetOf(*this, [](const ::coinset& set) { return set.anyCoinMissing(); });
}

bool countryCoinSet::anyCoinMissingStandard() const {
    return anyCoinsetOf(*this, [](const ::coinset& set) { return set.anyCoinMissingStandard(); });
}

bool countryCoinSet::anyCoinMissingCountryProf() const {
    return anyCoinsetOf(*this, [](const ::coinset& set) { return set.anyCoinMissingCountryProf(); });
}

bool countryCoinSet::coinMissingCountryProf(int c) const {
    return anyCoinsetOf(*this, [c](const ::coinset& set) {
        const ::coin* theCoin = set.existingCoin(c);
        // A coin that is not visible anywhere in a set is not counted as missing there.
        return theCoin && theCoin->isVisibleAtAll() && set.coinMissingCountryProf(c);
    });
}

// Coin set 0 holds the additional coins; the year index y is read in its year list.
bool countryCoinSet::anyCoinMissingForYearAndStampingPlace(int k, int y, int s) const {
    const ::coinset* set = existingCoinset(k);
    // The regular coins of set k are checked first, and the additional coins of set 0 only when
    // those find nothing.
    if (set && set->anyCoinMissingForYearAndStampingPlace(y, s))
        return true;
    const ::coinset* first = existingCoinset(0);
    // The additional coins are checked only when the owner displays them.
    return !m_owner->displayNoAdditionalcoins() && first && first->anyAdditionalCoinMissingForYearAndStampingPlace(y, s);
}

qint32 countryCoinSet::getMissingVariants() const {
    // Each set adds its own missing count, regular and additional slots alike.
    return sumOverCoinsets(*this, [](const ::coinset& set) { return set.getMissingVariants(); });
}

qint32 countryCoinSet::getVariantsToOffer(int min) const {
    return sumOverCoinsets(*this, [min](const ::coinset& set) { return set.getVariantsToOffer(min); });
}

qint32 countryCoinSet::getMissingVariantsIgnoringAdditionalCoins() const {
    // Additional slots are left out of every set's count.
    return sumOverCoinsets(*this, [](const ::coinset& set) { return set.getMissingVariantsIgnoringAdditionalCoins(); });
}

qint32 countryCoinSet::getVariantsToOfferIgnoringAdditionalCoins(int min) const {
    return sumOverCoinsets(*this,
                           [min](const ::coinset& set) { return set.getVariantsToOfferIgnoringAdditionalCoins(min); });
}
