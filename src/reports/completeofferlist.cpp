#include "reports/completeofferlist.h"

#include "core/language.h"
#include "model/cells.h"
#include "model/data.h"
#include "reports/reporttext.h"
#include "reports/reporttypes.h"

CompleteOfferList::CompleteOfferList(const ReportRun& run, bool displayNumber)
    : CoinList(run, 3), m_displayNumber(displayNumber) {}

void CompleteOfferList::write() {
    if (m_run.style == StyleText)
        writeText();
}

QString CompleteOfferList::textTitle() const { return translate(QStringLiteral("OFFER_COMPLETE")); }

bool CompleteOfferList::coinsetListed(const coinset& set) const { return set.anyCoinVisible(0, 0); }

// The row of the unknown cell shows only where some coin has copies of unknown year and stamping place.
bool CompleteOfferList::variantListed(const coinset& set, int y, int s) const {
    return isUnknownCell(y, s) ? set.anyCoinToOfferProf(0, 0, 0) : set.anyCoinVisible(y, s);
}

// The copies, never reduced by a minimum: the number or "X", and "0" or a blank without a copy.
QString CompleteOfferList::additionalCell(qint32 copies) const {
    if (copies > 0)
        return m_displayNumber ? plainNumber(copies) : QStringLiteral("X");
    return m_displayNumber ? QStringLiteral("0") : QStringLiteral(" ");
}

// A coin or variant that is not visible shows "..." when it exists and "---" when it does not. The unknown cell
// of Profi mode, like the coin of Standard mode, stands for the whole coin.
QString CompleteOfferList::textCell(const coin& each, int y, int s) const {
    const bool profi = m_run.profi();
    if (profi && !isUnknownCell(y, s)) {
        if (each.isVisible(y, s))
            return additionalCell(each.numbers(y, s));
        return each.exists(y, s) ? QStringLiteral("...") : QStringLiteral("---");
    }
    if (each.isVisibleAtAll())
        return additionalCell(profi ? each.numbers(0, 0) : each.number());
    return each.existsAtAll() ? QStringLiteral("...") : QStringLiteral("---");
}

bool CompleteOfferList::additionalSection() const {
    if (m_run.data.displayNoAdditionalcoins())
        return false;
    return m_run.profi() ? m_run.data.anyAdditionalCoinVisibleProf() : m_run.data.anyAdditionalCoinVisible();
}

bool CompleteOfferList::additionalVariantListed(const coin& each, int y, int s) const {
    return isUnknownCell(y, s) ? each.offered(0, 0, 0) : each.exists(y, s) && each.isVisible(y, s);
}

bool CompleteOfferList::additionalCoinListed(const coin& each) const { return each.isVisible(0, 0); }
