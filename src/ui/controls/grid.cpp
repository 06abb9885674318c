/*
 * Draws and drives a spreadsheet-like table inside a scroll area: the first rows and columns can
 * be fixed as headers while the rest scroll under them. Cells live in m_cells, one vector per row,
 * and sizes are kept in pixels in m_rowHeights and m_columnWidths while the public size methods
 * take and return twips. Changes to counts, sizes, fixed counts, the top row or the sort order end
 * in changed(), which re-clamps the first shown row and column in updateScrollBars and repaints;
 * layout itself is recomputed on demand by spans and offset. Mouse and keys move the current cell
 * through setCurrentCell, which emits leavingCell before the move. Out-of-range indices and counts
 * throw std::out_of_range.
 */
#include "ui/controls/grid.h"

#include "core/language.h"
#include "ui/controls/screen.h"

#include <QCollator>
#include <QCursor>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

// Width of a new column in twips; at 15 twips per pixel it becomes 64 pixels.
constexpr int kDefaultColumnTwips = 960;
// Pixels kept free between a cell's text and its left and right edges.
constexpr int kTextInset = 2;

[[noreturn]] void outOfRange(const char* what, int value, int low, int high) {
    // Builds a message such as "grid row 5 outside 0..3"; an empty grid reports the range as
    // "0..-1".
    throw std::out_of_range(std::string("grid ") + what + " " + std::to_string(value) + " outside " +
                            std::to_string(low) + ".." + std::to_string(high));
}

} // namespace

// Reads text in the program's own locale first and falls back to the C locale, so a dot decimal
// point is accepted in any locale. On failure value holds what QLocale returns for a failed parse,
// 0, which is the key a non-number sorts by in sortRows.
bool readCellNumber(const QString& text, double& value) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    value = interfaceLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    return ok;
}

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    m_background = palette().color(QPalette::Base);
    m_fixedBackground = palette().color(QPalette::Button);
    // Columns are set before rows because setRows sizes each new row with columns() cells.
    setColumns(2);
    setRows(2);
}

Grid::Grid(const QString& name, QWidget* parent) : Grid(parent) { setObjectName(name); }

// ---- size and content --------------------------------------------------------------------------------

int Grid::defaultRowHeight() const { return fontMetrics().height() + 4; }

void Grid::setRows(int rows) {
    // Fixed rows cannot be removed by shrinking; lower the fixed count first.
    if (rows < m_fixedRows)
        outOfRange("row count", rows, m_fixedRows, INT_MAX);
    m_cells.resize(rows, QVector<Cell>(columns()));
    m_rowHeights.resize(rows, defaultRowHeight());
    // Keeps the current row inside the grid, and at 0 when the grid has no rows.
    m_currentRow = qMin(m_currentRow, qMax(0, rows - 1));
    changed();
}

void Grid::setColumns(int columns) {
    if (columns < m_fixedColumns)
        outOfRange("column count", columns, m_fixedColumns, INT_MAX);
    for (QVector<Cell>& row : m_cells)
        row.resize(columns);
    // New columns get the default width converted from twips to pixels.
    m_columnWidths.resize(columns, qRound(kDefaultColumnTwips / twipsPerPixelX()));
    m_currentColumn = qMin(m_currentColumn, qMax(0, columns - 1));
    changed();
}

void Grid::setFixedRows(int rows) {
    // The fixed count may equal the row count, leaving no scrolled rows.
    if (rows < 0 || rows > this->rows())
        outOfRange("fixed row count", rows, 0, this->rows());
    // The first row shown below the fixed ones follows them when fewer are fixed.
    m_topRow = m_topRow == m_fixedRows ? rows : qMax(m_topRow, rows);
    // Example: fixed 1 and top 1, setFixedRows(2) moves the top to 2; fixed 1 and top 5,
    // setFixedRows(0) leaves the top at 5.
    m_fixedRows = rows;
    changed();
}

void Grid::setFixedColumns(int columns) {
    if (columns < 0 || columns > this->columns())
        outOfRange("fixed column count", columns, 0, this->columns());
    // Same rule as setFixedRows: a grid scrolled fully left stays scrolled fully left.
    m_leftColumn = m_leftColumn == m_fixedColumns ? columns : qMax(m_leftColumn, columns);
    m_fixedColumns = columns;
    changed();
}

const Grid::Cell& Grid::cell(int row, int column) const {
    checkRow(row);
    checkColumn(column);
    return m_cells[row][column];
}

// Rows start out sharing their cells; writing detaches them.
Grid::Cell& Grid::cell(int row, int column) {
    checkRow(row);
    checkColumn(column);
    return m_cells[row][column];
}

void Grid::changed() {
    updateScrollBars();
    viewport()->update();
}

QString Grid::text(int row, int column) const { return cell(row, column).text; }

void Grid::setText(int row, int column, const QString& text) {
    cell(row, column).text = text;
    viewport()->update();
}

Qt::Alignment Grid::cellAlignment(int row, int column) const {
    const Cell& c = cell(row, column);
    Qt::Alignment alignment = c.alignment;
    // With no horizontal alignment of its own, a cell whose text reads as a number is
    // right-aligned and any other text left-aligned.
    if (!(alignment & Qt::AlignHorizontal_Mask)) {
        double number = 0;
        alignment |= readCellNumber(c.text, number) ? Qt::AlignRight : Qt::AlignLeft;
    }
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return alignment;
}

void Grid::setCellAlignment(int row, int column, Qt::Alignment alignment) {
    cell(row, column).alignment = alignment;
    viewport()->update();
}

QColor Grid::cellBackground(int row, int column) const {
    const Cell& c = cell(row, column);
    // An invalid colour, the default, means the cell uses the grid's fixed or body background.
    if (c.background.isValid())
        return c.background;
    return isFixed(row, column) ? m_fixedBackground : m_background;
}

void Grid::setCellBackground(int row, int column, const QColor& colour) {
    cell(row, column).background = colour;
    viewport()->update();
}

QColor Grid::cellForeground(int row, int column) const {
    const Cell& c = cell(row, column);
    return c.foreground.isValid() ? c.foreground : palette().color(QPalette::Text);
}

void Grid::setCellForeground(int row, int column, const QColor& colour) {
    cell(row, column).foreground = colour;
    viewport()->update();
}

bool Grid::cellBold(int row, int column) const { return cell(row, column).bold; }

void Grid::setCellBold(int row, int column, bool bold) {
    cell(row, column).bold = bold;
    viewport()->update();
}

bool Grid::cellUnderline(int row, int column) const { return cell(row, column).underline; }

void Grid::setCellUnderline(int row, int column, bool underline) {
    cell(row, column).underline = underline;
    viewport()->update();
}

QPixmap Grid::cellPicture(int row, int column) const { return cell(row, column).picture; }

void Grid::setCellPicture(int row, int column, const QPixmap& picture) {
    cell(row, column).picture = picture;
    viewport()->update();
}

void Grid::setBackground(const QColor& colour) {
    m_background = colour;
    viewport()->update();
}

void Grid::setFixedBackground(const QColor& colour) {
    m_fixedBackground = colour;
    viewport()->update();
}

void Grid::checkRow(int row) const {
    if (row < 0 || row >= rows())
        outOfRange("row", row, 0, rows() - 1);
}

void Grid::checkColumn(int column) const {
    if (column < 0 || column >= columns())
        outOfRange("column", column, 0, columns() - 1);
}

int Grid::columnWidth(int column) const {
    checkColumn(column);
    // Widths are stored in pixels and converted on every read, so a width set in twips can read
    // back rounded: at 15 twips per pixel, 100 twips becomes 7 pixels and reads back as 105.
    return qRound(m_columnWidths[column] * twipsPerPixelX());
}

void Grid::setColumnWidth(int column, int twips) {
    checkColumn(column);
    // Negative widths become 0, which hides the column from layout, painting, hit testing and key
    // movement.
    m_columnWidths[column] = qMax(0, qRound(twips / twipsPerPixelX()));
    changed();
}

int Grid::rowHeight(int row) const {
    checkRow(row);
    return qRound(m_rowHeights[row] * twipsPerPixelY());
}

void Grid::setRowHeight(int row, int twips) {
    checkRow(row);
    m_rowHeights[row] = qMax(0, qRound(twips / twipsPerPixelY()));
    changed();
}

// ---- geometry ----------------------------------------------------------------------------------------
// Rows and columns are laid out the same way: the fixed ones from the edge, then the scrolled ones from
// the first shown. Each takes its size plus one pixel of grid line; a hidden one (size 0) takes nothing.

QVector<Grid::Span> Grid::spans(const QVector<int>& sizes, int fixed, int first, int room) {
    // Each Span holds the index, its start pixel in the viewport and its size; hidden entries get
    // no Span.
    QVector<Span> result;
    int start = 0;
    auto add = [&](int i) {
        if (sizes[i] > 0)
            result.append({i, start, sizes[i]});
        start += pitch(sizes[i]);
    };
    // Fixed entries are always laid out, even when they overflow the room.
    for (int i = 0; i < fixed && i < sizes.size(); ++i)
        add(i);
    // Scrolled entries stop once the start reaches the room, so the last Span may be cut off at
    // the far edge.
    for (int i = first; i < sizes.size() && start < room; ++i)
        add(i);
    return result;
}

// Gives the pixel start of an entry as spans would lay it out, also for entries scrolled out of
// view.
int Grid::offset(const QVector<int>& sizes, int fixed, int first, int index) {
    int start = 0;
    for (int i = 0; i < qMin(index, fixed); ++i)
        start += pitch(sizes[i]);
    if (index < fixed)
        return start;
    for (int i = first; i < index; ++i)
        start += pitch(sizes[i]);
    // An entry above the first shown one gets a start before the end of the fixed area: fixed
    // pitch 20, first 5, index 3 with pitches of 20 gives 20 - 40 = -20.
    for (int i = index; i < first; ++i)
        start -= pitch(sizes[i]);
    return start;
}

// The highest first scrolled index that still fills the room: from it on, the last one is in view.
int Grid::lastFirst(const QVector<int>& sizes, int fixed, int room) {
    const int count = static_cast<int>(sizes.size());
    int bodyRoom = room;
    for (int i = 0; i < qMin(fixed, count); ++i)
        bodyRoom -= pitch(sizes[i]);
    // If even the last entry does not fit, it becomes the first shown one.
    int result = qMax(fixed, count - 1);
    int used = 0;
    // Example: ten rows of pitch 21, one fixed, room 105: body room 84 holds rows 6..9, so the
    // result is 6.
    for (int i = count - 1; i >= fixed; --i) {
        used += pitch(sizes[i]);
        if (used > bodyRoom)
            break;
        result = i;
    }
    return result;
}

QVector<Grid::Span> Grid::visibleRows() const {
    return spans(m_rowHeights, m_fixedRows, m_topRow, viewport()->height());
}

QVector<Grid::Span> Grid::visibleColumns() const {
    return spans(m_columnWidths, m_fixedColumns, m_leftColumn, viewport()->width());
}

QRect Grid::cellRect(int row, int column) const {
    // Called only for its range check; it throws for a cell outside the grid.
    cell(row, column);
    // Offsets are viewport coordinates; moving them by the frame width gives widget coordinates.
    const QPoint origin(frameWidth(), frameWidth());
    return QRect(offset(m_columnWidths, m_fixedColumns, m_leftColumn, column),
                 offset(m_rowHeights, m_fixedRows, m_topRow, row), m_columnWidths[column], m_rowHeights[row])
        .translated(origin);
}

// The current cell's position in twips, in widget coordinates.
int Grid::cellLeft() const { return qRound(cellRect(m_currentRow, m_currentColumn).x() * twipsPerPixelX()); }
int Grid::cellTop() const { return qRound(cellRect(m_currentRow, m_currentColumn).y() * twipsPerPixelY()); }
int Grid::cellWidth() const { return columnWidth(m_currentColumn); }
int Grid::cellHeight() const { return rowHeight(m_currentRow); }

QSize Grid::sizeHint() const {
    int width = 0;
    for (int size : m_columnWidths)
        width += pitch(size);
    int height = 0;
    // The height asks for at most twelve rows and the width for at most 640 pixels, plus the frame
    // on both sides.
    for (int i = 0; i < qMin(rows(), 12); ++i)
        height += pitch(m_rowHeights[i]);
    return QSize(qMin(width, 640), height) + QSize(2 * frameWidth(), 2 * frameWidth());
}

// ---- scrolling ---------------------------------------------------------------------------------------
// m_topRow and m_leftColumn are what the grid shows. They are only held back to the rows that fill the
// view while the grid is on screen, so that a table built while hidden can be scrolled before it is shown.

void Grid::updateScrollBars() {
    const int lastTop = lastFirst(m_rowHeights, m_fixedRows, viewport()->height());
    const int lastLeft = lastFirst(m_columnWidths, m_fixedColumns, viewport()->width());
    // While hidden, the top row is only kept within the rows that exist, since the viewport size
    // is not final yet.
    m_topRow = qBound(m_fixedRows, m_topRow, isVisible() ? lastTop : qMax(m_fixedRows, rows() - 1));
    m_leftColumn =
        qBound(m_fixedColumns, m_leftColumn, isVisible() ? lastLeft : qMax(m_fixedColumns, columns() - 1));
    // Setting range and value can call scrollContentsBy; the flag, restored on return, stops it
    // from reading half-updated bar values back into m_topRow.
    QScopedValueRollback<bool> setting(m_settingScrollBars, true);
    verticalScrollBar()->setRange(0, qMax(0, lastTop - m_fixedRows));
    // One row is left out of the page for the row that may be cut off at the bottom.
    verticalScrollBar()->setPageStep(qMax(1, static_cast<int>(visibleRows().size()) - m_fixedRows - 1));
    horizontalScrollBar()->setRange(0, qMax(0, lastLeft - m_fixedColumns));
    horizontalScrollBar()->setPageStep(qMax(1, static_cast<int>(visibleColumns().size()) - m_fixedColumns));
    // Scroll bar values count scrolled rows and columns only, so value 0 means the first row after
    // the fixed ones.
    verticalScrollBar()->setValue(m_topRow - m_fixedRows);
    horizontalScrollBar()->setValue(m_leftColumn - m_fixedColumns);
}

void Grid::scrollContentsBy(int, int) {
    // While hidden the bars may clamp to a range the hidden grid does not hold m_topRow to, so
    // their values are not taken over.
    if (isVisible() && !m_settingScrollBars) {
        m_topRow = m_fixedRows + verticalScrollBar()->value();
        m_leftColumn = m_fixedColumns + horizontalScrollBar()->value();
    }
    viewport()->update();
}

void Grid::setTopRow(int row) {
    checkRow(row);
    // A fixed row or one past the last possible top is corrected by the clamping in changed().
    m_topRow = row;
    changed();
}

void Grid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The room changed, so the last possible top row and the bar ranges change with it.
    updateScrollBars();
}

void Grid::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // Only now is the top row clamped to the rows that fill the view.
    updateScrollBars();
}

// The first scrolled index that brings `index` fully into view, moving as little as possible.
int Grid::firstShowing(const QVector<int>& sizes, int fixed, int first, int index, int room) {
    // A fixed index needs no scrolling; an index at or above the first shown one becomes the first
    // shown.
    if (index < fixed || index <= first)
        return index < fixed ? first : index;
    int bodyRoom = room;
    for (int i = 0; i < fixed; ++i)
        bodyRoom -= pitch(sizes[i]);
    int used = 0;
    int result = index;
    // Example: pitch 21, one fixed, room 105 (body 84), first 2, index 8: rows 8 down to 5 fit, so
    // 5 is returned. If all rows from first to index fit, first is kept.
    for (int i = index; i >= first; --i) {
        used += pitch(sizes[i]);
        if (used > bodyRoom)
            break;
        result = i;
    }
    return result;
}

void Grid::scrollToCurrentCell() {
    // Only the current cell decides the scrolling; setCurrentCell alone does not scroll.
    m_topRow = firstShowing(m_rowHeights, m_fixedRows, m_topRow, m_currentRow, viewport()->height());
    m_leftColumn =
        firstShowing(m_columnWidths, m_fixedColumns, m_leftColumn, m_currentColumn, viewport()->width());
    changed();
}

// ---- current cell, mouse and keys --------------------------------------------------------------------

void Grid::setCurrentCell(int row, int column) {
    // Checks the range before anything changes, so an invalid cell throws without emitting
    // leavingCell.
    cell(row, column);
    if (row == m_currentRow && column == m_currentColumn)
        return;
    // Emitted before the move, so receivers still see the old current cell.
    Q_EMIT leavingCell();
    m_currentRow = row;
    m_currentColumn = column;
    describeCurrentCell();
    viewport()->update();
}

// A screen reader hears the current cell with the headers of its column and row, e.g. "Number, 2012: 3".
void Grid::describeCurrentCell() {
    QStringList headers;
    // Only row 0 and column 0 serve as headers, and only when they are fixed and not blank.
    if (m_fixedRows > 0 && !text(0, m_currentColumn).trimmed().isEmpty())
        headers << text(0, m_currentColumn).trimmed();
    if (m_fixedColumns > 0 && !text(m_currentRow, 0).trimmed().isEmpty())
        headers << text(m_currentRow, 0).trimmed();
    const QString value = text(m_currentRow, m_currentColumn).trimmed();
    setAccessibleDescription(headers.isEmpty() ? value : headers.join(QStringLiteral(", ")) + QStringLiteral(": ") + value);
}

void Grid::updateMouseCell(const QPoint& position) {
    auto hit = [](const QVector<Span>& spans, int at) {
        for (const Span& span : spans)
            if (at >= span.start && at < span.start + span.size + 1)
                return span.index;
        return -1;
    };
    m_mouseRow = hit(visibleRows(), position.y());
    m_mouseColumn = hit(visibleColumns(), position.x());
    // A point outside either the rows or the columns hits no cell.
    if (m_mouseRow < 0 || m_mouseColumn < 0)
        m_mouseRow = m_mouseColumn = -1;
}

// A press on a body cell makes it current. A press on the fixed cell of a row or of a column makes the
// row's first or the column's first body cell current, so that a click anywhere in a row chooses that row.
void Grid::mousePressEvent(QMouseEvent* event) {
    m_doubleClickRelease = false;
    updateMouseCell(event->position().toPoint());
    event->accept();
    if (event->button() != Qt::LeftButton || m_mouseRow < 0)
        return;
    const int row = m_mouseRow < m_fixedRows ? m_fixedRows : m_mouseRow;
    // If no body column is shown, this yields the last fixed column and the test below ignores the
    // press.
    const int column = m_mouseColumn < m_fixedColumns ? nextShownColumn(m_fixedColumns - 1, 1) : m_mouseColumn;
    const bool corner = m_mouseRow < m_fixedRows && m_mouseColumn < m_fixedColumns;
    // A press on the corner of fixed rows and fixed columns changes nothing; the row check covers
    // grids whose rows are all fixed.
    if (!corner && row < rows() && column >= m_fixedColumns)
        setCurrentCell(row, column);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click also chooses the cell.
    mousePressEvent(event);
    // Marks the release that follows, so mouseReleaseEvent does not also report a click.
    m_doubleClickRelease = true;
    Q_EMIT doubleClicked();
}

// The release that ends a double click is a mouse-up but not another click.
void Grid::mouseReleaseEvent(QMouseEvent* event) {
    updateMouseCell(event->position().toPoint());
    const bool afterDoubleClick = m_doubleClickRelease;
    m_doubleClickRelease = false;
    // Emitted for every button, including the release after a double click.
    Q_EMIT mouseReleased(event->button(), event->modifiers());
    if (event->button() == Qt::LeftButton && !afterDoubleClick)
        Q_EMIT clicked();
    event->accept();
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    updateMouseCell(event->position().toPoint());
    Q_EMIT mouseMoved(event->buttons(), event->modifiers());
    event->accept();
}

// Steps through body columns only, skipping hidden ones; with none in that direction it returns
// the column it started from.
int Grid::nextShownColumn(int column, int step) const {
    for (int c = column + step; c >= m_fixedColumns && c < columns(); c += step)
        if (m_columnWidths[c] > 0)
            return c;
    return column;
}

void Grid::moveCurrentCell(int key, Qt::KeyboardModifiers modifiers) {
    // When every row is fixed, the last row is the lowest the current cell can reach.
    const int firstRow = qMin(m_fixedRows, rows() - 1);
    const int lastRow = rows() - 1;
    // The same page as the vertical scroll bar's page step.
    const int page = qMax(1, static_cast<int>(visibleRows().size()) - m_fixedRows - 1);
    const bool control = modifiers & Qt::ControlModifier;
    int row = m_currentRow;
    int column = m_currentColumn;
    switch (key) {
    case Qt::Key_Up: row = qMax(firstRow, row - 1); break;
    // Moving down from a fixed row lands on the first body row.
    case Qt::Key_Down: row = qMin(lastRow, qMax(firstRow, row + 1)); break;
    case Qt::Key_PageUp: row = qMax(firstRow, row - page); break;
    case Qt::Key_PageDown: row = qMin(lastRow, qMax(firstRow, row + page)); break;
    case Qt::Key_Left: column = nextShownColumn(column, -1); break;
    case Qt::Key_Right: column = nextShownColumn(column, 1); break;
    case Qt::Key_Home:
        if (control)
            row = firstRow;
        column = nextShownColumn(m_fixedColumns - 1, 1);
        break;
    case Qt::Key_End:
        if (control)
            row = lastRow;
        // Searches backwards from the last column.
        column = nextShownColumn(columns(), -1);
        break;
    default: return;
    }
    // Rules out moves in a grid without rows or from fixed column -1.
    if (row < 0 || column < 0)
        return;
    setCurrentCell(row, column);
    scrollToCurrentCell();
}

void Grid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: moveCurrentCell(event->key(), event->modifiers()); return;
    default: break;
    }
    // Escape is the window's: a dialog closes on it (the in-place editor takes its own Escape first).
    if (event->text().isEmpty() || event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // Only the first UTF-16 unit of the typed text is passed on.
    Q_EMIT keyPressed(event->text().at(0).unicode());
}

void Grid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The dotted frame of the current cell is drawn only while the grid has focus.
    viewport()->update();
    Q_EMIT focusReceived();
}

void Grid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void Grid::setToolTipText(const QString& text) {
    if (text == toolTip())
        return;
    setToolTip(text);
    // A tip already on screen for this grid is replaced at once instead of keeping its old text
    // until the mouse leaves.
    if (QToolTip::isVisible() && underMouse())
        QToolTip::showText(QCursor::pos(), text, this);
}

void Grid::setRedraw(bool redraw) {
    m_redraw = redraw;
    // While off, changes are not painted; turning it back on refreshes the scroll bars and
    // repaints once.
    viewport()->setUpdatesEnabled(redraw);
    if (redraw)
        changed();
}

// ---- sorting -----------------------------------------------------------------------------------------

void Grid::sortRows(int column, Sort order) {
    checkColumn(column);
    // Holds the body row indices in their present order; fixed rows are never moved.
    QVector<int> sequence(rows() - m_fixedRows);
    std::iota(sequence.begin(), sequence.end(), m_fixedRows);
    const bool descending = order == Sort::NumericDescending || order == Sort::TextNoCaseDescending;
    if (order == Sort::NumericAscending || order == Sort::NumericDescending) {
        QVector<double> keys(rows());
        for (int row : sequence)
            readCellNumber(m_cells[row][column].text, keys[row]);
        // A stable sort keeps rows with equal keys in their present order, for descending too,
        // since only the comparison is reversed.
        std::stable_sort(sequence.begin(), sequence.end(),
                         [&](int a, int b) { return descending ? keys[b] < keys[a] : keys[a] < keys[b]; });
    } else {
        // The collator uses the default QLocale, not the program's interface locale.
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(rows());
        for (int row = 0; row < rows(); ++row)
            keys.push_back(collator.sortKey(row < m_fixedRows ? QString() : m_cells[row][column].text));
        std::stable_sort(sequence.begin(), sequence.end(), [&](int a, int b) {
            return descending ? keys[b].compare(keys[a]) < 0 : keys[a].compare(keys[b]) < 0;
        });
    }
    // Rows are moved out of a copy, so no row is overwritten before it is read; row heights travel
    // with their rows.
    QVector<QVector<Cell>> cells = m_cells;
    QVector<int> heights = m_rowHeights;
    for (int i = 0; i < sequence.size(); ++i) {
        m_cells[m_fixedRows + i] = std::move(cells[sequence[i]]);
        m_rowHeights[m_fixedRows + i] = heights[sequence[i]];
    }
    // The current row index is left as it was, so it now names whatever row sorted into that
    // position.
    changed();
}

// ---- painting ----------------------------------------------------------------------------------------

void Grid::paintCell(QPainter& painter, const QRect& rect, int row, int column) const {
    const Cell& c = m_cells[row][column];
    painter.fillRect(rect, cellBackground(row, column));
    // The caller's clip rectangle keeps overflowing text and pictures inside the cell.
    if (!c.text.isEmpty()) {
        QFont font = this->font();
        font.setBold(c.bold);
        font.setUnderline(c.underline);
        painter.setFont(font);
        painter.setPen(cellForeground(row, column));
        painter.drawText(rect.adjusted(kTextInset, 0, -kTextInset, 0), static_cast<int>(cellAlignment(row, column)),
                         c.text);
    }
    if (!c.picture.isNull()) {
        const QSize size = c.picture.deviceIndependentSize().toSize();
        // A picture is drawn centred over the text at its device-independent size.
        painter.drawPixmap(QRect(rect.center() - QPoint(size.width() / 2, size.height() / 2), size), c.picture);
    }
}

void Grid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // Room past the last row or column shows the window colour.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const QColor fixedLine = palette().color(QPalette::Dark);
    const QColor line(0xC0, 0xC0, 0xC0);
    const QVector<Span> rowSpans = visibleRows();
    const QVector<Span> columnSpans = visibleColumns();
    for (const Span& r : rowSpans) {
        for (const Span& c : columnSpans) {
            // Span starts are already viewport coordinates, unlike cellRect, which adds the frame.
            const QRect rect(c.start, r.start, c.size, r.size);
            painter.save();
            painter.setClipRect(rect);
            paintCell(painter, rect, r.index, c.index);
            painter.restore();
            painter.setPen(isFixed(r.index, c.index) ? fixedLine : line);
            // The right and bottom grid lines use the pitch pixel after the cell, so each cell
            // draws only its own two lines.
            painter.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
            painter.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
        }
    }
    if (hasFocus() && m_currentRow >= 0 && m_currentColumn >= 0) {
        // cellRect is in widget coordinates; the frame offset is taken off again for the viewport
        // painter.
        const QRect current = cellRect(m_currentRow, m_currentColumn).translated(-frameWidth(), -frameWidth());
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        // A one-pixel pen draws a rectangle one pixel wider and higher than given, so it is shrunk
        // to stay inside the cell.
        painter.drawRect(current.adjusted(0, 0, -1, -1));
    }
}
