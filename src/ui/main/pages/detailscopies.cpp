// The copies table of the details panel: one row per visible year and mint in Profi mode, a bold sum row
// under a year with several mints, and the bold "all" row on top.

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/screen.h"
#include "ui/main/pages/detailspanel.h"
#include "ui/main/pages/pagestate.h"
#include "ui/shell/session.h"

#include <QFontMetrics>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Column positions in flxCopies; Value1 and Value2 exist only when the grid has more columns than
// their index.
enum Column { Year, Mint, Mintage, Count, Value1, Value2 };
constexpr int kAllRow = 1;
// Row 0 is the header and row 1 the "all" row; row 2 is never written, so it stays empty above the
// first variant row.
constexpr int kFirstVariantRow = 3;
// The designed column widths in twips; a header text wider than its column widens it.
constexpr int kDesignWidths[] = {680, 1350, 1420, 800, 750, 750};
// Room beside a header's text: the grid's inset on both sides and a little air.
constexpr int kHeaderPadding = 12;

// A sum of mintages is unknown (none) until a known mintage is added to it, so that a coin or year whose
// mintages are all unknown reads "unknown", not 0.
void addMintage(std::optional<qint64>& sum, qint64 mintage) { sum = sum.value_or(0) + mintage; }

// A sum that never received a known mintage reads as the translated "unknown" text instead of 0.
QString mintageText(const std::optional<qint64>& sum) {
    return sum ? interfaceLocale().toString(*sum) : translate(QStringLiteral("UNKNOWN"));
}

// Only grows the grid, so rows already written are kept.
void growTo(Grid* grid, int row) {
    if (grid->rows() <= row)
        grid->setRows(row + 1);
}

// The leading space matches the year cells, which fitColumnsToHeader measures against.
QString allRowLabel() {
    return QLatin1Char(' ') + translateOrFallback(QStringLiteral("ALL_COPIES_TABLE"), QStringLiteral("ALL"));
}

void setRowBold(Grid* grid, int row) {
    for (int column = 0; column < grid->columns(); ++column)
        grid->setCellBold(row, column, true);
}

} // namespace

void DetailsPanel::initialiseFlxCopies() {
    const Data& data = m_session.data;
    // Four columns outside professional mode, five when the second value column is hidden, six
    // otherwise.
    const int columns = !data.professional() ? 4 : data.hideValue2Columns() ? 5 : 6;
    // The shown coin is reset so nothing counts as displayed after the table is rebuilt.
    m_shownCoin = {-1, -1, -1};
    flxCopies->setColumns(columns);
    flxCopies->setFixedRows(1);
    flxCopies->setFixedColumns(0);
    for (int column = 0; column < columns; ++column)
        flxCopies->setCellAlignment(0, column, Qt::AlignCenter);
    writeCopiesHeader();
    fitColumnsToHeader();
}

// Every column at least as wide as its header in bold, and the year column as wide as the bold "all" row's
// label, so that no language's header or label is cut.
void DetailsPanel::fitColumnsToHeader() {
    QFont bold = flxCopies->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int column = 0; column < flxCopies->columns(); ++column) {
        int header = metrics.horizontalAdvance(flxCopies->text(0, column)) + kHeaderPadding;
        if (column == Year)
            header = std::max(header, metrics.horizontalAdvance(allRowLabel()) + kHeaderPadding);
        // For instance, a bold header 70 pixels wide gets 82 pixels with padding, converted to
        // twips and rounded up; the designed width stays if it is larger.
        flxCopies->setColumnWidth(column, std::max(kDesignWidths[column], int(std::ceil(pixelsToTwipsX(header)))));
    }
    const int wanted = wantedWidth();
    // The signal fires only on a real change, because CountryPage re-lays out the whole inner page
    // on it.
    if (wanted == m_wantedWidth)
        return;
    m_wantedWidth = wanted;
    Q_EMIT wantedWidthChanged();
}

void DetailsPanel::fillCopies(const coin& shown, const coinset& set) {
    flxCopies->setRedraw(false);
    flxCopies->setRows(1);
    // Shrinking to the header first drops every old row; growing back to three leaves the "all"
    // row and the empty row 2.
    flxCopies->setRows(kFirstVariantRow);
    // The total starts from the coin's count stored at year 0, mint 0, and the per-year counts are
    // added to it.
    int count = shown.numbers(0, 0);
    std::optional<qint64> mintage;
    int row = kFirstVariantRow;
    const bool profi = m_session.data.professional();
    for (int y = 1; y <= set.numberOfYears(); ++y) {
        std::optional<qint64> yearMintage;
        int yearCount = 0;
        int visibleMints = 0;
        for (int m = 1; m <= set.numberOfStampPlaces(); ++m) {
            // Outside professional mode no variant rows are written; only known mintages of
            // existing variants are summed for the "all" row.
            if (!profi) {
                if (shown.exists(y, m) && shown.copies(y, m) >= 0)
                    addMintage(yearMintage, shown.copies(y, m));
            } else if (shown.isVisible(y, m)) {
                ++visibleMints;
                yearCount += shown.numbers(y, m);
                row = writeVariantRow(row, shown, set, y, m, yearMintage);
            }
        }
        // A year with three visible mints uses rows 3–5 for the variants and row 6 for the sum.
        // Row 7 stays blank, since writeSumRow grows the grid to it, and the next year starts at
        // row 8.
        if (profi && set.numberOfStampPlaces() > 1 && visibleMints > 1) {
            writeSumRow(row, set.year(y), yearMintage, yearCount);
            row += 2;
        }
        // Only years with at least one known mintage add to the total, so all-unknown data still
        // reads "unknown".
        if (yearMintage)
            addMintage(mintage, *yearMintage);
        count += yearCount;
    }
    writeAllRow(shown, mintage, count);
    writeCopiesHeader();
    flxCopies->setRedraw(true);
}

int DetailsPanel::writeVariantRow(int row, const coin& shown, const coinset& set, int y, int m,
                                  std::optional<qint64>& mintage) {
    growTo(flxCopies, row);
    const Session& s = m_session;
    flxCopies->setText(row, Year, QLatin1Char(' ') + set.year(y));
    flxCopies->setText(row, Mint, set.getStampPlace(m, y, language()));
    flxCopies->setCellAlignment(row, Mint, Qt::AlignLeft | Qt::AlignVCenter);
    flxCopies->setCellUnderline(row, Mintage, !shown.copiesComment(y, m, language()).isEmpty());
    const QColor colour = s.highlightColour(shown, y, m);
    for (int column = Mintage; column < flxCopies->columns(); ++column)
        flxCopies->setCellBackground(row, column, colour);
    const qint32 copies = shown.copies(y, m);
    // A negative mintage is unknown; if the variant exists only in sets, it is marked not for
    // circulation on the additional coins (set 0, cells 8 and up) and as collector sets only
    // otherwise.
    if (copies < 0) {
        const bool additionalTab = m_state.currentCoinSet == 0 && m_state.selectedCoin >= 8;
        const QString key = !shown.setOnly(y, m) ? QStringLiteral("UNKNOWN")
                            : additionalTab      ? QStringLiteral("NOT_FOR_CIRCULATION")
                                                 : QStringLiteral("COLLECTORS_SETS_ONLY");
        flxCopies->setText(row, Mintage, translate(key));
        flxCopies->setCellAlignment(row, Mintage, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        flxCopies->setText(row, Mintage, interfaceLocale().toString(copies));
        // Only known mintages go into the year's sum.
        addMintage(mintage, copies);
    }
    flxCopies->setText(row, Count, QString::number(shown.numbers(y, m)));
    if (flxCopies->columns() > Value1)
        flxCopies->setText(row, Value1, interfaceLocale().toString(shown.value(y, m), 'f', 2));
    if (flxCopies->columns() > Value2)
        flxCopies->setText(row, Value2, interfaceLocale().toString(shown.value2(y, m), 'f', 2));
    return row + 1;
}

void DetailsPanel::writeSumRow(int row, const QString& year, const std::optional<qint64>& mintage, int count) {
    growTo(flxCopies, row + 1);
    flxCopies->setText(row, Year, QLatin1Char(' ') + year);
    flxCopies->setText(row, Mintage, mintageText(mintage));
    flxCopies->setCellAlignment(row, Mintage, Qt::AlignRight | Qt::AlignVCenter);
    flxCopies->setText(row, Count, interfaceLocale().toString(count));
    setRowBold(flxCopies, row);
}

void DetailsPanel::writeAllRow(const coin& shown, const std::optional<qint64>& mintage, int count) {
    flxCopies->setText(kAllRow, Year, allRowLabel());
    flxCopies->setCellAlignment(kAllRow, Year, Qt::AlignRight | Qt::AlignVCenter);
    flxCopies->setText(kAllRow, Mintage, mintageText(mintage));
    flxCopies->setCellAlignment(kAllRow, Mintage, Qt::AlignRight | Qt::AlignVCenter);
    const bool profi = m_session.data.professional();
    // In professional mode the count is the sum built in fillCopies; otherwise it is the coin's
    // own number.
    flxCopies->setText(kAllRow, Count, interfaceLocale().toString(profi ? count : shown.number()));
    // Outside professional mode a count that differs from its initial value is highlighted; an
    // invalid QColor clears earlier highlighting.
    const bool changed = !profi && shown.number() != shown.numberInitial();
    for (int column = Mintage; column < flxCopies->columns(); ++column)
        flxCopies->setCellBackground(kAllRow, column, changed ? m_session.changeColour : QColor());
    setRowBold(flxCopies, kAllRow);
}

void DetailsPanel::writeCopiesHeader() {
    const bool profi = m_session.data.professional();
    const int columns = flxCopies->columns();
    const QString value = translate(QStringLiteral("VALUE"));
    flxCopies->setText(0, Year, translate(QStringLiteral("YEAR")));
    flxCopies->setText(0, Mint, translate(QStringLiteral("STAMPING_PLACE")));
    flxCopies->setText(0, Mintage, translate(QStringLiteral("COPIES")));
    flxCopies->setText(0, Count, translate(QStringLiteral("NUMBER_IN_COLLECTION")));
    if (columns > Value1)
        flxCopies->setText(0, Value1, !profi ? QString() : columns == 5 ? value : value + QLatin1Char('1'));
    if (columns > Value2)
        flxCopies->setText(0, Value2, profi ? value + QLatin1Char('2') : QString());
}

// The mintage comment of the row's year and mint; rows that name no variant (sums, "all", header) show none.
void DetailsPanel::copiesMouseMoved() {
    const int row = flxCopies->mouseRow();
    // The tooltip is rebuilt only when the mouse enters a new row, unless m_tooltipRefresh forces
    // it.
    if (row == m_lastTooltipRow && !m_tooltipRefresh)
        return;
    m_tooltipRefresh = false;
    m_lastTooltipRow = row;
    const coin* shown = selectedCoin();
    if (!shown || row < 0) {
        flxCopies->setToolTipText(QString());
        return;
    }
    const coinset& set = m_session.data.countryCoinSet(m_state.currentCountry)->coinset(m_state.currentCoinSet);
    const QString yearText = flxCopies->text(row, Year).trimmed();
    int y = 0;
    // The year is found by the row's trimmed year text; if several years match, the last one wins.
    // Sum rows match too, but their empty mint cell normally matches no stamp place.
    for (int i = 1; i <= set.numberOfYears(); ++i)
        if (set.year(i).trimmed() == yearText)
            y = i;
    int m = 0;
    // Scanning down from the last stamp place makes the lowest matching index win.
    for (int k = set.numberOfStampPlaces(); k >= 1; --k)
        if (set.getStampPlace(k, y, language()).trimmed() == flxCopies->text(row, Mint).trimmed())
            m = k;
    // Rows that match no year and mint, such as the header and the "all" row, get an empty
    // tooltip.
    flxCopies->setToolTipText(y > 0 && m > 0 ? shown->copiesComment(y, m, language()) : QString());
}
