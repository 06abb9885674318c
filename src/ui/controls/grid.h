#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>

// A cell's text read as a number: in the window's number format (interfaceLocale()), else in the C locale,
// so that a value typed with a decimal point is read in every language.
bool readCellNumber(const QString& text, double& value);

// A table of text cells numbered from row 0 and column 0. The first fixedRows() rows and fixedColumns()
// columns (one each unless changed) are fixed: they are drawn in the fixed colour and do not scroll.
// The body scrolls by whole rows and columns.
//
// Widths, heights and cell geometry are in twips, like the rest of the program's layout. A column of
// width 0 is hidden; its cells keep their texts and can still be sorted by.
//
// Every cell can be read and written without making it current. Cells outside the grid throw
// std::out_of_range.
class Grid : public QAbstractScrollArea {
    Q_OBJECT

public:
    // How sortRows() compares the texts of the sort column.
    enum class Sort { NumericAscending, NumericDescending, TextNoCaseAscending, TextNoCaseDescending };

    explicit Grid(QWidget* parent = nullptr);
    Grid(const QString& name, QWidget* parent = nullptr);

    int rows() const { return static_cast<int>(m_cells.size()); }
    // Rows added at the end are empty; rows cut off lose their content.
    void setRows(int rows);
    int columns() const { return static_cast<int>(m_columnWidths.size()); }
    void setColumns(int columns);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int fixedColumns() const { return m_fixedColumns; }
    void setFixedColumns(int columns);

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);

    // Without an alignment of its own a cell aligns numbers right and other texts left; always centred
    // vertically.
    Qt::Alignment cellAlignment(int row, int column) const;
    void setCellAlignment(int row, int column, Qt::Alignment alignment);
    // The colour the cell is drawn in: its own, else the colour of fixed or of ordinary cells.
    QColor cellBackground(int row, int column) const;
    // An invalid colour gives the cell back the grid's colour.
    void setCellBackground(int row, int column, const QColor& colour);
    QColor cellForeground(int row, int column) const;
    void setCellForeground(int row, int column, const QColor& colour);
    bool cellBold(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    bool cellUnderline(int row, int column) const;
    void setCellUnderline(int row, int column, bool underline);
    // A picture drawn centred in the cell, over its text; a null pixmap removes it.
    QPixmap cellPicture(int row, int column) const;
    void setCellPicture(int row, int column, const QPixmap& picture);

    // The colour of ordinary cells and of all fixed cells without a colour of their own.
    QColor background() const { return m_background; }
    void setBackground(const QColor& colour);
    QColor fixedBackground() const { return m_fixedBackground; }
    void setFixedBackground(const QColor& colour);

    int columnWidth(int column) const;
    void setColumnWidth(int column, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // The current cell: moved by the user's clicks and keys, or set here; a change emits leavingCell()
    // first, while the old cell is still current.
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    void setCurrentCell(int row, int column);
    void setCurrentRow(int row) { setCurrentCell(row, m_currentColumn); }
    void setCurrentColumn(int column) { setCurrentCell(m_currentRow, column); }

    // The cell under the mouse at its last move, press or release; -1 when it was over no cell.
    int mouseRow() const { return m_mouseRow; }
    int mouseColumn() const { return m_mouseColumn; }

    // The current cell's place in twips, measured from the grid's outer top left corner, as it is drawn
    // with the present scrolling: the grid's own left and top plus these give the cell's place in the
    // grid's parent.
    int cellLeft() const;
    int cellTop() const;
    int cellWidth() const;
    int cellHeight() const;
    // Any cell's place in pixels in the grid's own coordinates, as it is drawn with the present scrolling.
    QRect cellRect(int row, int column) const;

    // The first body row shown below the fixed rows.
    int topRow() const { return m_topRow; }
    // Scrolls so that the row stands at the top, as far as the rows below it allow.
    void setTopRow(int row);

    // The tooltip of the whole grid; a shown tooltip follows at once.
    void setToolTipText(const QString& text);

    // While redrawing is off, changes are not painted; turning it on paints them all at once.
    bool redraw() const { return m_redraw; }
    void setRedraw(bool redraw);

    // Sorts the rows below the fixed rows by the texts of one column, rows with equal keys keeping their
    // order. Whole rows move with their texts, formats and heights; the current cell stays where it is.
    // Numeric sorting reads the texts as numbers in the user's locale (else in the C locale), anything
    // else as 0.
    void sortRows(int column, Sort order);

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    // A typed character, as its character code: Enter 13, Backspace 8, blank 32. Escape is not one: it goes on
    // to the grid's window.
    void keyPressed(int character);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void leavingCell();
    void focusReceived();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void describeCurrentCell();
    struct Cell {
        QString text;
        QColor background;
        QColor foreground;
        QPixmap picture;
        Qt::Alignment alignment;
        bool bold = false;
        bool underline = false;
    };
    // A row or column as drawn: its index, where it starts and its size, in viewport pixels.
    struct Span {
        int index;
        int start;
        int size;
    };

    void checkRow(int row) const;
    void checkColumn(int column) const;
    const Cell& cell(int row, int column) const;
    Cell& cell(int row, int column);
    void changed();
    bool isFixed(int row, int column) const { return row < m_fixedRows || column < m_fixedColumns; }

    int defaultRowHeight() const;

    static int pitch(int size) { return size > 0 ? size + 1 : 0; }
    static QVector<Span> spans(const QVector<int>& sizes, int fixed, int first, int room);
    static int offset(const QVector<int>& sizes, int fixed, int first, int index);
    static int lastFirst(const QVector<int>& sizes, int fixed, int room);
    static int firstShowing(const QVector<int>& sizes, int fixed, int first, int index, int room);
    QVector<Span> visibleRows() const;
    QVector<Span> visibleColumns() const;
    void updateScrollBars();
    void updateMouseCell(const QPoint& position);
    void moveCurrentCell(int key, Qt::KeyboardModifiers modifiers);
    int nextShownColumn(int column, int step) const;
    void scrollToCurrentCell();
    void paintCell(QPainter& painter, const QRect& rect, int row, int column) const;

    QVector<QVector<Cell>> m_cells;
    QVector<int> m_rowHeights;   // pixels
    QVector<int> m_columnWidths; // pixels
    int m_fixedRows = 1;
    int m_fixedColumns = 1;
    int m_topRow = 1;
    int m_leftColumn = 1;
    int m_currentRow = 1;
    int m_currentColumn = 1;
    int m_mouseRow = -1;
    int m_mouseColumn = -1;
    bool m_doubleClickRelease = false;
    bool m_settingScrollBars = false;
    bool m_redraw = true;
    QColor m_background;
    QColor m_fixedBackground;
};
