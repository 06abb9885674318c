/*
 * Lays a line edit over a grid cell and moves text between the two. The grid's typed characters
 * and double clicks open it through start(), and leaving the cell or the grid regaining focus
 * commit it. The editor's visibility is the editing state, and m_row and m_column hold the edited
 * cell.
 */
#include "ui/controls/gridcelleditor.h"

#include "ui/controls/grid.h"

#include <QKeyEvent>
#include <QLineEdit>

GridCellEditor::GridCellEditor(Grid* grid, QLineEdit* editor, Editable editable)
    : QObject(grid), m_grid(grid), m_editor(editor), m_editable(std::move(editable)) {
    // Parented to the grid, the editor is placed in the grid's own coordinates, which is what
    // cellRect() gives.
    m_editor->setParent(m_grid);
    m_editor->setVisible(false);
    m_editor->installEventFilter(this);
    connect(m_grid, &Grid::keyPressed, this, &GridCellEditor::typed);
    connect(m_grid, &Grid::doubleClicked, this, &GridCellEditor::doubleClicked);
    connect(m_grid, &Grid::leavingCell, this, &GridCellEditor::commit);
    connect(m_grid, &Grid::focusReceived, this, &GridCellEditor::commit);
}

bool GridCellEditor::isEditing() const { return m_editor->isVisible(); }

void GridCellEditor::typed(int character) {
    // Ignored while an editor is open, so a second key cannot restart it over the text typed so
    // far.
    if (!isEditing() && m_editable(m_grid->currentRow(), m_grid->currentColumn()))
        start(character);
}

void GridCellEditor::doubleClicked() {
    const int row = m_grid->mouseRow();
    const int column = m_grid->mouseColumn();
    if (row < 0 || column < 0 || !m_editable(row, column))
        return;
    m_grid->setCurrentCell(row, column);
    start(' ');
}

void GridCellEditor::start(int character) {
    m_row = m_grid->currentRow();
    m_column = m_grid->currentColumn();
    // Only characters above the blank replace the text: 'a' (97) opens holding "a", while Enter 13
    // or blank 32 open the cell's text.
    const bool typedCharacter = character > 32 || character < 0;
    m_editor->setText(typedCharacter ? QString(QChar(character)) : m_grid->text(m_row, m_column));
    m_editor->setGeometry(m_grid->cellRect(m_row, m_column).adjusted(0, 0, -1, -1));
    m_editor->setVisible(true);
    m_editor->raise();
    m_editor->setFocus();
    // end(false) puts the caret after the text without selecting it.
    m_editor->end(false);
}

void GridCellEditor::commit() {
    if (!isEditing())
        return;
    // Writes to the cell where editing started, even when the current cell is about to change.
    m_grid->setText(m_row, m_column, m_editor->text());
    m_editor->setVisible(false);
    Q_EMIT committed(m_row, m_column);
}

void GridCellEditor::cancel() { m_editor->setVisible(false); }

void GridCellEditor::moveRow(int step) {
    const int row = m_grid->currentRow() + step;
    // With one fixed row and ten rows, Up from row 1 tries 0 and Down from row 9 tries 10; both
    // stay put.
    if (row >= m_grid->fixedRows() && row < m_grid->rows())
        m_grid->setCurrentRow(row);
}

// True for the four keys it takes, which the filter then swallows; other keys reach the line edit.
bool GridCellEditor::editorKey(int key) {
    switch (key) {
    case Qt::Key_Escape: cancel(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: commit(); break;
    case Qt::Key_Up: commit(); moveRow(-1); break;
    case Qt::Key_Down: commit(); moveRow(1); break;
    default: return false;
    }
    m_grid->setFocus();
    return true;
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && event->type() == QEvent::KeyPress)
        return editorKey(static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
}
