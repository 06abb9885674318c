#pragma once

#include <QDialog>
#include <QVector>
#include <memory>

class CoinCounter;
class GridCellEditor;
class coin;
struct Session;

namespace Ui {
class frmNumbers;
}

// The copies editor of Profi mode: every visible year-and-mint variant of one coin in flxNumbers, with its
// count, the two collector values and a comment, and for the 2-euro and additional coins the catalogue
// number linked to the online catalogue. A cell's change applies to the coin at once (counts through the
// counter, so the pages and icons follow); the coin's comment is taken over on OK.
class frmNumbers : public QDialog {
    Q_OBJECT
public:
    frmNumbers(Session& session, CoinCounter& counter, QWidget* parent = nullptr);
    ~frmNumbers() override;

    // Builds the window for the coin: the country's display index, the coin set and the coin index.
    void initialise(int displayIndex, int coinset, int coinIndex);

    // The grid row of a variant; -1 when the variant has no row.
    int rowOf(int y, int m) const;
    // Applies the text of the cell being edited to the coin; unreadable text (and a count outside 0 … 999)
    // shows the stored value again.
    void setInputData();
    // OK: commits an open edit and takes over the coin's comment. Escape, like closing the window by its frame,
    // keeps the table's changes (each is stored at once) and leaves the comment as it was.
    void accept() override;

private:
    struct Variant {
        int y = -1;
        int m = -1;
    };
    bool hasCatalogueColumn() const;
    coin& theCoin() const;
    void setUpColumns();
    void fillRows();
    void fillRow(int row, int y, int m);
    void placeWindow();
    void highlightRow(int row, int y, int m);
    bool isEditable(int row, int column) const;
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void showCount(int row, int y, int m);
    void showValue(int row, int column, double value);
    void openCatalogue(int row);

    std::unique_ptr<Ui::frmNumbers> m_ui;
    Session& m_session;
    CoinCounter& m_counter;
    GridCellEditor* m_editor;
    int m_country = 0;
    int m_coinset = 0;
    int m_coin = 0;
    QVector<Variant> m_rows;
};
