/*
 * Builds and sizes the years table. initialiseYearsTable walks every coin set of the current
 * country year by year and mint by mint; rowShown decides whether a row belongs, and writeRow
 * fills its name, year, mint, plus and minus pictures, regular cells and commemorative cells,
 * storing each cell's tooltip in m_rows. Row 0 holds the headers from setUpColumns, and each coin
 * set after the first starts with a separator row of coin set -1 that is greyed. m_highestLater
 * must be known before any column is counted, because columnCount, laterColumn and specialColumn
 * all depend on it. place and fitHeight turn twip widths and heights into pixels to size the grid.
 */
#include "ui/main/pages/yearstable.h"
#include "ui/main/pages/yearscolumns.h"

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/gridcelleditor.h"
#include "ui/controls/imagelist.h"
#include "ui/controls/screen.h"
#include "ui/controls/signs.h"
#include "ui/main/changenotifier.h"
#include "ui/main/pages/pagestate.h"
#include "ui/main/tabicons.h"
#include "ui/shell/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <cmath>

namespace {

using namespace yearsColumns;
// isEditable refuses cells by this same text, so the two must stay equal.
const QString kNone = QStringLiteral("---");

// The twip conversion is rounded to the nearest whole pixel rather than truncated.
int pixelsY(double twips) { return static_cast<int>(std::lround(twipsToPixelsY(twips))); }

// The mintage part of a cell's tooltip: set-only, unknown or the number, then the mintage comment.
QString mintageTip(const coin& shown, int y, int m) {
    QString text;
    // A set-only variant shows that text in place of any count, and a count of -1 means unknown.
    if (shown.setOnly(y, m))
        text = translate(QStringLiteral("COLLECTORS_SETS_ONLY"));
    else if (shown.copies(y, m) == -1)
        text = translate(QStringLiteral("COPIES")) + QStringLiteral(": ") + translate(QStringLiteral("UNKNOWN"));
    else
        text = translate(QStringLiteral("COPIES")) + QStringLiteral(": ") + interfaceLocale().toString(shown.copies(y, m));
    // The comment is added in parentheses only when the coin has one for this year and mint.
    const QString comment = shown.copiesComment(y, m, language());
    return comment.isEmpty() ? text : text + QStringLiteral(" (") + comment + QLatin1Char(')');
}

// Below 100 the value stays in cents, e.g. 50 gives "50 Cent"; from 100 on it is whole euros by
// integer division, e.g. 200 gives "2 Euro".
QString nominalHeader(int cents) {
    return cents < 100 ? QString::number(cents) + QStringLiteral(" Cent")
                       : QString::number(cents / 100) + QStringLiteral(" Euro");
}

} // namespace

YearsTable::YearsTable(Session& session, PageState& state, CoinCounter& counter, ChangeNotifier& notifier,
                       QWidget* parent)
    : QWidget(parent), m_session(session), m_state(state), m_counter(counter), fraYearsTitle(new QWidget(this)),
      flxYears(new Grid(QStringLiteral("flxYears"), this)), txtEdit(new QLineEdit) {
    setObjectName(QStringLiteral("fraYears"));
    fraYearsTitle->setObjectName(QStringLiteral("fraYearsTitle"));
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    // The editor opens only cells that isEditable accepts; on commit, setInputData reads the typed
    // text back from the grid cell.
    m_editor = new GridCellEditor(flxYears, txtEdit, [this](int row, int column) { return isEditable(row, column); });
    connect(m_editor, &GridCellEditor::committed, this, &YearsTable::setInputData);
    connect(flxYears, &Grid::mouseMoved, this, &YearsTable::mouseMoved);
    connect(flxYears, &Grid::mouseReleased, this, &YearsTable::mouseUp);
    // Counts changed anywhere else, undo included, reach the cells through countChanged.
    connect(&notifier, &ChangeNotifier::coinCountChanged, this, &YearsTable::countChanged);
}

void YearsTable::setTitle(QWidget* flag, QLabel* title) {
    auto* layout = new QHBoxLayout(fraYearsTitle);
    layout->setContentsMargins(4, 4, 4, 4);
    // With the 4-pixel margins, the 49-pixel flag makes the strip 57 pixels high, the least height
    // place gives it.
    flag->setFixedSize(105, 49);
    layout->addWidget(flag);
    layout->addWidget(title, 1);
}

void YearsTable::initialiseYearsTable() {
    Data& data = m_session.data;
    // The grid is hidden with redraw off so the half-built table is never painted, and any open
    // edit is cancelled because the rows under it are replaced.
    flxYears->setVisible(false);
    flxYears->setAccessibleName(translate(QStringLiteral("YEARS_LIST")));
    m_editor->cancel();
    flxYears->setRedraw(false);
    // Keeping one row drops every old data row and leaves only the header.
    flxYears->setRows(1);
    countryCoinSet& country = *data.countryCoinSet(m_state.currentCountry);
    m_highestLater = highestLaterNumber(country.coinset(0));
    const bool additional = !data.displayNoAdditionalcoins();
    // Without additional coins the table ends at the minus column (14 columns); otherwise, with
    // later coins up to 2, columnCount gives 15 + 1 + 2 = 18.
    flxYears->setColumns(additional ? columnCount(m_highestLater) : kColumnsWithoutAdditional);
    // Entry 0 stands for the header row, so m_rows indices match grid rows.
    m_rows = {RowInfo{}};
    // Years and mints are counted from coin set 0 and used for every coin set.
    const int years = country.coinset(0).numberOfYears();
    const int mints = country.coinset(0).numberOfStampPlaces();
    // The highest year index that has had a year row; later coin sets show commemorative cells
    // only for years beyond it.
    int maxYearShown = -1;
    for (int i = 0; i < country.getNumberOfCoinSets(); ++i) {
        if (i > 0)
            m_rows.append(RowInfo{});
        // Index 0 is the unknown year, which alone tries mint 0, so (0,0) is the unknown row;
        // known years start at mint 1. Only year rows raise maxYearShown, since writeRow returns
        // false for the others.
        for (int y = unknownRowShown(country.coinset(i)) ? 0 : 1; y <= years; ++y)
            for (int m = y == 0 ? 0 : 1; m <= mints; ++m)
                if (rowShown(i, y, m, maxYearShown) && writeRow(int(m_rows.size()), i, y, m, maxYearShown))
                    maxYearShown = std::max(maxYearShown, y);
    }
    // writeRow grows the grid only up to the rows it writes, so a separator appended after the
    // last written row would otherwise have no grid row.
    flxYears->setRows(int(m_rows.size()));
    // Separator rows and the spacer column are greyed from column 4 on.
    for (int row = 1; row < flxYears->rows(); ++row)
        for (int column = kFirstCoinColumn; column < flxYears->columns(); ++column)
            if (m_rows[row].coinset < 0 || column == kSpacerColumn)
                greyCell(row, column, QString());
    setUpColumns();
    flxYears->setRedraw(true);
    // Re-placing sizes the grid for its new column widths and row count.
    place(geometry());
    flxYears->setVisible(true);
}

// The highest number of a later commemorative in the coin set's years, 2 at least.
int YearsTable::highestLaterNumber(const coinset& first) {
    // Starting at 2 keeps the later column 2 even when no year has a later coin, so with
    // additional coins the table has at least 18 columns.
    int highest = 2;
    for (int y = 1; y <= first.numberOfYears(); ++y)
        for (const int n : first.laterCoinNumbers(first.year(y).trimmed().toInt()))
            highest = std::max(highest, n);
    return highest;
}

void YearsTable::setUpColumns() {
    const Data& data = m_session.data;
    const coinset& set = *data.countryCoinSet(m_state.currentCountry)->existingCoinset(0);
    // Widths in twips for columns 0 to 14 (up to the spacer); every commemorative column added by
    // the resize gets 654.
    QVector<int> widths{330, 2146, 700, 1600, 754, 754, 754, 754, 754, 754, 754, 754, 350, 350, 120};
    widths.resize(columnCount(m_highestLater), 654);
    QStringList headers{QString(), translate(QStringLiteral("SET")), translate(QStringLiteral("YEAR")),
                        translate(QStringLiteral("STAMPING_PLACE"))};
    headers.resize(columnCount(m_highestLater));
    const QString cc = QStringLiteral("2€ ") + translate(QStringLiteral("CC"));
    // The plain commemorative is captioned with 1, each later one with its number, and the special
    // one with an asterisk.
    headers[kFirstCommemorativeColumn] = cc + QLatin1Char('1');
    for (int n = 2; n <= m_highestLater; ++n)
        headers[laterColumn(n)] = cc + QString::number(n);
    headers[specialColumn(m_highestLater)] = cc + QLatin1Char('*');
    flxYears->setFixedRows(1);
    flxYears->setFixedColumns(1);
    for (int column = 0; column < flxYears->columns(); ++column) {
        // j is the nominal slot 0 to 7 for columns 4 to 11; a hidden slot gets width 0, and a
        // shown one takes its caption from coin set 0's coin.
        const int j = column - kFirstCoinColumn;
        const bool nominal = j >= 0 && j < kRegularCoins;
        const bool hidden = nominal && data.hideNominalSlot(j);
        if (nominal && !hidden && set.existingCoin(j))
            headers[column] = nominalHeader(set.existingCoin(j)->nominal());
        flxYears->setColumnWidth(column, hidden ? 0 : widths[column]);
        flxYears->setText(0, column, headers[column]);
        flxYears->setCellAlignment(0, column, Qt::AlignCenter);
    }
}

// The row of copies of unknown year and stamping place is shown unless the user hides such rows; where a
// regular coin of the coin set has copies there it is shown all the same, so that no count is out of sight.
bool YearsTable::unknownRowShown(const coinset& set) const {
    // When the user does not hide unknown rows, they are always shown.
    if (!m_session.data.displayNoUnknownRows())
        return true;
    for (int j = 0; j < kRegularCoins; ++j)
        if (const coin* shown = set.existingCoin(j); shown && shown->numbers(0, 0) > 0)
            return true;
    return false;
}

// A row is shown for a visible regular coin; a year of commemorative coins alone shows in coin set 0, or in a
// later coin set for years after those already shown.
bool YearsTable::rowShown(int i, int y, int m, int maxYearShown) const {
    // The unknown row passes here because initialiseYearsTable reaches it only when
    // unknownRowShown allowed it.
    if (y == 0 && m == 0)
        return true;
    const countryCoinSet& country = *m_session.data.countryCoinSet(m_state.currentCountry);
    const coinset& set = *country.existingCoinset(i);
    const coinset& first = *country.existingCoinset(0);
    if (set.anyCoinVisible(y, m))
        return true;
    // Unknown-year rows with a mint appear only through a visible coin.
    if (y < 1 || m < 1)
        return false;
    // A coin set with coins in this year and mint takes the commemorative-only row when it is set
    // 0 or the year is past those already shown.
    if (set.anyCoinExists(y, m) && (i == 0 || y > maxYearShown) && first.anyAdditionalCoinVisible(y, m))
        return true;
    // Otherwise only set 0 may show the row, and only while no later coin set has any coin in that
    // year and mint, so commemoratives appear once.
    if (i != 0 || !first.anyAdditionalCoinVisible(y, m))
        return false;
    for (int k = 1; k < country.getNumberOfCoinSets(); ++k)
        if (country.existingCoinset(k)->anyCoinExists(y, m))
            return false;
    return true;
}

// Writes a shown row; true when it is a year row (year and mint known).
bool YearsTable::writeRow(int row, int i, int y, int m, int maxYearShown) {
    // The entry is appended before the cells are written, so the cell writers can store tips at
    // m_rows[row]; tips has a slot for every column, even when the commemorative columns are not
    // shown.
    m_rows.append(RowInfo{i, y, m, QStringList(columnCount(m_highestLater))});
    if (flxYears->rows() <= row)
        flxYears->setRows(row + 1);
    const coinset& set = m_session.data.countryCoinSet(m_state.currentCountry)->coinset(i);
    flxYears->setText(row, 1, set.coinsetName(language()));
    flxYears->setText(row, 2, QLatin1Char(' ') + set.year(y));
    flxYears->setCellAlignment(row, 2, Qt::AlignRight | Qt::AlignVCenter);
    flxYears->setText(row, 3, set.getStampPlace(m, y, language()));
    flxYears->setCellAlignment(row, 3, Qt::AlignLeft | Qt::AlignVCenter);
    flxYears->setCellPicture(row, kPlusColumn, signPicture(true));
    flxYears->setCellPicture(row, kMinusColumn, signPicture(false));
    bool incomplete = false;
    // The call comes before the || so every nominal cell is written; with the operands swapped,
    // the coins after the first missing one would be skipped.
    for (int j = 0; j < kRegularCoins; ++j)
        incomplete = writeRegularCell(row, set, j, y, m) || incomplete;
    if (flxYears->columns() > kSpacerColumn) {
        bool missing = false;
        for (int column = kFirstCommemorativeColumn; column < flxYears->columns(); ++column) {
            // Unknown-year rows leave the commemorative columns grey and empty; a later coin set's
            // already shown year gets "---".
            if (y == 0)
                greyCell(row, column, QString());
            else if (i == 0 || y > maxYearShown)
                missing = setCommemorativeCoinCell(row, y, m, column) || missing;
            else
                greyCell(row, column, kNone);
        }
        incomplete = incomplete || missing;
    }
    // Only year rows get a row icon and count for maxYearShown.
    if (y < 1 || m < 1)
        return false;
    setTableRowIcon(row, !incomplete);
    return true;
}

// True when the coin is visible and the collection has none of it.
bool YearsTable::writeRegularCell(int row, const coinset& set, int j, int y, int m) {
    const int column = j + kFirstCoinColumn;
    const coin* shown = set.existingCoin(j);
    // A coin that does not exist in this year and mint gets "---"; on the unknown row (0,0) every
    // existing coin is passed on to showCountCell.
    if (!shown || !(shown->exists(y, m) || (y == 0 && m == 0))) {
        greyCell(row, column, kNone);
        return false;
    }
    // A tooltip reads, for example, "short set name, year, mint, coin name -> Copies: 1,000
    // (comment)"; unknown-year cells get none.
    if (y >= 1 && m >= 1)
        m_rows[row].tips[column] = set.shortCoinsetName(language()) + QStringLiteral(", ") + set.year(y) +
                                   QStringLiteral(", ") + set.getStampPlace(m, y, language()) + QStringLiteral(", ") +
                                   shown->name() + QStringLiteral(" -> ") + mintageTip(*shown, y, m);
    return showCountCell(row, column, *shown, y, m);
}

int YearsTable::commemorativeOfColumn(int column, int year) const {
    const coinset& first = *m_session.data.countryCoinSet(m_state.currentCountry)->existingCoinset(0);
    if (column == kFirstCommemorativeColumn || column == specialColumn(m_highestLater))
        return first.additionalCoinIndexSpecial(year, column != kFirstCommemorativeColumn);
    // A later column maps back to its number; with later coins up to 3, column 17 gives 17 - 16 +
    // 2 = 3.
    return first.additionalCoinIndexForLaterCoin(year, column - laterColumn(2) + 2);
}

bool YearsTable::setCommemorativeCoinCell(int row, int y, int m, int column) {
    const coinset& set = m_session.data.countryCoinSet(m_state.currentCountry)->coinset(0);
    const int index = commemorativeOfColumn(column, set.year(y).trimmed().toInt());
    const coin* shown = index >= 0 ? set.existingCoin(index) : nullptr;
    if (!shown || !shown->exists(y, m)) {
        greyCell(row, column, kNone);
        return false;
    }
    m_rows[row].tips[column] = shown->motiveTitelLong(language()) + QStringLiteral(", ") + set.year(y) +
                               QStringLiteral(", ") + set.getStampPlace(m, y, language()) + QStringLiteral(" -> ") +
                               mintageTip(*shown, y, m);
    return showCountCell(row, column, *shown, y, m);
}

void YearsTable::greyCell(int row, int column, const QString& text) {
    flxYears->setText(row, column, text);
    if (!text.isEmpty())
        flxYears->setCellAlignment(row, column, Qt::AlignCenter);
    // Grey cells take the fixed-row background, so they match the header.
    flxYears->setCellBackground(row, column, flxYears->fixedBackground());
}

void YearsTable::highlightCell(int row, int column, const coin& shown, int y, int m) {
    flxYears->setCellBackground(row, column, m_session.highlightColour(shown, y, m));
}

// A visible coin's cell shows its count, else it is grey; true when the variant is missing.
bool YearsTable::showCountCell(int row, int column, const coin& shown, int y, int m) {
    // An invisible variant is left empty, which isEditable refuses just like "---".
    if (!shown.isVisible(y, m)) {
        greyCell(row, column, QString());
        return false;
    }
    flxYears->setText(row, column, interfaceLocale().toString(shown.numbers(y, m)));
    highlightCell(row, column, shown, y, m);
    return shown.missing(y, m);
}

void YearsTable::setTableRowIcon(int row, bool complete) {
    // Without an image list, the cell gets an empty picture.
    const int image = TabIcons(m_session.data, m_state.ADDITIONAL_COINS).tableRow(m_state.currentCountry, complete);
    const QImage picture = m_flags ? m_flags->picture(image) : QImage();
    flxYears->setCellPicture(row, 0, QPixmap::fromImage(picture));
}

void YearsTable::fitHeight() {
    // Each row's height in twips is converted to pixels, plus one pixel for its grid line, plus
    // both frame edges.
    int height = 2 * flxYears->frameWidth();
    for (int row = 0; row < flxYears->rows(); ++row)
        height += pixelsY(flxYears->rowHeight(row)) + 1;
    const int room = this->height() - flxYears->y() - pixelsY(120);
    // The height is capped by the room left 120 twips above the bottom, but std::max is applied
    // last, so the 600-twip floor wins when the room is smaller.
    flxYears->setFixedHeight(std::max(pixelsY(600), std::min(height, room)));
}

void YearsTable::place(const QRect& area) {
    setGeometry(area);
    // The title strip is 16 pixels narrower than the area and at least 57 pixels high.
    fraYearsTitle->setGeometry(0, 0, std::max(0, area.width() - 16), std::max(57, fraYearsTitle->sizeHint().height()));
    // The vertical scroll bar's width is included so the columns fit beside it; zero-width hidden
    // columns add nothing, and every other column adds one pixel for its line.
    int width = 2 * flxYears->frameWidth() + flxYears->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < flxYears->columns(); ++column)
        width += flxYears->columnWidth(column) > 0 ? static_cast<int>(std::lround(twipsToPixelsX(flxYears->columnWidth(column)))) + 1 : 0;
    width = std::min(width, area.width());
    // The grid is centred horizontally and placed 120 twips below the title strip.
    flxYears->move(std::max(0, (area.width() - width) / 2), fraYearsTitle->height() + pixelsY(120));
    flxYears->setFixedWidth(width);
    fitHeight();
}

void YearsTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Every resize re-places the parts without rebuilding the rows.
    place(geometry());
}
