#pragma once

#include <QObject>
#include <functional>

class Grid;
class QLineEdit;

// The in-place editor of a grid: a line edit laid over the cell being edited.
//
// A typed character on the grid starts it holding that character, a double click or a blank holding the
// cell's text, each only on a cell the owner calls editable. Escape drops the typed text; Enter, and leaving
// the cell or coming back to the grid, commit: the text goes into the cell and committed() tells the owner,
// who applies it (or writes the stored value back when it cannot be read). Up and Down commit and move the
// current row, never into the fixed rows nor past the last row.
class GridCellEditor : public QObject {
    Q_OBJECT
public:
    using Editable = std::function<bool(int row, int column)>;

    GridCellEditor(Grid* grid, QLineEdit* editor, Editable editable);

    bool isEditing() const;
    int editRow() const { return m_row; }
    int editColumn() const { return m_column; }
    // Starts editing the current cell as the typed character does: above 32 the editor holds that character,
    // else the cell's text; the caret stands at the end.
    void start(int character);
    // Puts an open editor's text into its cell and tells the owner; nothing when no editor is open.
    void commit();
    void cancel();

Q_SIGNALS:
    void committed(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed(int character);
    void doubleClicked();
    bool editorKey(int key);
    void moveRow(int step);

    Grid* m_grid;
    QLineEdit* m_editor;
    Editable m_editable;
    int m_row = -1;
    int m_column = -1;
};
