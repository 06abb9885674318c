/*
 * Writes the coin list report in the style the run asks for: a text table, an HTML table, an
 * extended HTML page with an index and one table per country, or BBCode or plain-text lists. Every
 * writer walks the visible countries by display index and skips empty slots. Per coin set it
 * writes one row in Standard mode (cell 0, 0), and in Profi mode one row per listed year and mint
 * cell, the unknown cell included. Additional coins come from slot 8 onward and are walked by
 * forEachListedAdditional for every style, so the styles list the same coins in the same order.
 */
#include "reports/coinlist.h"

#include "core/language.h"
#include "model/cells.h"
#include "model/data.h"
#include "reports/bbcodelist.h"
#include "reports/htmltable.h"
#include "reports/reporttext.h"
#include "reports/reporttypes.h"
#include "reports/texttable.h"

namespace {

// Label and value spans of the extended index by the number of visible countries.
std::pair<int, int> indexSpans(int countries) {
    // The two spans add up to the index row's width: the number of countries up to 6, and 6 from 7
    // on. For example, 5 countries give {2, 3}, which is 5 columns, and a single country gives {1,
    // 1}, which is 2 columns, so writeIndex pads that case with one cell.
    if (countries >= 7)
        return {4, 2};
    if (countries >= 4)
        return {2, countries - 2};
    if (countries >= 2)
        return {1, countries - 1};
    return {1, 1};
}

constexpr int kIndexRow = 6; // countries per row of the extended index

} // namespace

CoinList::CoinList(const ReportRun& run, int cellWidth) : m_run(run), m_cellWidth(cellWidth) {}

void CoinList::write() {
    switch (m_run.style) {
    case StyleText:
        writeText();
        break;
    case StyleHtml:
        writeHtml();
        break;
    case StyleHtmlExtended:
        writeExtendedHtml();
        break;
    case StyleBBCode:
    case StylePlainText:
        writeLists();
        break;
    default:
        break; // no such style
    }
}

QString CoinList::countryName(countryCoinSet& country) const { return country.name(language()); }

QString CoinList::cellColour(const coin& each, int y, int s) const {
    // The coin-set colour applies only in Profi mode, to a cell that exists only in sets, and only
    // while such cells are shown.
    const bool setOnly = m_run.profi() && each.setOnly(y, s) && m_run.data.displaySetOnly();
    return setOnly ? m_run.data.reportsTableSetsColour() : m_run.data.reportsTableColour();
}

QString CoinList::profiMotiveCellTag() const {
    return QStringLiteral("<TD COLSPAN=7 ALIGN=RIGHT BGCOLOR=") + m_run.data.reportsLegendColour() + QLatin1Char('>');
}

QString CoinList::countryHeader(countryCoinSet& country) const { return countryName(country); }

// In Profi mode only an existing variant can be visible, so a variant that no coin has needs no longer look;
// the unknown cell stands for copies of any variant.
bool CoinList::profiRowListed(const coinset& set, int y, int s) const {
    return (isUnknownCell(y, s) || set.anyCoinExists(y, s)) && variantListed(set, y, s);
}

// Each additional coin the list takes (Standard mode, with the cell (0, 0)) or each of its cells it takes
// (Profi mode: the unknown cell, then the variants), in the order of the coin sets, the coins, the years and
// the mints.
template <typename Visit> void CoinList::forEachListedAdditional(countryCoinSet& country, Visit visit) {
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
        coinset* set = country.existingCoinset(k);
        // The additional coins take the slots from 8 on, one per additional 2 euro coin; for
        // example, 3 of them are the slots 8, 9 and 10.
        for (int c = 8; set && c <= 7 + set->getNumberOfAdditional2Euros(); ++c) {
            const coin* additional = set->existingCoin(c);
            if (!additional)
                continue;
            // In Standard mode each coin is one entry, visited with the cell (0, 0).
            if (!m_run.profi()) {
                if (additionalCoinListed(*additional))
                    visit(*set, *additional, 0, 0);
                continue;
            }
            // In Profi mode each of the coin's cells, the unknown one included, is tested on its
            // own.
            forEachCellWithUnknown(set->numberOfYears(), set->numberOfStampPlaces(), [&](int y, int s) {
                if (additionalVariantListed(*additional, y, s))
                    visit(*set, *additional, y, s);
            });
        }
    }
}

// The copies of a listed additional coin (Standard mode) or variant (Profi mode).
qint32 CoinList::additionalCopies(const coin& additional, int y, int s) const {
    return m_run.profi() ? additional.numbers(y, s) : additional.number();
}

// ---- text table ----

void CoinList::writeText() {
    // The regular rows of every country come first, then, when the additional section is on, a
    // heading and the additional rows of every country, then the footer.
    TextCoinTable table(m_run, m_cellWidth);
    table.writeHead(textTitle());
    for (int d = 0; d < m_run.visibleCountries(); ++d)
        if (countryCoinSet* country = m_run.country(d))
            writeTextRows(table, *country);
    if (additionalSection()) {
        table.writeAdditionalHeading();
        for (int d = 0; d < m_run.visibleCountries(); ++d)
            if (countryCoinSet* country = m_run.country(d))
                writeTextAdditionalRows(table, *country);
    }
    table.writeFooter();
}

void CoinList::writeTextRows(TextCoinTable& table, countryCoinSet& country) {
    const int l = language();
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
        coinset* set = country.existingCoinset(k);
        if (!set)
            continue;
        // Builds the eight regular-coin values of one cell; an empty coin slot leaves its value
        // empty.
        auto cells = [&](int y, int s) {
            std::array<QString, 8> values;
            for (int c = 0; c < 8; ++c)
                if (const coin* regular = set->existingCoin(c))
                    values[size_t(c)] = textCell(*regular, y, s);
            return values;
        };
        if (!m_run.profi()) {
            // A Standard row has no year and no mint, so both columns stay empty.
            if (coinsetListed(*set))
                table.writeCoinRow(textTableCountry(country, l), set->shortCoinsetName(l), QString(), QString(), cells(0, 0));
            continue;
        }
        forEachCellWithUnknown(set->numberOfYears(), set->numberOfStampPlaces(), [&](int y, int s) {
            if (profiRowListed(*set, y, s))
                table.writeCoinRow(textTableCountry(country, l), set->shortCoinsetName(l), set->year(y),
                                   set->getStampPlace(s, y, l), cells(y, s));
        });
    }
}

void CoinList::writeTextAdditionalRows(TextCoinTable& table, countryCoinSet& country) {
    const int l = language();
    const bool profi = m_run.profi();
    forEachListedAdditional(country, [&](coinset& set, const coin& additional, int y, int s) {
        // A Standard row shows the coin's short name and no year or mint; a Profi row shows year
        // and mint instead of the short name.
        table.writeAdditionalRow(textTableCountry(country, l), profi ? QString() : additional.getShortCommemorativeCoinName(),
                                 profi ? set.year(y) : QString(), profi ? set.getStampPlace(s, y, l) : QString(),
                                 additional.motiveTitelLong(l), additionalCell(additionalCopies(additional, y, s)));
    });
}

// ---- HTML ----

void CoinList::writeHtml() {
    HtmlTable html(m_run);
    // The span counts the columns: country, coin set and 8 coins make 10, and in Profi mode year
    // and mint make 12.
    const int span = m_run.profi() ? 12 : 10;
    html.tableStart(false);
    html.titleRow(htmlTitle(), span);
    html.infoRows(0, span - 1);
    html.legendRows(true, false);
    for (int d = 0; d < m_run.visibleCountries(); ++d)
        if (countryCoinSet* country = m_run.country(d))
            writeHtmlRows(html, *country, true);
    if (additionalSection()) {
        html.rowStart(html.legendColour());
        // The leading cell spans 2 or 4 columns, so with the 7-column title and the final cell the
        // row fills 10 or 12 columns.
        html.cell(m_run.profi() ? QStringLiteral("<TD COLSPAN=4>") : QStringLiteral("<TD COLSPAN=2>"), QStringLiteral("&nbsp;"));
        html.cell(QStringLiteral("<TD COLSPAN=7 ALIGN=CENTER>"),
                  QStringLiteral("<B>&nbsp;") + escapeHtml(translate(QStringLiteral("ADDITIONAL_COINS"))) +
                      QStringLiteral("&nbsp;</B>"));
        html.cell(QStringLiteral("<TD>"), QStringLiteral("&nbsp;"));
        html.rowEnd();
        for (int d = 0; d < m_run.visibleCountries(); ++d)
            if (countryCoinSet* country = m_run.country(d))
                writeHtmlAdditionalRows(html, *country);
    }
    html.footerRow(span);
    html.tableEnd();
}

// The coin rows of a country, with or without the country cell; whether any row was written.
bool CoinList::writeHtmlRows(HtmlTable& html, countryCoinSet& country, bool withCountry) {
    // The flag tells writeCountryTable whether any circulation row came out, which shapes the
    // additional rows below.
    bool written = false;
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
        coinset* set = country.existingCoinset(k);
        if (!set)
            continue;
        if (!m_run.profi()) {
            if (coinsetListed(*set)) {
                // Extended tables pass false for the country cell, because the country already
                // heads the table.
                writeHtmlRow(html, withCountry ? &country : nullptr, *set, 0, 0);
                written = true;
            }
            continue;
        }
        forEachCellWithUnknown(set->numberOfYears(), set->numberOfStampPlaces(), [&](int y, int s) {
            if (profiRowListed(*set, y, s)) {
                writeHtmlRow(html, withCountry ? &country : nullptr, *set, y, s);
                written = true;
            }
        });
    }
    return written;
}

void CoinList::writeHtmlRow(HtmlTable& html, countryCoinSet* country, coinset& set, int y, int s) {
    const int l = language();
    html.plainRowStart();
    if (country)
        html.labelCell(countryName(*country));
    html.labelCell(set.coinsetName(l));
    if (m_run.profi()) {
        html.labelCell(set.year(y));
        html.labelCell(set.getStampPlace(s, y, l));
    }
    for (int c = 0; c < 8; ++c)
        if (const coin* regular = set.existingCoin(c))
            html.valueCell(htmlCell(*regular, y, s), cellColour(*regular, y, s));
    html.rowEnd();
}

void CoinList::writeHtmlAdditionalRows(HtmlTable& html, countryCoinSet& country) {
    const int l = language();
    const QString legendCell = QStringLiteral("<TD BGCOLOR=") + html.legendColour() + QLatin1Char('>');
    // Profi rows have country, blank, year, mint, a 7-column motive and the value, 12 columns in
    // all; Standard rows have country, short name, motive and value, 10 columns.
    forEachListedAdditional(country, [&](coinset& set, const coin& additional, int y, int s) {
        const QString motive =
            QStringLiteral("&nbsp;<B>") + escapeHtml(additional.motiveTitelLong(l)) + QStringLiteral("</B>&nbsp;");
        html.plainRowStart();
        html.labelCell(countryName(country));
        if (m_run.profi()) {
            html.cell(legendCell, QStringLiteral("&nbsp;"));
            html.labelCell(set.year(y));
            html.labelCell(set.getStampPlace(s, y, l));
            html.cell(profiMotiveCellTag(), motive);
        } else {
            html.cell(legendCell, QStringLiteral("&nbsp;<B>") + escapeHtml(additional.getShortCommemorativeCoinName()) +
                                      QStringLiteral("</B>&nbsp;"));
            html.cell(QStringLiteral("<TD COLSPAN=7 ALIGN=RIGHT BGCOLOR=") + html.legendColour() + QLatin1Char('>'), motive);
        }
        html.valueCell(additionalCell(additionalCopies(additional, y, s)), cellColour(additional, y, s));
        html.rowEnd();
    });
}

// ---- extended HTML ----

void CoinList::writeExtendedHtml() {
    HtmlTable html(m_run);
    writeIndex(html);
    // A country that is not listed gets no table; the index shows its name without an entry.
    for (int d = 0; d < m_run.visibleCountries(); ++d)
        if (countryCoinSet* country = m_run.country(d); country && countryListed(*country))
            writeCountryTable(html, *country);
}

void CoinList::writeIndex(HtmlTable& html) {
    const int countries = m_run.visibleCountries();
    const auto [labelSpan, valueSpan] = indexSpans(countries);
    html.tableStart(true);
    html.titleRow(htmlTitle(), labelSpan + valueSpan);
    html.infoRows(labelSpan, valueSpan);
    // The footer row is written before the country cells, so it stands above them in the index
    // table.
    html.footerRow(labelSpan + valueSpan, paddedIndexFooter());
    html.rowStart(html.legendColour());
    for (int d = 0; d < countries; ++d) {
        countryCoinSet* country = m_run.country(d);
        const QString name = country ? countryName(*country) : QString();
        // A listed country gets its index entry, and any other country only its padded name; an
        // empty slot gives an empty name.
        html.cell(QStringLiteral("<TD ALIGN=CENTER>"),
                  country && countryListed(*country)
                      ? indexEntry(*country)
                      : QStringLiteral("&nbsp;") + escapeHtml(name) + QStringLiteral("&nbsp;"));
        // A new row starts after every sixth country unless it was the last; with 12 countries the
        // row breaks only after the sixth.
        if ((d + 1) % kIndexRow == 0 && d + 1 < countries) {
            html.rowEnd();
            html.rowStart(html.legendColour());
        }
    }
    // The last row is padded when it is short; with 8 countries it has 2 cells, so one cell spans
    // the other 4. Six or fewer countries need no filler, because the spans then equal the count.
    if (countries > kIndexRow && countries % kIndexRow != 0)
        m_run.write(QStringLiteral("<TD COLSPAN=%1>&nbsp;</TD>").arg(kIndexRow - countries % kIndexRow));
    // One country gives a 2-column index, so a second cell fills the row.
    if (countries == 1)
        m_run.write(QStringLiteral("<TD>&nbsp;</TD>"));
    html.rowEnd();
    html.tableEnd();
}

void CoinList::writeCountryTable(HtmlTable& html, countryCoinSet& country) {
    m_run.write(QStringLiteral("<P>"));
    html.tableStart(true);
    html.rowStart(html.headlineColour());
    // The heading spans the country table: coin set and 8 coins make 9 columns, and year and mint
    // make 11 in Profi mode.
    m_run.write(m_run.profi() ? QStringLiteral("<TD COLSPAN=11 ALIGN=CENTER>") : QStringLiteral("<TD COLSPAN=9 ALIGN=CENTER>"));
    // The anchor wraps the heading so that the index can link to it; the </A> below closes it.
    html.anchor(countryAnchor(anchorWord(), countryName(country)));
    m_run.write(countryHeading(country));
    m_run.write(QStringLiteral("</A>"));
    m_run.write(QStringLiteral("</TD>"));
    html.rowEnd();
    bool circulationRows = false;
    if (circulationListed(country)) {
        html.legendRows(false, true);
        circulationRows = writeHtmlRows(html, country, false);
    }
    const coinset* first = country.existingCoinset(0);
    // The additional rows need the first coin set to exist and to pass
    // firstCoinsetAdditionalListed, and they are skipped when additional coins are switched off.
    if (!m_run.data.displayNoAdditionalcoins() && first && firstCoinsetAdditionalListed(*first))
        writeExtendedAdditionalRows(html, country, circulationRows);
    html.tableEnd();
    m_run.write(QStringLiteral("</P>"));
}

void CoinList::writeExtendedAdditionalRows(HtmlTable& html, countryCoinSet& country, bool circulationRows) {
    const int l = language();
    const QString legend = html.legendColour();
    const QString heading = QStringLiteral("&nbsp;") + escapeHtml(translate(QStringLiteral("ADDITIONAL_COINS"))) +
                            QStringLiteral("&nbsp;");
    html.rowStart(legend);
    // The heading row spans 3 + 7 + 1 = 11 columns in Profi mode and 8 + 1 = 9 columns in Standard
    // mode, the same as the table heading.
    if (m_run.profi())
        html.cell(QStringLiteral("<TD COLSPAN=3>"), QStringLiteral("&nbsp;"));
    html.cell(m_run.profi() ? QStringLiteral("<TD COLSPAN=7 ALIGN=CENTER>") : QStringLiteral("<TD COLSPAN=8 ALIGN=CENTER>"),
              heading);
    html.cell(QStringLiteral("<TD>"), QStringLiteral("&nbsp;"));
    html.rowEnd();
    forEachListedAdditional(country, [&](coinset& set, const coin& additional, int y, int s) {
        const QString tag = QStringLiteral(" ALIGN=RIGHT BGCOLOR=") + legend + QLatin1Char('>');
        if (!m_run.profi()) {
            const QString colour = standardAdditionalRowColour();
            // An empty Standard row colour means a plain row. The 8-column motive cell and the
            // value fill the 9 columns.
            colour.isEmpty() ? html.plainRowStart() : html.rowStart(colour);
            html.cell(QStringLiteral("<TD COLSPAN=8") + tag,
                      QStringLiteral("<B>&nbsp;") +
                          escapeHtml(additional.motiveTitelLong(l)) + QStringLiteral("&nbsp;(") +
                          escapeHtml(additional.getShortCommemorativeCoinName()) + QLatin1Char(')') +
                          QStringLiteral("&nbsp;</B>"));
        } else {
            html.plainRowStart();
            // With circulation rows above, the year sits in the year column behind a blank
            // set-name cell; without them, the year cell spans both columns. Either way the row
            // fills 11 columns.
            if (circulationRows)
                html.cell(QStringLiteral("<TD BGCOLOR=") + legend + QLatin1Char('>'), QStringLiteral("<B>&nbsp;</B>"));
            html.cell((circulationRows ? QStringLiteral("<TD") : QStringLiteral("<TD COLSPAN=2")) + tag,
                      QStringLiteral("<B>&nbsp;") + escapeHtml(set.year(y)) + QStringLiteral("&nbsp;</B>"));
            html.labelCell(set.getStampPlace(s, y, l));
            html.cell(QStringLiteral("<TD COLSPAN=7") + tag,
                      QStringLiteral("<B>&nbsp;") + escapeHtml(additional.motiveTitelLong(l)) + QStringLiteral("&nbsp;</B>"));
        }
        html.valueCell(additionalCell(additionalCopies(additional, y, s)), cellColour(additional, y, s));
        html.rowEnd();
    });
}

// ---- BBCode and plain text ----

void CoinList::writeLists() {
    BBCodeList list(m_run);
    list.writeHeading(listHeading());
    for (int d = 0; d < m_run.visibleCountries(); ++d)
        if (countryCoinSet* country = m_run.country(d)) {
            // Every country is opened and closed, and BBCodeList leaves out a country whose lines
            // all came out empty.
            list.beginCountry(countryHeader(*country));
            writeCountryLists(list, *country);
            list.endCountry();
        }
}

// The order of a country's lines: per coin set (and in Profi mode per year index, the unknown year 0 first) the
// circulation coins, and the additional coins, which lie in the first coin set, after the coin sets when there
// are several.
void CoinList::writeCountryLists(BBCodeList& list, countryCoinSet& country) {
    const int sets = country.getNumberOfCoinSets();
    const bool several = sets > 1;
    const coinset* first = country.existingCoinset(0);
    if (m_run.profi()) {
        // Year indexes run from 0 to numberOfYears inclusive, so the unknown year 0 comes before
        // the real years.
        for (int k = 0; k < sets; ++k)
            if (const coinset* set = country.existingCoinset(k))
                for (int y = 0; y <= set->numberOfYears(); ++y)
                    list.addLines(profLines(*set, y, several, true, !several));
        // With several coin sets, a second pass over the first coin set's years, with other flags,
        // writes its lines after all the coin sets.
        for (int y = 0; several && first && y <= first->numberOfYears(); ++y)
            list.addLines(profLines(*first, y, true, false, true));
        return;
    }
    if (!several) {
        // A single coin set writes all its lines in one call.
        if (first)
            list.addLines(standardLines(*first, false, true, true));
        return;
    }
    for (int k = 0; k < sets; ++k) {
        const coinset* set = country.existingCoinset(k);
        QString lines = set ? standardLines(*set, true, true, false) : QString();
        // With several coin sets, the first set's additional lines are joined to the last set's
        // text. CR LF separates them only when both are non-empty: "A" with an empty additional
        // text stays "A".
        if (k == sets - 1 && first) {
            const QString additional = standardLines(*first, false, false, true);
            lines += (!lines.isEmpty() && !additional.isEmpty() ? QStringLiteral("\r\n") : QString()) + additional;
        }
        // addLines ignores empty text, so a coin set without lines adds nothing.
        list.addLines(lines);
    }
}
