/*
 * Owns a country's coin sets as a vector of owning pointers. coinset(k) grows the vector and
 * creates a missing set on demand, while existingCoinset(k) only looks the set up and returns null
 * for a gap or an out-of-range index.
 */
#include "model/countrycoinset.h"

countryCoinSet::countryCoinSet(Data* owner) : m_owner(owner) { initialize(); }

countryCoinSet::~countryCoinSet() = default;

::coinset& countryCoinSet::coinset(int k) {
    // Growing the vector leaves null slots, which are filled only when asked for.
    if (k >= int(m_coinsets.size()))
        m_coinsets.resize(static_cast<size_t>(k) + 1);
    auto& slot = m_coinsets[static_cast<size_t>(k)];
    if (!slot)
        slot = std::make_unique<::coinset>(m_owner);
    return *slot;
}

const ::coinset* countryCoinSet::existingCoinset(int k) const {
    return (k >= 0 && k < int(m_coinsets.size())) ? m_coinsets[static_cast<size_t>(k)].get() : nullptr;
}

::coinset* countryCoinSet::existingCoinset(int k) {
    return (k >= 0 && k < int(m_coinsets.size())) ? m_coinsets[static_cast<size_t>(k)].get() : nullptr;
}

void countryCoinSet::initialize() {
    m_coinsets.clear();
    // After a reset the list holds one null slot, so getNumberOfCoinSets() is 1 before set 0
    // exists.
    m_coinsets.resize(1);
}

qint16 countryCoinSet::getMaxCoinsetIndex(int c) const {
    // The search runs downward and stops before set 0, so a coin found only in set 0, or nowhere,
    // gives 0.
    for (int k = getNumberOfCoinSets() - 1; k > 0; --k) {
        const ::coinset* set = existingCoinset(k);
        const ::coin* theCoin = set ? set->existingCoin(c) : nullptr;
        if (theCoin && theCoin->existsAtAll())
            return static_cast<qint16>(k);
    }
    return 0;
}
