/*
 * Supplies the search-list specifics to CoinList through overrides: which coin sets, variants,
 * countries and additional coins are listed, and what each cell, title and heading reads. Every
 * choice depends on whether an entry has no copy. m_run.profi() switches between per-variant
 * checks, addressed by y and s, and per-coin checks in Standard mode. The text, HTML and BBCode
 * titles share countText, and the index entries and headings share each country's missing-variant
 * count, so every style shows the same numbers.
 */
#include "reports/searchlist.h"

#include "core/language.h"
#include "model/data.h"
#include "reports/coinsetlists.h"
#include "reports/htmltable.h"
#include "reports/reporttext.h"
#include "stats/numbertexts.h"

#include <QLocale>

SearchList::SearchList(const ReportRun& run) : CoinList(run, 2) {}

QString SearchList::countText() const {
    // The number is the data's missing-variant count in both modes; only the unit word after it
    // changes.
    const QString number = ::countText(m_run.data.getMissingVariants(), QLocale());
    if (m_run.profi())
        return number + QLatin1Char(' ') + translate(QStringLiteral("VARIANTS"));
    // Standard mode picks the singular by comparing the formatted text with "1": a count of 1
    // reads "1" plus the translated COIN, while 0 or 2 get COINS.
    return number + QLatin1Char(' ') + translate(number == QStringLiteral("1") ? QStringLiteral("COIN") : QStringLiteral("COINS"));
}

QString SearchList::textTitle() const {
    return translate(QStringLiteral("SEARCH")) + QStringLiteral(" (") + countText() + QLatin1Char(')');
}

QString SearchList::htmlTitle() const {
    // The whole composed title is escaped, count included, while textTitle leaves it as it is.
    return escapeHtml(translate(QStringLiteral("SEARCH_HTML")) + QStringLiteral(" (") + countText() + QLatin1Char(')'));
}

// Additional coins are left out of this test; additionalSection and additionalCoinListed handle
// them separately.
bool SearchList::coinsetListed(const coinset& set) const { return set.anyCoinMissingIgnoringAdditional(); }

bool SearchList::variantListed(const coinset& set, int y, int s) const {
    return set.anyCoinMissingIgnoringAdditionalProf(y, s);
}

// "X" for a visible coin or variant without a copy, "--" for one that does not exist.
QString SearchList::textCell(const coin& each, int y, int s) const {
    // Standard mode: "X" when the coin is visible and number() is 0. The cell is blank when the
    // coin exists but is either hidden or has a copy, and "--" when it does not exist at all. So
    // an existing hidden coin without a copy shows blank, not "X".
    if (!m_run.profi())
        return each.isVisibleAtAll() && each.number() == 0 ? QStringLiteral("X")
               : each.existsAtAll()                          ? QString()
                                                             : QStringLiteral("--");
    // Profi mode asks the coin about the one variant (y, s) instead of the coin as a whole.
    return each.missing(y, s) ? QStringLiteral("X") : each.exists(y, s) ? QString() : QStringLiteral("--");
}

bool SearchList::additionalSection() const {
    // The data's switch to hide additional coins wins even when some are missing.
    if (m_run.data.displayNoAdditionalcoins())
        return false;
    return m_run.profi() ? m_run.data.anyAdditionalCoinMissingProf() : m_run.data.anyAdditionalCoinMissing();
}

bool SearchList::additionalVariantListed(const coin& each, int y, int s) const { return each.missing(y, s); }

// In Standard mode the visibility test uses variant (0, 0).
bool SearchList::additionalCoinListed(const coin& each) const { return each.isVisible(0, 0) && each.number() == 0; }

bool SearchList::countryListed(countryCoinSet& country) const {
    // A slot can hold no coin set; null sets are skipped. The loop stops at the first set with a
    // missing coin.
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k)
        if (const coinset* set = country.existingCoinset(k);
            set && (m_run.profi() ? set->anyCoinMissingCountryProf() : set->anyCoinMissing()))
            return true;
    return false;
}

QString SearchList::indexEntry(countryCoinSet& country) const {
    const QString name = countryName(country);
    // The link target is built from anchorWord() ("search") and the country name, and
    // countryHeading's page section is expected to carry the same anchor. The count in brackets is
    // the country's missing variants.
    return QStringLiteral("&nbsp;<A HREF=\"#") + countryAnchor(anchorWord(), name) + QStringLiteral("\">") +
           escapeHtml(name) + QStringLiteral("&nbsp;(") + plainNumber(country.getMissingVariants()) + QLatin1Char(')') +
           QStringLiteral("</A>&nbsp;");
}

QString htmlCountryTitle(const QString& countryName) {
    return QStringLiteral("&nbsp;<FONT SIZE=+3><B><I>") + escapeHtml(countryName) + QStringLiteral("</I></B></FONT>");
}

QString SearchList::countryHeading(countryCoinSet& country) const {
    // The country title and its count sit between the two translated texts SEARCH_FROM and
    // SEARCH_FROM_2, each escaped.
    return QStringLiteral("&nbsp;") + escapeHtml(translate(QStringLiteral("SEARCH_FROM"))) +
           htmlCountryTitle(countryName(country)) + QStringLiteral("&nbsp;(") + plainNumber(country.getMissingVariants()) +
           QLatin1Char(')') + escapeHtml(translate(QStringLiteral("SEARCH_FROM_2"))) + QStringLiteral("&nbsp;");
}

bool SearchList::circulationListed(countryCoinSet& country) const {
    // The circulation block counts only when variants other than additional coins are missing.
    return country.getMissingVariantsIgnoringAdditionalCoins() > 0;
}

bool SearchList::firstCoinsetAdditionalListed(const coinset& set) const {
    return m_run.profi() ? set.anyAdditionalCoinMissingProf() : set.anyAdditionalCoinMissingStandard();
}

QString SearchList::profiMotiveCellTag() const {
    return QStringLiteral("<TD COLSPAN=7 ALIGN=RIGHT  BGCOLOR=") + m_run.data.reportsLegendColour() + QLatin1Char('>');
}

QString SearchList::standardAdditionalRowColour() const { return m_run.data.reportsLegendColour(); }

QString SearchList::listHeading() const {
    QString heading = translate(QStringLiteral("SEARCH"));
    // The count and "as of" date are appended only when the run shows a date. Without one, the
    // heading is the bare translated SEARCH.
    if (m_run.date)
        heading += QStringLiteral(" (") + countText() + QStringLiteral(", ") + translate(QStringLiteral("AS_OF")) +
                   QLatin1Char(' ') + reportDate() + QLatin1Char(')');
    return heading;
}

QString SearchList::countryHeader(countryCoinSet& country) const {
    return countryName(country) + QStringLiteral(" (") + plainNumber(country.getMissingVariants()) + QLatin1Char(')');
}

QString SearchList::standardLines(const coinset& set, bool setName, bool circulation, bool additional) const {
    // The BBCode lines come from the shared search helpers, fed with this run's data.
    return searchBBCodeStandard(m_run.data, set, setName, circulation, additional);
}

QString SearchList::profLines(const coinset& set, int y, bool setName, bool circulation, bool additional) const {
    return searchBBCodeProf(m_run.data, set, y, setName, circulation, additional);
}
