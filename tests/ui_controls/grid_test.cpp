/*
 * Checks the Grid control as it is shown and driven: sorting, mouse clicks, double clicks, focus
 * order, keys, screen-reader text, scrolling below the fixed row and column, geometry in twips,
 * cell formats and resizing. ShownGrid lays out a visible grid and turns a cell into a viewport
 * point for the mouse. EventLog connects to the grid's signals and records each one as a short
 * line with the current or mouse cell read at the moment it fires. The tests compare these lines
 * in order, so they also fix the order in which the grid emits its signals.
 */
#include "support/guards.h"
#include "support/qtprinters.h"
#include "ui/controls/grid.h"
#include "ui/controls/screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A grid on screen, with the place of a cell for the mouse (viewport coordinates).
struct ShownGrid {
    // Columns and rows are set before the grid is shown, so its first layout already has every
    // cell; showing it gives the cell rectangles and the viewport real geometry for mouse events.
    ShownGrid(int rows, int columns, QSize size = QSize(400, 200)) : grid(QStringLiteral("flxYears")) {
        grid.setColumns(columns);
        grid.setRows(rows);
        grid.resize(size);
        grid.show();
    }
    QPoint at(int row, int column) const {
        // cellRect is in the grid's own coordinates, frame included (row 0 starts at frameWidth
        // when nothing is fixed), so moving by the frame width on both axes gives the same point
        // in viewport coordinates.
        return grid.cellRect(row, column).center() - QPoint(grid.frameWidth(), grid.frameWidth());
    }
    // Mouse events are sent to the viewport, as for any scroll area, not to the grid widget
    // itself.
    QWidget* mouseArea() const { return grid.viewport(); }
    Grid grid;
};

QString cellName(int row, int column) { return QStringLiteral("%1,%2").arg(row).arg(column); }

// Records the grid's events in order, each with the cell it concerns.
class EventLog {
public:
    // Both cell lambdas hold the grid by reference and read it only when a signal arrives, so
    // "leave 1,1" names the cell being left and "click 3,2" the cell reached. Every connection
    // uses m_context as its context object, so destroying the log disconnects them.
    explicit EventLog(Grid& grid) {
        auto add = [this](const QString& entry) { entries.append(entry); };
        auto current = [&grid] { return cellName(grid.currentRow(), grid.currentColumn()); };
        auto mouse = [&grid] { return cellName(grid.mouseRow(), grid.mouseColumn()); };
        // The [=] lambdas copy add, current and mouse; add itself holds this, which stays valid
        // because the connections end when m_context goes.
        QObject::connect(&grid, &Grid::focusReceived, &m_context, [=] { add(QStringLiteral("focus")); });
        QObject::connect(&grid, &Grid::leavingCell, &m_context, [=] { add("leave " + current()); });
        QObject::connect(&grid, &Grid::clicked, &m_context, [=] { add("click " + current()); });
        QObject::connect(&grid, &Grid::doubleClicked, &m_context, [=] { add("double " + mouse()); });
        QObject::connect(&grid, &Grid::keyPressed, &m_context,
                         [=](int character) { add("key " + QString::number(character)); });
        QObject::connect(&grid, &Grid::mouseReleased, &m_context,
                         [=](Qt::MouseButton button, Qt::KeyboardModifiers keys) {
                             // An entry reads "up row,column", then " right", " shift" and " ctrl"
                             // in that order when they apply, e.g. "up 5,4 right ctrl".
                             QString entry = "up " + mouse();
                             if (button == Qt::RightButton)
                                 entry += " right";
                             if (keys & Qt::ShiftModifier)
                                 entry += " shift";
                             if (keys & Qt::ControlModifier)
                                 entry += " ctrl";
                             add(entry);
                         });
    }
    QStringList entries;

private:
    // Declared after entries, so it is destroyed first and the connections are gone before the
    // list they write to.
    QObject m_context;
};

// Numbers sort as the window writes them, here in English.
TEST(Grid, HiddenColumnsKeepTheirTextsAndSortTheRows) {
    const LanguageGuard english(1, 1);
    struct Case {
        int column;
        Grid::Sort order;
        QStringList names;
    };
    // Each case sorts the four body rows (Malta, belgien, Zypern, Andorra). Column 2 holds
    // x,y,x,y: ascending gives the x rows Malta, Zypern, then belgien, Andorra, so rows with equal
    // keys keep their order. Column 3 numerically reads "1,500" as 1500: -3 Malta, -1 Zypern, 20
    // Andorra, 1500 belgien. Column 1 ignores case, so belgien comes before Malta.
    const Case cases[] = {
        {2, Grid::Sort::TextNoCaseAscending, {"Malta", "Zypern", "belgien", "Andorra"}},
        {2, Grid::Sort::TextNoCaseDescending, {"belgien", "Andorra", "Malta", "Zypern"}},
        {3, Grid::Sort::NumericAscending, {"Malta", "Zypern", "Andorra", "belgien"}},
        {3, Grid::Sort::NumericDescending, {"belgien", "Andorra", "Zypern", "Malta"}},
        {1, Grid::Sort::TextNoCaseAscending, {"Andorra", "belgien", "Malta", "Zypern"}},
    };
    // Row i+1 holds entry i, so Malta starts in row 1, the row given bold and a height of 600
    // below.
    const QStringList names = {"Malta", "belgien", "Zypern", "Andorra"};
    const QStringList hideKeys = {"x", "y", "x", "y"};
    const QStringList mintages = {"-3", "1,500", "-1", "20"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(' ').toStdString());
        Grid grid;
        grid.setColumns(4);
        grid.setRows(5);
        grid.setText(0, 1, QStringLiteral("COUNTRY"));
        for (int i = 0; i < 4; ++i) {
            grid.setText(i + 1, 1, names[i]);
            grid.setText(i + 1, 2, hideKeys[i]);
            grid.setText(i + 1, 3, mintages[i]);
        }
        // Width 0 hides columns 2 and 3, yet they still hold texts and act as sort keys.
        grid.setColumnWidth(2, 0);
        grid.setColumnWidth(3, 0);
        grid.setCellBold(1, 1, true);
        grid.setRowHeight(1, 600);
        grid.sortRows(c.column, c.order);
        // Row 0 is the header and stays in place while rows 1 to 4 are sorted.
        EXPECT_EQ(grid.text(0, 1), QStringLiteral("COUNTRY"));
        QStringList sorted;
        for (int row = 1; row < 5; ++row)
            sorted << grid.text(row, 1);
        EXPECT_EQ(sorted, c.names);
        // indexOf counts from the first body row, so 1 is added to get the grid row, as row 0 is
        // the header.
        const int malta = static_cast<int>(sorted.indexOf("Malta")) + 1;
        EXPECT_TRUE(grid.cellBold(malta, 1)) << "formats move with their row";
        EXPECT_EQ(grid.rowHeight(malta), 600);
        EXPECT_EQ(grid.text(malta, 3), QStringLiteral("-3"));
        EXPECT_EQ(grid.columnWidth(3), 0);
    }
}

TEST(Grid, ClicksMoveTheCurrentCellAndReportTheMouseCell) {
    // Six rows and five columns: row 0 and column 0 are fixed, the body is rows 1–5 and columns
    // 1–4, and the current cell starts at 1,1.
    ShownGrid s(6, 5);
    EventLog log(s.grid);
    const QList<QPair<QPoint, Qt::KeyboardModifiers>> leftClicks = {
        {s.at(3, 2), Qt::ShiftModifier}, // a body cell
        {s.at(5, 0), Qt::NoModifier},    // the fixed cell of row 5: its first body cell
        {s.at(0, 4), Qt::NoModifier},    // the header of column 4: its first body cell
        {s.at(0, 0), Qt::NoModifier}};   // the corner: no cell
    for (const auto& [place, keys] : leftClicks)
        QTest::mouseClick(s.mouseArea(), Qt::LeftButton, keys, place);
    QTest::mouseClick(s.mouseArea(), Qt::RightButton, Qt::ControlModifier, s.at(5, 4));
    // A click that moves the current cell gives "leave" with the old cell, then "up" with the cell
    // under the mouse, then "click" with the new current cell. A fixed cell reports itself as the
    // mouse cell (5,0 and 0,4) while the current cell goes to the first body cell of that row or
    // column. The corner moves nothing but still clicks; the right button only releases.
    EXPECT_EQ(log.entries, QStringList({"leave 1,1", "up 3,2 shift", "click 3,2", //
                                        "leave 3,2", "up 5,0", "click 5,1",       //
                                        "leave 5,1", "up 0,4", "click 1,4",       //
                                        "up 0,0", "click 1,4",                    //
                                        "up 5,4 right ctrl"}));                   // no cell change, no click
    EXPECT_EQ(s.grid.currentRow(), 1);
    EXPECT_EQ(s.grid.currentColumn(), 4);
}

TEST(Grid, DoubleClickIsOneClickAndOneDoubleClick) {
    ShownGrid s(6, 5);
    EventLog log(s.grid);
    // The double click goes through the native window, which has to be exposed before it takes
    // input.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.grid));
    // Through the window, as the platform delivers it: press, release, double click, release.
    QTest::mouseDClick(s.grid.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       s.mouseArea()->mapTo(&s.grid, s.at(2, 3)));
    // The second press of a double click gives "double" and no second "leave" or "click"; the grid
    // takes the focus on the first press, before anything else is reported.
    EXPECT_EQ(log.entries,
              QStringList({"focus", "leave 1,1", "up 2,3", "click 2,3", "double 2,3", "up 2,3"}));
    log.entries.clear();
    // Checks that a later single click is an ordinary click again, with nothing kept from the
    // double click.
    QTest::mouseClick(s.mouseArea(), Qt::LeftButton, Qt::NoModifier, s.at(4, 3));
    EXPECT_EQ(log.entries, QStringList({"leave 2,3", "up 4,3", "click 4,3"}));
}

// The in-place editors commit when the grid gets the focus back; that must come before the cell changes.
TEST(Grid, AClickFromAnEditorGivesTheFocusBeforeTheCellChanges) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new Grid(QStringLiteral("flxNumbers"));
    grid->setColumns(5);
    grid->setRows(6);
    auto* editor = new QLineEdit;
    layout->addWidget(grid);
    layout->addWidget(editor);
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    // Focus only changes inside the active window, so without this the editor could not take the
    // focus and the grid would get no focus event on the click.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    ASSERT_TRUE(editor->hasFocus());
    // The log starts only now, so focus the grid may have had while the window opened is not
    // recorded.
    EventLog log(*grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->cellRect(2, 3).center() - QPoint(grid->frameWidth(), grid->frameWidth()));
    // "focus" comes before "leave 1,1", so an editor that commits on the grid's focus does so
    // before the current cell moves.
    EXPECT_EQ(log.entries, QStringList({"focus", "leave 1,1", "up 2,3", "click 2,3"}));
}

TEST(Grid, KeysMoveWithinTheBodyAndTypedCharactersArrive) {
    ShownGrid s(6, 5);
    // Hides column 2, which lies between the start column 1 and column 3.
    s.grid.setColumnWidth(2, 0);
    EventLog log(s.grid);
    auto current = [&] { return cellName(s.grid.currentRow(), s.grid.currentColumn()); };
    QTest::keyClick(&s.grid, Qt::Key_Right);
    EXPECT_EQ(current(), "1,3") << "the hidden column is passed over";
    QTest::keyClick(&s.grid, Qt::Key_Left);
    // From 1,3 the first Left passes over hidden column 2 to 1,1; the second Left and the Up stay
    // put at the edge of the body, because column 0 and row 0 are fixed.
    QTest::keyClick(&s.grid, Qt::Key_Left);
    QTest::keyClick(&s.grid, Qt::Key_Up);
    EXPECT_EQ(current(), "1,1") << "the fixed row and column are not entered";
    QTest::keyClick(&s.grid, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&s.grid, Qt::Key_Down);
    // Ctrl+End and then Down together end at the last body row and column of the six-by-five grid.
    EXPECT_EQ(current(), "5,4");
    log.entries.clear();
    QTest::keyClick(&s.grid, Qt::Key_A);
    QTest::keyClick(&s.grid, Qt::Key_7);
    QTest::keyClick(&s.grid, Qt::Key_Return);
    QTest::keyClick(&s.grid, Qt::Key_Space);
    QTest::keyClick(&s.grid, Qt::Key_Backspace);
    // Each key is reported with its character code: 'a' is 97 (no Shift, so lower case), '7' is
    // 55, Return 13, Space 32 and Backspace 8.
    EXPECT_EQ(log.entries, QStringList({"key 97", "key 55", "key 13", "key 32", "key 8"}));
    // Sent straight with sendEvent rather than through QTest, so the event object is kept and its
    // accepted flag can be read afterwards.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(&s.grid, &escape);
    EXPECT_FALSE(escape.isAccepted()) << "Escape goes on to the window, which a dialog closes on";
    // Still five entries: Escape gave no keyPressed.
    EXPECT_EQ(log.entries.size(), 5);
}

TEST(Grid, TheCurrentCellIsDescribedWithItsHeadersForScreenReaders) {
    ShownGrid s(4, 3);
    s.grid.setText(0, 2, QStringLiteral("Number"));
    s.grid.setText(2, 0, QStringLiteral(" 2012"));
    s.grid.setText(2, 2, QStringLiteral("3"));
    // From the starting cell 1,1, Down and Right reach 2,2, the cell written above.
    QTest::keyClick(&s.grid, Qt::Key_Down);
    QTest::keyClick(&s.grid, Qt::Key_Right);
    // The description is "column header, row header: text"; the leading space of " 2012" does not
    // appear.
    EXPECT_EQ(s.grid.accessibleDescription(), QStringLiteral("Number, 2012: 3"));
}

TEST(Grid, TheBodyScrollsBelowTheFixedRowAndColumn) {
    ShownGrid s(50, 30, QSize(300, 200));
    // Taken before scrolling, to show that the header row and the fixed column stay where they
    // were.
    const QRect header = s.grid.cellRect(0, 1);
    const QRect firstColumn = s.grid.cellRect(1, 0);
    s.grid.setTopRow(20);
    EXPECT_EQ(s.grid.topRow(), 20);
    EXPECT_EQ(s.grid.cellRect(0, 1), header);
    // bottom() is the header's last pixel, so +1 is the grid line and +2 the first pixel of row
    // 20, directly below the header.
    EXPECT_EQ(s.grid.cellRect(20, 1).top(), header.bottom() + 2) << "row 20 right below the header line";
    // The click uses the rectangle after scrolling, so row 20 is hit where it now stands.
    QTest::mouseClick(s.mouseArea(), Qt::LeftButton, Qt::NoModifier, s.at(20, 1));
    EXPECT_EQ(s.grid.currentRow(), 20);

    s.grid.setTopRow(49);
    // Row 49 cannot be the top row without empty space below it, so the grid stops at the highest
    // top row that still fills the view, with the scroll bar at its maximum.
    EXPECT_LT(s.grid.topRow(), 49) << "the view stays filled";
    EXPECT_LE(s.grid.cellRect(49, 1).bottom(), s.grid.viewport()->geometry().bottom());
    EXPECT_EQ(s.grid.verticalScrollBar()->value(), s.grid.verticalScrollBar()->maximum());

    QTest::keyClick(&s.grid, Qt::Key_End);
    // End without Ctrl goes to the last column of the current row.
    EXPECT_EQ(s.grid.currentColumn(), 29);
    EXPECT_EQ(s.grid.cellRect(1, 0).left(), firstColumn.left());
    EXPECT_LE(s.grid.cellRect(1, 29).right(), s.grid.viewport()->geometry().right());
}

TEST(Grid, WithoutFixedColumnsTheFirstColumnStaysInView) {
    ShownGrid s(5, 4);
    const int left = s.grid.cellRect(1, 0).left();
    s.grid.setFixedColumns(0);
    s.grid.setFixedRows(0);
    // With no fixed columns, column 0 becomes a body column but starts where it did before.
    EXPECT_EQ(s.grid.cellRect(1, 0).left(), left) << "column 0 is the first body column, not scrolled away";
    // With no fixed rows the first body row sits right at the inner edge of the frame.
    EXPECT_EQ(s.grid.cellRect(0, 1).top(), s.grid.frameWidth());
}

TEST(Grid, CellGeometryIsInTwipsFromTheGridsCorner) {
    Grid grid;
    // The expected values below are in twips at 15 per pixel, so they hold only on a 96 dpi
    // screen.
    ASSERT_EQ(twipsPerPixelX(), 15.0) << "a screen of 96 dots per inch expected";
    ASSERT_EQ(twipsPerPixelY(), 15.0);
    grid.setColumns(4);
    grid.setRows(4);
    const int widths[] = {330, 1350, 0, 750};
    for (int column = 0; column < 4; ++column)
        grid.setColumnWidth(column, widths[column]);
    for (int row = 0; row < 4; ++row)
        grid.setRowHeight(row, 300);
    grid.setCurrentCell(2, 3);
    // Each column left of the current one adds its width plus 15 twips for its one-pixel line, and
    // hidden column 2 adds nothing: 15 + (330 + 15) + (1350 + 15) = 1725.
    EXPECT_EQ(grid.cellLeft(), 15 + 345 + 1365);
    // Rows 0 and 1 each add 300 + 15 twips above the first line: 15 + 630 = 645.
    EXPECT_EQ(grid.cellTop(), 15 + 2 * 315);
    EXPECT_EQ(grid.cellWidth(), 750);
    EXPECT_EQ(grid.cellHeight(), 300);

    // Rows × (cell height + 15) + 30 twips is exactly the height that shows every row.
    const int height = (grid.rows() * (grid.cellHeight() + 15) + 30) / 15;
    // Three shown columns of 330, 1350 and 750 twips, each with its 15-twip line, plus 30: 2505
    // twips, which is 167 pixels; the height works out to (4 × 315 + 30) / 15 = 86 pixels.
    const int width = (345 + 1365 + 765 + 30) / 15;
    grid.resize(width, height);
    grid.show();
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    // The last cell ends one line pixel above the bottom frame: 86 − 1 − frameWidth − 1.
    EXPECT_EQ(grid.cellRect(3, 3).bottom(), height - 1 - grid.frameWidth() - 1);
}

TEST(Grid, CellsKeepTextsColoursAndPicturesAndDrawThem) {
    ShownGrid s(5, 4);
    Grid& grid = s.grid;
    const QColor change(255, 235, 175);
    grid.setText(3, 2, QStringLiteral("12"));
    EXPECT_EQ(grid.text(3, 2), QStringLiteral("12"));
    // The current cell is still the starting 1,1.
    EXPECT_EQ(grid.currentRow(), 1) << "writing a cell does not select it";

    EXPECT_EQ(grid.cellBackground(2, 2), grid.background());
    // The fixed colour covers row 0 and column 0 only; body cells keep the grid's background.
    grid.setFixedBackground(QColor(200, 200, 200));
    EXPECT_EQ(grid.cellBackground(0, 3), QColor(200, 200, 200));
    EXPECT_EQ(grid.cellBackground(4, 0), QColor(200, 200, 200));
    EXPECT_EQ(grid.cellBackground(4, 1), grid.background());
    grid.setCellBackground(2, 2, change);
    EXPECT_EQ(grid.cellBackground(2, 2), change);

    grid.setText(1, 1, QStringLiteral(" 2004"));
    grid.setText(1, 2, QStringLiteral("Wien"));
    grid.setText(1, 3, QStringLiteral("---"));
    grid.setCellAlignment(1, 3, Qt::AlignHCenter);
    // The default alignment comes from the text: here " 2004" is right-aligned and "Wien"
    // left-aligned. An alignment that is set gets vertical centring added.
    EXPECT_EQ(grid.cellAlignment(1, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid.cellAlignment(1, 2), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(grid.cellAlignment(1, 3), Qt::AlignHCenter | Qt::AlignVCenter);

    grid.setCellBold(4, 3, true);
    grid.setCellUnderline(4, 3, true);
    grid.setCellForeground(4, 3, Qt::blue);
    EXPECT_TRUE(grid.cellBold(4, 3) && grid.cellUnderline(4, 3));
    EXPECT_EQ(grid.cellForeground(4, 3), QColor(Qt::blue));

    QPixmap plus(8, 8);
    plus.fill(Qt::red);
    grid.setCellPicture(3, 1, plus);
    // grab() paints the grid into a pixmap, so the colours checked are the ones actually drawn.
    const QImage shown = grid.grab().toImage();
    EXPECT_EQ(shown.pixelColor(grid.cellRect(2, 2).center()), change);
    const QRect pictureCell = grid.cellRect(3, 1);
    EXPECT_EQ(shown.pixelColor(pictureCell.center()), QColor(Qt::red)) << "the picture is centred";
    // One pixel inside the corner of the picture cell shows the background, as the 8×8 picture
    // lies in the middle of the larger cell.
    EXPECT_EQ(shown.pixelColor(pictureCell.topLeft() + QPoint(1, 1)), grid.background());

    // An invalid colour clears the cell's own background, so the grid's background shows again.
    grid.setCellBackground(2, 2, QColor());
    EXPECT_EQ(grid.cellBackground(2, 2), grid.background());
    grid.setToolTipText(QStringLiteral("BE, 2004, Brüssel"));
    EXPECT_EQ(grid.toolTip(), QStringLiteral("BE, 2004, Brüssel"));
    // setRedraw switches painting of the viewport off and on.
    grid.setRedraw(false);
    EXPECT_FALSE(grid.viewport()->updatesEnabled());
    grid.setRedraw(true);
    EXPECT_TRUE(grid.viewport()->updatesEnabled());
}

TEST(Grid, ShrinkingKeepsTheHeaderAndCellsOutsideThrow) {
    Grid grid;
    grid.setColumns(3);
    grid.setRows(4);
    grid.setText(0, 2, QStringLiteral("YEAR"));
    grid.setCurrentCell(3, 2);
    // Shrinking to one row keeps the header, and the current cell, whose row 3 is gone, moves to
    // row 0.
    grid.setRows(1);
    EXPECT_EQ(grid.text(0, 2), QStringLiteral("YEAR"));
    EXPECT_EQ(grid.currentRow(), 0);
    grid.setRows(3);
    // Rows added back start empty; texts of rows removed before are not restored.
    EXPECT_TRUE(grid.text(2, 2).isEmpty());
    EXPECT_THROW(grid.text(3, 0), std::out_of_range);
    EXPECT_THROW(grid.setText(0, 3, QString()), std::out_of_range);
    // A grid needs at least one row, so zero rows is refused like any cell outside the grid.
    EXPECT_THROW(grid.setRows(0), std::out_of_range);
}

} // namespace
