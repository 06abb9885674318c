/*
 * Computes a coin's counts, face values and collector values from its per-cell vectors. The
 * helpers take member-function pointers, so one sum serves both current and initial counts and
 * values. visibleCount and visibleValue always include the unknown cell and skip hidden real
 * variants, while spareCopies leaves the unknown cell out. Each total branches on the owner's
 * professional flag: Profi mode weights each cell by its own value, Standard mode multiplies
 * counts by the nominal.
 */
#include "core/language.h"
#include "model/cells.h"
#include "model/coin.h"
#include "model/data.h"

#include <QLocale>
#include <algorithm>
#include <limits>

namespace {

using CountOf = qint16 (coin::*)(int, int) const;
using ValueOf = double (coin::*)(int, int) const;

// The cap plusNumbers applies to a single cell.
constexpr int kMostCopies = 999;

// The unknown cell's count plus the counts of the visible real variants.
qint32 visibleCount(const coin& c, CountOf count) {
    // Example: 2 in the unknown cell, 3 in a visible variant and 5 in a hidden one give 5.
    return (c.*count)(0, 0) + sumOverCells(c.numberOfYears(), c.numberOfStampPlaces(), [&](int y, int s) {
               return c.isVisible(y, s) ? qint32((c.*count)(y, s)) : 0;
           });
}

// Profi mode: value times count in the unknown cell and the visible real variants.
double visibleValue(const coin& c, ValueOf value, CountOf count) {
    return (c.*value)(0, 0) * (c.*count)(0, 0) +
           sumOverCells(c.numberOfYears(), c.numberOfStampPlaces(), [&](int y, int s) {
               return c.isVisible(y, s) ? (c.*value)(y, s) * (c.*count)(y, s) : 0.0;
           });
}

// Profi mode: the copies beyond the first of each visible real variant, each weighted by `weight`.
template <typename Weight> auto spareCopies(const coin& c, Weight weight) {
    return sumOverCells(c.numberOfYears(), c.numberOfStampPlaces(), [&](int y, int s) {
        const int n = c.numbers(y, s);
        // A variant with 3 copies adds 2 weights, one with 0 or 1 adds nothing; the zero takes the
        // weight's own type, so the sum stays qint32 or double.
        return c.isVisible(y, s) && n > 1 ? (n - 1) * weight(y, s) : decltype(weight(y, s)){};
    });
}

} // namespace

qint32 coin::number() const { return visibleCount(*this, &coin::numbers); }

qint32 coin::numberInitial() const { return visibleCount(*this, &coin::numbersInitial); }

void coin::plusNumbers(int y, int s, int step) {
    // The sum is formed in int before the cap, so 998 plus 5 stores 999.
    setNumbers(y, s, static_cast<qint16>(std::min(numbers(y, s) + step, kMostCopies)));
}

void coin::minusNumbers(int y, int s, int step) {
    setNumbers(y, s, static_cast<qint16>(std::max(numbers(y, s) - step, 0)));
}

// A gathered total beyond the 16-bit cell stays at the cell's largest value instead of wrapping round.
void coin::reset() {
    // Taken before any cell is zeroed, since number() reads the cells; the unknown cell's own
    // count is part of it.
    const qint32 total = std::min<qint32>(number(), std::numeric_limits<qint16>::max());
    setNumbers(0, 0, static_cast<qint16>(total));
    // Only cells marked existing are cleared.
    for (int y = 1; y <= m_numberOfYears; ++y)
        for (int s = 1; s <= m_numberOfStampPlaces; ++s)
            if (exists(y, s))
                setNumbers(y, s, 0);
}

bool coin::editedInThisSession(int y, int s) const {
    // A changed value2 counts as an edit only while the value-2 columns are shown.
    return numbers(y, s) != numbersInitial(y, s) || value(y, s) != valueInitial(y, s) ||
           (value2(y, s) != value2Initial(y, s) && !m_owner->hideValue2Columns());
}

qint32 coin::nominalCollection() const { return number() * m_nominal; }

qint32 coin::nominalCollectionInitial() const { return numberInitial() * m_nominal; }

qint32 coin::nominalCollectionSwap() const {
    // Standard mode keeps one copy of the whole coin, so 4 copies of 200 give 600; Profi mode
    // keeps one per visible variant and ignores the unknown cell.
    if (!m_owner->professional())
        return std::max(0, number() - 1) * m_nominal;
    return spareCopies(*this, [this](int, int) { return qint32(m_nominal); });
}

double coin::valueCollection() const {
    // Standard mode uses the count times the nominal in cents.
    return m_owner->professional() ? visibleValue(*this, &coin::value, &coin::numbers) : double(number()) * m_nominal;
}

double coin::valueCollection2() const {
    return m_owner->professional() ? visibleValue(*this, &coin::value2, &coin::numbers) : double(number()) * m_nominal;
}

double coin::valueCollectionInitial() const {
    return m_owner->professional() ? visibleValue(*this, &coin::valueInitial, &coin::numbersInitial)
                                   : double(numberInitial()) * m_nominal;
}

double coin::valueCollection2Initial() const {
    return m_owner->professional() ? visibleValue(*this, &coin::value2Initial, &coin::numbersInitial)
                                   : double(numberInitial()) * m_nominal;
}

double coin::valueCollectionSwap() const {
    // With no copies, number() - 1 is negative and max holds the result at 0.
    if (!m_owner->professional())
        return std::max(0.0, double(number() - 1) * m_nominal);
    return spareCopies(*this, [this](int y, int s) { return value(y, s); });
}

double coin::valueCollectionSwap2() const {
    // Standard mode has a single value, so both swap values agree.
    if (!m_owner->professional())
        return valueCollectionSwap();
    return spareCopies(*this, [this](int y, int s) { return value2(y, s); });
}

QString coin::sortableName() const {
    // The nominal in cents becomes euros with two decimals in the current locale: 200 gives 2.00
    // where the locale uses a point.
    QString name = QLocale().toString(m_nominal / 100.0, 'f', 2) + QStringLiteral(" Euro");
    if (isCommemorativeCoin()) {
        // The special mark wins over the later mark; a commemorative that is neither gets no mark.
        const QString mark = m_special               ? QStringLiteral("*")
                             : m_secondCommemorative ? laterCoinMark()
                                                     : QString();
        name += QStringLiteral(" (") + translate(QStringLiteral("CC")) + mark + QLatin1Char(')');
    }
    return name;
}
