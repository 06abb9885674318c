/*
 * Accumulates counts and money totals of the visible catalogue for one chosen slice: everything, a
 * country, a coin slot, a year, or additional coins. Each calculate method starts with clear(),
 * which zeroes every total and fixes the last display index and whether Initial figures are
 * gathered. It then walks the coin sets and feeds their coins to countCoin, countVariants or
 * countYearOfCoin, and to addMoney. Only calculateForAll gathers Initial counts, and money is
 * summed only by calculateForAll and calculateValuesForCountry. Variants are counted only in Profi
 * mode, so the results depend on the mode at the time of the call.
 */
#include "stats/statistic.h"

#include "model/data.h"

#include <algorithm>

Statistic::Statistic(Data& data) : m_data(data) {}

void Statistic::clear(bool withInitial) {
    m_coins = m_variants = m_coinsInCollection = m_coinsInCollectionInitial = 0;
    m_variantsInCollection = m_variantsInCollectionInitial = 0;
    m_allInCollection = m_allInCollectionInitial = 0;
    m_nominalValue = m_nominalValueInitial = m_nominalValueSwap = 0;
    m_value = m_valueInitial = m_valueSwap = m_value2 = m_value2Initial = m_valueSwap2 = 0.0;
    // With no visible country this is -1, and every walk over the coin sets then does nothing.
    m_lastCountry = static_cast<qint16>(m_data.getNumberOfVisibleCountries() - 1);
    m_withInitial = withInitial;
}

template <typename Visit> void Statistic::forEachVisibleCoinset(Visit visit) {
    // The walk runs over display indexes 0 to m_lastCountry and skips missing countries and
    // missing coin sets.
    for (int d = 0; d <= m_lastCountry; ++d) {
        countryCoinSet* country = m_data.countryCoinSet(d);
        for (int k = 0; country && k < country->getNumberOfCoinSets(); ++k)
            if (coinset* set = country->existingCoinset(k))
                visit(*set);
    }
}

// The variant count over the year indexes fromYear..toYear and every mint, Profi mode only.
void Statistic::countVariants(const coin& theCoin, const coinset& set, int fromYear, int toYear) {
    if (!m_data.professional())
        return;
    // Variants count only their number here. Pieces are added by countCoin from the coin's total,
    // so they are not counted twice.
    for (int y = std::max(fromYear, 1); y <= toYear; ++y) // year index 0: the coin set lacks the year
        for (int s = 1; s <= set.numberOfStampPlaces(); ++s) {
            if (!theCoin.isVisible(y, s))
                continue;
            ++m_variants;
            if (theCoin.numbers(y, s) > 0)
                ++m_variantsInCollection;
            if (m_withInitial && theCoin.numbersInitial(y, s) > 0)
                ++m_variantsInCollectionInitial;
        }
}

// Only visible coins count, and only their copies.
void Statistic::countCoin(const coin& theCoin) {
    if (!theCoin.isVisibleAtAll())
        return;
    // Each visible coin counts once, and its pieces are its total copies. The Initial figures come
    // from the coin's Initial copies and only while m_withInitial is set.
    ++m_coins;
    if (const qint32 number = theCoin.number(); number > 0) {
        ++m_coinsInCollection;
        m_allInCollection += number;
    }
    if (!m_withInitial)
        return;
    if (const qint32 number = theCoin.numberInitial(); number > 0) {
        ++m_coinsInCollectionInitial;
        m_allInCollectionInitial += number;
    }
}

// The variants of one year index with their copies, Profi mode only.
void Statistic::countYearOfCoin(const coin& theCoin, const coinset& set, int y) {
    // A year index of 0 or less, which is a year the coin set lacks, counts nothing.
    if (!m_data.professional() || y <= 0)
        return;
    for (int s = 1; s <= set.numberOfStampPlaces(); ++s) {
        if (!theCoin.isVisible(y, s))
            continue;
        ++m_variants;
        if (const qint16 copies = theCoin.numbers(y, s); copies > 0) {
            ++m_variantsInCollection;
            // Unlike countVariants, this adds the variant's copies to the pieces, so a year's
            // pieces are only that year's copies.
            m_allInCollection += copies;
        }
    }
}

void Statistic::addMoney(const coin& theCoin) {
    if (!theCoin.isVisibleAtAll())
        return;
    // Current, Initial and swap amounts are summed for the nominal value (cents) and for both
    // collector values, whatever m_withInitial says.
    m_nominalValue += theCoin.nominalCollection();
    m_nominalValueInitial += theCoin.nominalCollectionInitial();
    m_nominalValueSwap += theCoin.nominalCollectionSwap();
    m_value += theCoin.valueCollection();
    m_valueInitial += theCoin.valueCollectionInitial();
    m_valueSwap += theCoin.valueCollectionSwap();
    m_value2 += theCoin.valueCollection2();
    m_value2Initial += theCoin.valueCollection2Initial();
    m_valueSwap2 += theCoin.valueCollectionSwap2();
}

// The variants of the coins' year and the coins themselves.
void Statistic::countAdditionalCoins(const coinset& set, int year, const QVector<qint16>& coins) {
    // The variants are counted only for this one year index, while countCoin still counts each
    // coin once with its total copies.
    const int y = set.getYearIndex(year);
    for (const qint16 c : coins) {
        // Each index in the list must name an existing coin, because it is dereferenced without a
        // check.
        countVariants(*set.existingCoin(c), set, y, y);
        countCoin(*set.existingCoin(c));
    }
}

// Per coin set and year, every additional coin of the year.
void Statistic::countAdditionalCoinsOfYears(int fromYear, int toYear) {
    forEachVisibleCoinset([&](coinset& set) {
        // The year range is inclusive, and each coin set is asked for its additional coins year by
        // year.
        for (int year = fromYear; year <= toYear; ++year)
            countAdditionalCoins(set, year, set.additionalCoinsOfYear(year));
    });
}

void Statistic::calculateForAll() {
    clear(true);
    forEachVisibleCoinset([&](coinset& set) {
        // Slots 0 to 7 are the regular coins. Additional coins are counted after all regular ones,
        // and only over the configured year range.
        for (int c = 0; c < 8; ++c) {
            const coin* regular = set.existingCoin(c);
            if (!regular || !regular->isVisibleAtAll())
                continue;
            countVariants(*regular, set, 1, set.numberOfYears());
            countCoin(*regular);
        }
    });
    if (!m_data.displayNoAdditionalcoins())
        countAdditionalCoinsOfYears(m_data.additionalCoinsStart(), m_data.additionalCoinsEnd());
    // Money is summed in a separate walk over the same coin sets.
    forEachVisibleCoinset([&](coinset& set) { addMoneyOfCoinset(set); });
}

// The money of the coin set's regular coins and, unless the user switched them off, its additional coins.
void Statistic::addMoneyOfCoinset(const coinset& set) {
    // For example, 3 additional 2-euro coins make slots 0 to 10.
    const int last = m_data.displayNoAdditionalcoins() ? 7 : 7 + set.getNumberOfAdditional2Euros();
    for (int c = 0; c <= last; ++c)
        if (const coin* each = set.existingCoin(c))
            addMoney(*each);
}

// Only money is summed, for the country at this display index. All counts stay zero.
void Statistic::calculateValuesForCountry(qint16 country) {
    clear(false);
    const ::countryCoinSet* theCountry = m_data.countryCoinSet(country);
    for (int k = 0; theCountry && k < theCountry->getNumberOfCoinSets(); ++k)
        if (const coinset* set = theCountry->existingCoinset(k))
            addMoneyOfCoinset(*set);
}

void Statistic::calculateForCountry(qint16 country) {
    clear(false);
    ::countryCoinSet* theCountry = m_data.countryCoinSet(country);
    for (int k = 0; theCountry && k < theCountry->getNumberOfCoinSets(); ++k) {
        const coinset* set = theCountry->existingCoinset(k);
        if (!set)
            continue;
        const int last = m_data.displayNoAdditionalcoins() ? 7 : 7 + set->getNumberOfAdditional2Euros();
        for (int c = 0; c <= last; ++c) {
            const coin* each = set->existingCoin(c);
            // Additional slots skip the visibility test here, but countCoin still leaves out
            // invisible coins, and countVariants tests each variant.
            if (!each || (c < 8 && !each->isVisibleAtAll()))
                continue;
            countVariants(*each, *set, 1, set->numberOfYears());
            countCoin(*each);
        }
    }
}

void Statistic::calculateForCoin(qint16 coinIndex) {
    clear(false);
    forEachVisibleCoinset([&](coinset& set) {
        // The same slot is counted in every visible coin set. An index that a coin set lacks
        // counts nothing there.
        const coin* each = set.existingCoin(coinIndex);
        if (!each || !each->isVisibleAtAll())
            return;
        countVariants(*each, set, 1, set.numberOfYears());
        countCoin(*each);
    });
}

void Statistic::calculateForYear(qint16 year) {
    clear(false);
    forEachVisibleCoinset([&](coinset& set) {
        // The year is turned into each coin set's own year index. The regular coins and, unless
        // switched off, that year's additional coins are counted for it.
        const int y = set.getYearIndex(year);
        for (int c = 0; c < 8; ++c)
            if (const coin* regular = set.existingCoin(c); regular && regular->isVisibleAtAll())
                countYearOfCoin(*regular, set, y);
        if (m_data.displayNoAdditionalcoins())
            return;
        for (const qint16 c : set.additionalCoinsOfYear(year))
            countYearOfCoin(*set.existingCoin(c), set, y);
    });
}

void Statistic::calculateForAdditionalCoins() {
    calculateForAdditionalCoinsOfYears(m_data.additionalCoinsStart(), m_data.additionalCoinsEnd());
}

void Statistic::calculateForAdditionalCoinsOfYears(qint16 fromYear, qint16 toYear) {
    clear(false);
    countAdditionalCoinsOfYears(fromYear, toYear);
}

void Statistic::calculateForAdditionalCoinsForYear(qint16 year) {
    clear(false);
    forEachVisibleCoinset([&](coinset& set) {
        QVector<qint16> coins = set.laterCoinsOfYear(year);
        // The year's plain additional coin comes first, followed by the later coins of that year.
        if (const qint16 plain = set.additionalCoinIndex(year); plain >= 0)
            coins.prepend(plain);
        countAdditionalCoins(set, year, coins);
    });
}

void Statistic::calculateForAdditionalCoinsForYearSpecial(qint16 year, bool special) {
    clear(false);
    forEachVisibleCoinset([&](coinset& set) {
        const qint16 c = set.additionalCoinIndexSpecial(year, special);
        // Only the coin whose special flag equals the requested one is counted.
        if (c >= 0 && set.existingCoin(c)->special() == special)
            countAdditionalCoins(set, year, {c});
    });
}
