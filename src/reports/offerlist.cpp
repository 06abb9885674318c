/*
 * Provides the offer list's decisions for the CoinList report: which sets, variants, countries and
 * additional coins are listed, and what each cell shows. The minimum is 1 with the restriction and
 * 0 without. Standard mode tests the coin's total number and overall visibility. Profi mode tests
 * the variant at year y and stamping place s through the Prof methods of coin and set. Cells show
 * the surplus over the minimum or "X"; a coin that does not exist shows "---" in text and "--" in
 * HTML.
 */
#include "reports/offerlist.h"

#include "core/language.h"
#include "model/cells.h"
#include "model/data.h"
#include "reports/coinsetlists.h"
#include "reports/htmltable.h"
#include "reports/reporttext.h"

OfferList::OfferList(const ReportRun& run, bool restriction, bool displayNumber)
    : CoinList(run, 3), m_min(restriction ? 1 : 0), m_displayNumber(displayNumber) {}

QString OfferList::textTitle() const { return translate(QStringLiteral("OFFER")); }

QString OfferList::htmlTitle() const { return escapeHtml(translate(QStringLiteral("OFFER_HTML"))); }

bool OfferList::coinsetListed(const coinset& set) const { return set.anyCoinToOffer(m_min); }

bool OfferList::variantListed(const coinset& set, int y, int s) const { return set.anyCoinToOfferProf(y, s, m_min); }

bool OfferList::offered(const coin& each, int y, int s) const {
    // With the restriction, a coin held once is not offered and a coin held twice is; without it,
    // a single copy is enough.
    if (!m_run.profi())
        return each.isVisibleAtAll() && each.number() > m_min;
    return each.offered(y, s, m_min);
}

// A coin (Standard mode) or variant (Profi mode) the catalogue does not have. The unknown cell of Profi mode
// holds copies of whatever variant, so its row never marks a coin so.
bool OfferList::notIssued(const coin& each, int y, int s) const {
    if (!m_run.profi())
        return !each.existsAtAll();
    return !isUnknownCell(y, s) && !each.exists(y, s);
}

QString OfferList::additionalCell(qint32 copies) const {
    // With the restriction, 3 copies show "2", the copies beyond the one kept; without
    // displayNumber every offered cell shows only "X".
    return m_displayNumber ? plainNumber(copies - m_min) : QStringLiteral("X");
}

// A visible coin or variant shows what is offered; one that is not visible shows "---" when it does not exist.
QString OfferList::textCell(const coin& each, int y, int s) const {
    const bool profi = m_run.profi();
    // The text cell checks visibility first, so a visible coin that is not offered gives an empty
    // cell and never "---".
    if (profi ? each.isVisible(y, s) : each.isVisibleAtAll())
        return offered(each, y, s) ? additionalCell(profi ? each.numbers(y, s) : each.number()) : QString();
    return notIssued(each, y, s) ? QStringLiteral("---") : QString();
}

QString OfferList::htmlCell(const coin& each, int y, int s) const {
    const bool profi = m_run.profi();
    // Unlike textCell, the HTML cell tests the offer first, so a coin or variant that is not
    // issued shows "--" whether it is visible or not.
    if (offered(each, y, s))
        return additionalCell(profi ? each.numbers(y, s) : each.number());
    return notIssued(each, y, s) ? QStringLiteral("--") : QString();
}

bool OfferList::additionalSection() const {
    // With the displayNoAdditionalcoins setting on, the additional section is left out even when
    // such coins are offered.
    if (m_run.data.displayNoAdditionalcoins())
        return false;
    return m_run.profi() ? m_run.data.anyAdditionalCoinToOfferProf(m_min) : m_run.data.anyAdditionalCoinToOffer(m_min);
}

bool OfferList::additionalVariantListed(const coin& each, int y, int s) const {
    // Set-only variants are listed only when the displaySetOnly setting is on.
    return each.offered(y, s, m_min) && (!each.setOnly(y, s) || m_run.data.displaySetOnly());
}

// An additional coin is tested by the visibility of its cell (0, 0) and its total number, the same
// way in both modes.
bool OfferList::additionalCoinListed(const coin& each) const { return each.isVisible(0, 0) && each.number() > m_min; }

bool OfferList::countryListed(countryCoinSet& country) const {
    const bool profi = m_run.profi();
    const bool additional = !m_run.data.displayNoAdditionalcoins();
    // The loop returns at the first set with regular or additional offers; missing sets are
    // skipped, and a country without sets is not listed.
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
        const coinset* set = country.existingCoinset(k);
        if (set && (profi ? set->anyCoinToOfferCountryProf(m_min) : set->anyCoinToOffer(m_min)))
            return true;
        if (set && additional &&
            (profi ? set->anyAdditionalCoinToOfferProf(m_min) : set->anyAdditionalCoinToOfferStandard(m_min)))
            return true;
    }
    return false;
}

QString OfferList::indexEntry(countryCoinSet& country) const {
    const QString name = countryName(country);
    // The anchor word "offer" and the country name must produce the same anchor as the one written
    // at the country's heading.
    return QStringLiteral("&nbsp;<A HREF=\"#") + countryAnchor(anchorWord(), name) + QStringLiteral("\">") +
           escapeHtml(name) + QStringLiteral("&nbsp;</A>");
}

QString OfferList::countryHeading(countryCoinSet& country) const {
    return QStringLiteral("&nbsp;") + escapeHtml(translate(QStringLiteral("OFFER_FROM"))) +
           QStringLiteral("&nbsp;<FONT SIZE=+3><B><I>") + escapeHtml(countryName(country)) +
           QStringLiteral("</I></B></FONT>&nbsp;") + escapeHtml(translate(QStringLiteral("OFFER_FROM_2"))) +
           QStringLiteral("&nbsp;");
}

bool OfferList::circulationListed(countryCoinSet& country) const {
    // Only regular variants are counted here; additional coins do not make the circulation part
    // appear.
    return country.getVariantsToOfferIgnoringAdditionalCoins(m_min) > 0;
}

bool OfferList::firstCoinsetAdditionalListed(const coinset& set) const {
    return m_run.profi() ? set.anyAdditionalCoinToOfferProf(m_min) : set.anyAdditionalCoinToOfferStandard(m_min);
}

QString OfferList::listHeading() const {
    QString heading = translate(QStringLiteral("OFFER"));
    // With the date option, the heading ends with " (", the AS_OF text, today's date and ")".
    if (m_run.date)
        heading += QStringLiteral(" (") + translate(QStringLiteral("AS_OF")) + QLatin1Char(' ') + reportDate() + QLatin1Char(')');
    return heading;
}

QString OfferList::standardLines(const coinset& set, bool setName, bool circulation, bool additional) const {
    return offerBBCodeStandard(m_run.data, set, m_min, setName, circulation, additional);
}

QString OfferList::profLines(const coinset& set, int y, bool setName, bool circulation, bool additional) const {
    return offerBBCodeProf(m_run.data, set, y, m_min, setName, circulation, additional);
}
