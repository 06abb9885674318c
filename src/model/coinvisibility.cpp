#include "model/cells.h"
#include "model/coin.h"
#include "model/data.h"

bool coin::isNominalHidden() const {
    if (!isNominal(m_nominal) || isCommemorativeCoin())
        return false;
    return m_owner->hideNominalSlot(nominalSlot());
}

// Standard mode looks at the unknown cell only, which stands for the whole coin; its real variants merely
// have to exist. Profi mode always shows the unknown cell, so that its copies are never lost from the totals.
bool coin::isVisible(int y, int s) const {
    const bool unknownCell = y == 0 && s == 0;
    const bool hiddenByMark = m_owner->hideAdditional() && hide(y, s);
    if (!m_owner->professional())
        return unknownCell ? !isNominalHidden() && !hiddenByMark : exists(y, s);
    if (unknownCell)
        return true;
    if (!exists(y, s) || isNominalHidden() || hiddenByMark || (unlisted(y, s) && numbers(y, s) == 0))
        return false;
    return !setOnly(y, s) || m_owner->displaySetOnly();
}

bool coin::isVisibleAtAll() const {
    if (!m_owner->professional())
        return isVisible(0, 0);
    return anyCell(m_numberOfYears, m_numberOfStampPlaces, [this](int y, int s) { return isVisible(y, s); });
}

// y is a year index; 0 (a year the coin set does not have) is never visible.
bool coin::isVisibleAdditionalCoin(int y) const {
    if (y < 1)
        return false;
    const bool professional = m_owner->professional();
    if (!professional && !isVisible(0, 0))
        return false;
    return anyStampPlace(m_numberOfStampPlaces, [&](int s) { return professional ? isVisible(y, s) : exists(y, s); });
}

bool coin::isVisibleAnyNotSetOnly() const {
    return anyCell(m_numberOfYears, m_numberOfStampPlaces,
                   [this](int y, int s) { return isVisible(y, s) && !setOnly(y, s); });
}

bool coin::missing(int y, int s) const {
    return !isUnknownCell(y, s) && isVisible(y, s) && numbers(y, s) == 0 && numbers(0, 0) == 0;
}

bool coin::offered(int y, int s, int min) const {
    return (isUnknownCell(y, s) ? isVisibleAtAll() : isVisible(y, s)) && numbers(y, s) > min;
}

qint32 coin::getMissingVariants() const {
    if (!m_owner->professional())
        return isVisible(0, 0) && number() == 0 ? 1 : 0;
    return sumOverCells(m_numberOfYears, m_numberOfStampPlaces, [this](int y, int s) { return missing(y, s) ? 1 : 0; });
}

// Profi mode counts the unknown cell as one entry to offer beside the variants.
qint32 coin::getVariantsToOffer(int min) const {
    if (!m_owner->professional())
        return number() > min ? 1 : 0;
    return sumOverCellsWithUnknown(m_numberOfYears, m_numberOfStampPlaces,
                                   [&](int y, int s) { return offered(y, s, min) ? 1 : 0; });
}

bool coin::isAdditionalCoinSetOnly(int y) const {
    return !anyStampPlace(m_numberOfStampPlaces, [&](int s) { return isVisible(y, s) && !setOnly(y, s); });
}

bool coin::isAdditionalCoinPartOfCollection(int y) const {
    return !anyStampPlace(m_numberOfStampPlaces, [&](int s) { return missing(y, s); });
}
