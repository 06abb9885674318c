/*
 * Writes the statistic report. write() picks up to four tables from the data's display switches,
 * the years table only in Profi mode, and hands them to the text or the HTML writer; other styles
 * write nothing. For each table, rows() asks the shared Statistic to recalculate for the whole
 * collection, each visible country, each shown nominal, the additional coins or each year. It
 * reads the counters into a Row right after each calculation, so calculate and read must stay
 * paired. fitWidths then sizes the number columns from those rows before anything is laid out.
 * percentText turns each Count into a percentage by the cell's own rounding and empty-total rule.
 */
#include "reports/statisticreport.h"

#include "core/language.h"
#include "model/data.h"
#include "reports/htmltable.h"
#include "reports/reporttext.h"
#include "reports/reporttypes.h"
#include "reports/texttable.h"
#include "stats/statistic.h"

#include <algorithm>

namespace {

// The years table starts here and runs up to the data's maximum year, skipping years without
// variants.
constexpr int kFirstYear = 1999;

using Count = StatisticReport::Count;
using Rounding = StatisticReport::Rounding;
using WhenEmpty = StatisticReport::WhenEmpty;

Count count(qint32 present, qint32 total, Rounding rounding, WhenEmpty whenEmpty) {
    return Count{present, total, rounding, whenEmpty};
}

} // namespace

QString percentText(const Count& count) {
    if (count.total == 0)
        return count.whenEmpty == WhenEmpty::Dash      ? QStringLiteral("-")
               : count.whenEmpty == WhenEmpty::Hundred ? plainNumber(100)
                                                       : plainNumber(0);
    // Computed in 64 bits so that present × 100 cannot overflow qint32.
    const qint64 scaled = qint64(count.present) * 100;
    qint64 quotient = scaled / count.total;
    const qint64 twiceRemainder = 2 * (scaled % count.total);
    // Integer rounding without floating point: a tie is twice the remainder equal to total.
    // Example: 1 of 8 gives 100 / 8 = 12, remainder 4, twice 8 = total, a tie. HalfEven keeps 12
    // because it is even; HalfAwayFromZero gives 13. For 2 of 3, 200 / 3 = 66, remainder 2, twice
    // 4 > 3, so 67 in both modes.
    const bool roundUp = twiceRemainder > count.total ||
                         (twiceRemainder == count.total &&
                          (count.rounding == Rounding::HalfAwayFromZero || quotient % 2 == 1));
    return plainNumber(roundUp ? quotient + 1 : quotient);
}

StatisticReport::StatisticReport(const ReportRun& run, Statistic& statistic) : m_run(run), m_statistic(statistic) {}

void StatisticReport::write() {
    std::vector<Table> tables;
    const Data& data = m_run.data;
    // Tables are appended in enum order, so title() and the text and HTML layouts always see
    // collection, country, coin, then years.
    if (data.reportsDisplayCollectionList())
        tables.push_back(Table::Collection);
    if (data.reportsDisplayCountryList())
        tables.push_back(Table::Country);
    if (data.reportsDisplayCoinsList())
        tables.push_back(Table::Coin);
    if (data.reportsDisplayYearsList() && m_run.profi())
        tables.push_back(Table::Years);
    if (m_run.style == StyleText)
        writeText(tables);
    else if (m_run.style == StyleHtml)
        writeHtml(tables);
}

// ---- rows ----

StatisticReport::Row StatisticReport::statisticRow(const QString& name, bool additionalCoins) const {
    // Reads the Statistic's current counters, so the caller must have run the matching
    // calculateFor call just before. Ordinary rows show 0 % for coins and 100 % for variants when
    // the total is 0. The additional-coins row shows a dash for both and rounds coins half away
    // from zero instead of half to even.
    const Rounding variantsRounding = Rounding::HalfAwayFromZero;
    Row row;
    row.name = name;
    row.copies = m_statistic.allInCollection();
    row.coins = count(m_statistic.coinsInCollection(), m_statistic.coins(),
                      additionalCoins ? Rounding::HalfAwayFromZero : Rounding::HalfEven,
                      additionalCoins ? WhenEmpty::Dash : WhenEmpty::Zero);
    row.variants = count(m_statistic.variantsInCollection(), m_statistic.variants(), variantsRounding,
                         additionalCoins ? WhenEmpty::Dash : WhenEmpty::Hundred);
    return row;
}

StatisticReport::Row StatisticReport::collectionRow() {
    // The collection row is calculated here rather than in rows(). Its variants cell then switches
    // to half-even rounding and 0 % on an empty total, unlike the other tables' rows.
    m_statistic.calculateForAll();
    Row row = statisticRow(translateOrFallback(QStringLiteral("ALL_COPIES_TABLE"), QStringLiteral("ALL")), false);
    row.variants.rounding = Rounding::HalfEven;
    row.variants.whenEmpty = WhenEmpty::Zero;
    return row;
}

std::vector<StatisticReport::Row> StatisticReport::rows(Table table) {
    std::vector<Row> result;
    Data& data = m_run.data;
    switch (table) {
    case Table::Collection:
        result.push_back(collectionRow());
        break;
    case Table::Country:
        for (int d = 0; d < m_run.visibleCountries(); ++d) {
            m_statistic.calculateForCountry(qint16(d));
            const countryCoinSet* country = m_run.country(d);
            // A null country still gets a row, with an empty name, so row d keeps matching country
            // d.
            result.push_back(statisticRow(country ? country->name(language()) : QString(), false));
        }
        break;
    case Table::Coin: {
        const auto nominals = reportNominals(data);
        const bool text = m_run.style == StyleText;
        // Eight nominal slots, indexed in step with reportNominals. Values below 100 are cents,
        // the rest euros: 50 gives "50 Cent", 200 gives "2 Euro".
        for (int c = 0; c < 8; ++c) {
            if (data.hideNominalSlot(c))
                continue;
            m_statistic.calculateForCoin(qint16(c));
            const int nominal = nominals[size_t(c)];
            Row row = statisticRow(nominal < 100 ? plainNumber(nominal) + QStringLiteral(" Cent")
                                                 : plainNumber(nominal / 100) + QStringLiteral(" Euro"),
                                   false);
            // Only the text style switches the variants of nominal rows to half-even and 0 % on
            // empty; the HTML style keeps statisticRow's defaults.
            if (text) {
                row.variants.rounding = Rounding::HalfEven;
                row.variants.whenEmpty = WhenEmpty::Zero;
            }
            result.push_back(row);
        }
        // The additional-coins row follows the nominals unless the data hides additional coins.
        if (!data.displayNoAdditionalcoins()) {
            m_statistic.calculateForAdditionalCoins();
            result.push_back(statisticRow(translate(QStringLiteral("ADDITIONAL_COINS")), true));
        }
        break;
    }
    case Table::Years:
        for (int year = kFirstYear; year <= data.getMaxYear(); ++year) {
            m_statistic.calculateForYear(qint16(year));
            // The counters are read after calculateForYear, so a year with no variants leaves no
            // row.
            if (m_statistic.variants() > 0)
                result.push_back(statisticRow(plainNumber(year), false));
        }
        break;
    }
    return result;
}

QString StatisticReport::title(Table table) const {
    // Indexed by the enum's numeric value, so the order of these keys must follow Table.
    static const char* const keys[] = {"COLLECTION_LIST", "COUNTRY_LIST", "COIN_LIST", "YEARS_LIST"};
    return translate(QString::fromLatin1(keys[int(table)]));
}

QString StatisticReport::nameHeading(Table table) const {
    static const char* const keys[] = {nullptr, "COUNTRY", "COIN", "YEAR"};
    // Collection never reaches the array, so its nullptr entry is never read.
    return table == Table::Collection ? QString() : translate(QString::fromLatin1(keys[int(table)]));
}

// The years table shows its variants in the middle column, so it gets no separate variants column.
bool StatisticReport::variantsColumn(Table table) const { return m_run.profi() && table != Table::Years; }

void StatisticReport::fitWidths(Table table, const std::vector<Row>& tableRows) {
    // Starts from the usual width and widens it to the longest present or total of that column in
    // any row. A total of 12345 makes it 5.
    auto widest = [&tableRows](Count Row::*column, int usual) {
        int width = usual;
        for (const Row& row : tableRows)
            for (const qint32 number : {(row.*column).present, (row.*column).total})
                width = std::max(width, int(plainNumber(number).size()));
        return width;
    };
    m_coinsWidth = widest(&Row::coins, 3);
    m_variantsWidth = widest(&Row::variants, variantsWidth(table));
}

int StatisticReport::innerWidth(Table table) const {
    // A count text is 2w + 13 characters: two numbers, the OF word in three, and " (nnn %)". Each
    // column adds two blanks and a '+'. The result is the width of textRule without its two outer
    // '+'. Example: Standard country table with width 3 gives 20 + 17 + 6 + 15 = 58.
    const int variantsColumnWidth = variantsColumn(table) ? 2 * m_variantsWidth + 16 : 0;
    return nameWidth(table) + 17 + 2 * middleWidth(table) + 15 + variantsColumnWidth;
}

// ---- text style ----

void StatisticReport::writeText(const std::vector<Table>& tables) {
    for (size_t i = 0; i < tables.size(); ++i) {
        // One empty line separates consecutive tables.
        if (i > 0)
            m_run.write(QString());
        writeTextTable(tables[i], i == 0, i + 1 == tables.size());
    }
}

QString StatisticReport::textRule(Table table) const {
    QString rule = QLatin1Char('+') + dashes(nameWidth(table) + 2) + QLatin1Char('+') + dashes(13) + QLatin1Char('+') +
                   dashes(2 * middleWidth(table) + 15) + QLatin1Char('+');
    if (variantsColumn(table))
        rule += dashes(2 * m_variantsWidth + 15) + QLatin1Char('+');
    return rule;
}

QString StatisticReport::textCount(const Count& count, int width) const {
    return alignRight(plainNumber(count.present), width) + QLatin1Char(' ') + translatedAlignRight(QStringLiteral("OF"), 3) +
           QLatin1Char(' ') + alignRight(plainNumber(count.total), width) + QStringLiteral(" (") +
           alignRight(percentText(count), 3) + QStringLiteral(" %)");
}

void StatisticReport::writeTextTable(Table table, bool first, bool last) {
    // Rows must be built before fitWidths, and widths, innerWidth and the rule after it, because
    // every width depends on the numbers in the rows.
    const std::vector<Row> tableRows = rows(table);
    fitWidths(table, tableRows);
    const int n = nameWidth(table);
    const int width = innerWidth(table);
    const int v = m_variantsWidth;
    const QString rule = textRule(table);
    m_run.write(QLatin1Char('+') + dashes(width) + QLatin1Char('+'));
    m_run.write(QStringLiteral("| ") + centerText(transliterateUmlauts(title(table)), width - 2) + QStringLiteral(" |"));
    // Info rows reuse the name column's width for their label, and the value fills the rest of the
    // inner width.
    auto infoRow = [&](const QString& key, const QString& value) {
        m_run.write(QLatin1Char('+') + dashes(n + 2) + QLatin1Char('+') + dashes(width - n - 3) + QLatin1Char('+'));
        m_run.write(QStringLiteral("| ") + centerText(translate(key), n) + QStringLiteral(" | ") +
                    alignRight(value, width - n - 5) + QStringLiteral(" |"));
    };
    // Contact and date rows appear only in the first table.
    if (first && !m_run.contact.isEmpty())
        infoRow(QStringLiteral("CONTACT"), transliterateUmlauts(m_run.contact));
    if (first && m_run.date)
        infoRow(QStringLiteral("DATE"), reportDate());
    m_run.write(rule);

    const QString pieces = capitalizeFirst(translate(QStringLiteral("PIECES")));
    const QString variants = capitalizeFirst(translate(QStringLiteral("VARIANTS")));
    // The years heading has no coins column; its variants column takes the middle slot at width 2v
    // + 13.
    if (table == Table::Years)
        m_run.write(QStringLiteral("| ") + centerText(transliterateUmlauts(nameHeading(table)), n) + QStringLiteral(" | ") +
                    centerText(pieces, 11) + QStringLiteral(" | ") + centerText(variants, 2 * v + 13) + QStringLiteral(" |"));
    else
        m_run.write(QStringLiteral("| ") + centerText(nameHeading(table), n) + QStringLiteral(" | ") +
                    centerText(transliterateUmlauts(pieces), 11) + QStringLiteral(" | ") +
                    centerText(transliterateUmlauts(translate(QStringLiteral("COINS"))), 2 * m_coinsWidth + 13) +
                    QStringLiteral(" | ") +
                    (variantsColumn(table) ? centerText(transliterateUmlauts(variants), 2 * v + 13) + QStringLiteral(" |")
                                           : QString()));
    m_run.write(rule);

    // Only country and coin names are transliterated; collection and year names are written as
    // they are.
    const bool translitName = table == Table::Country || table == Table::Coin;
    for (const Row& row : tableRows) {
        QString line = QStringLiteral("| ") + alignRight(translitName ? transliterateUmlauts(row.name) : row.name, n) +
                       QStringLiteral(" | ") + alignRight(plainNumber(row.copies), 11) + QStringLiteral(" | ");
        if (table == Table::Years)
            line += textCount(row.variants, v) + QStringLiteral(" |");
        else
            line += textCount(row.coins, m_coinsWidth) + QStringLiteral(" | ") +
                    (variantsColumn(table) ? textCount(row.variants, v) + QStringLiteral(" |") : QString());
        m_run.write(line);
        m_run.write(rule);
    }
    if (last) {
        // The created-by row and the closing rule are written only under the last table. Earlier
        // tables end on a row rule.
        const QString createdBy =
            translate(QStringLiteral("CREATED_BY")) + QLatin1Char(' ') + translate(QStringLiteral("LINK_SHORT"));
        m_run.write(QStringLiteral("| ") + centerText(transliterateUmlauts(createdBy), width - 2) + QStringLiteral(" |"));
        m_run.write(QLatin1Char('+') + dashes(width) + QLatin1Char('+'));
    }
}

// ---- HTML style ----

void StatisticReport::writeHtml(const std::vector<Table>& tables) {
    // One HtmlTable serves all tables, so its colours and helpers are the same throughout.
    HtmlTable html(m_run);
    for (size_t i = 0; i < tables.size(); ++i)
        writeHtmlTable(html, tables[i], i == 0, i + 1 == tables.size());
}

QString StatisticReport::htmlCount(const Count& count, int width) const {
    return nonBreakingSpaces(alignRight(plainNumber(count.present), width) + QLatin1Char(' ') + translate(QStringLiteral("OF")) +
                             QLatin1Char(' ') + alignRight(plainNumber(count.total), width) + QStringLiteral(" (") +
                             alignRight(percentText(count), 3) + QStringLiteral(" %)"));
}

void StatisticReport::writeHtmlTable(HtmlTable& html, Table table, bool first, bool last) {
    // The column count is name, pieces and coins, plus variants in Profi mode; the years table
    // drops coins.
    const int span = (m_run.profi() && table != Table::Years) ? 4 : 3;
    const QString centred = QStringLiteral("<TD ALIGN=CENTER>");
    m_run.write(QStringLiteral("<P>"));
    html.tableStart(false);
    html.titleRow(QStringLiteral("<B>") + escapeHtml(title(table)) + QStringLiteral("</B>"), span);
    // Info rows are written only in the first table, spanning all columns but the first.
    if (first)
        html.infoRows(0, span - 1);
    html.rowStart(html.legendColour());
    html.cell(centred, table == Table::Collection ? QStringLiteral("&nbsp;")
                                                  : QStringLiteral("<B>") + nameHeading(table) + QStringLiteral("</B>"));
    html.cell(centred, QStringLiteral("<B>&nbsp;") + escapeHtml(capitalizeFirst(translate(QStringLiteral("PIECES")))) +
                           QStringLiteral("&nbsp;</B>"));
    if (table != Table::Years)
        html.cell(centred, QStringLiteral("<B>") + escapeHtml(translate(QStringLiteral("COINS"))) + QStringLiteral("</B>"));
    if (m_run.profi())
        html.cell(centred, QStringLiteral("<B>") + escapeHtml(capitalizeFirst(translate(QStringLiteral("VARIANTS")))) +
                               QStringLiteral("</B>"));
    html.rowEnd();

    // The monospace font keeps the blank-padded numbers of htmlCount aligned from row to row.
    const QString numberCell = QStringLiteral("<TD ALIGN=RIGHT style=\"font-family:monospace\">");
    const bool escapedName = table == Table::Country || table == Table::Coin;
    const std::vector<Row> tableRows = rows(table);
    // Widths are fitted here only to pad the numbers in htmlCount; the HTML columns themselves
    // size freely.
    fitWidths(table, tableRows);
    for (const Row& row : tableRows) {
        html.rowStart(html.tableColour());
        html.cell(QStringLiteral("<TD ALIGN=RIGHT BGCOLOR=") + html.legendColour() + QLatin1Char('>'),
                  QStringLiteral("<B>&nbsp;") + (escapedName ? escapeHtml(row.name) : row.name) + QStringLiteral("&nbsp;</B>"));
        html.cell(numberCell, plainNumber(row.copies));
        if (table != Table::Years)
            html.cell(numberCell, htmlCount(row.coins, m_coinsWidth));
        if (m_run.profi())
            html.cell(numberCell, htmlCount(row.variants, m_variantsWidth));
        html.rowEnd();
    }
    if (last)
        html.footerRow(span);
    html.tableEnd();
    m_run.write(QStringLiteral("</P>"));
}
