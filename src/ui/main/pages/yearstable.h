#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class ChangeNotifier;
class CoinCounter;
class Grid;
class GridCellEditor;
class ImageList;
class QLabel;
class QLineEdit;
class coin;
class coinset;
struct PageState;
struct Session;

// The years table of a country page in Profi mode (fraYears): one row of flxYears per coin set, year and
// mint, one column per nominal and the 2-euro commemoratives: the plain one, one per later number, the special one. Counts are edited in place (txtEdit)
// or a whole row at a time with the plus and minus columns, always through the counter, so that every other
// view follows; a count changed elsewhere (undo) shows here at once.
class YearsTable : public QWidget {
    Q_OBJECT
public:
    // What a data row shows: coin set, year index and mint index, and the tooltip text of each column from 4
    // on. Header and separator rows have coin set -1.
    struct RowInfo {
        int coinset = -1;
        int y = -1;
        int m = -1;
        QStringList tips;
    };

    YearsTable(Session& session, PageState& state, CoinCounter& counter, ChangeNotifier& notifier,
               QWidget* parent = nullptr);

    // Builds the table anew for the country shown.
    void initialiseYearsTable();
    // The title strip above the table (the country's flag and the title) takes these widgets.
    void setTitle(QWidget* flag, QLabel* title);
    void setImageList(const ImageList* flags) { m_flags = flags; }
    // Takes `area` (in its parent) and places its parts: the title strip 16 pixels narrower, the grid centred
    // under it, as high as its rows but ending 120 twips above the bottom. The table is not rebuilt, so an edit
    // in progress stays open.
    void place(const QRect& area);

    const QVector<RowInfo>& yearsRowInfo() const { return m_rows; }
    // Applies the text of the cell just edited: a whole number changes the count through the counter (kept
    // within 0 .. 999), anything else shows the stored count again.
    void setInputData();

Q_SIGNALS:
    // A count shown on inner tab `innerTab` of the country page changed here.
    void innerTabChanged(int innerTab);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpColumns();
    bool unknownRowShown(const coinset& set) const;
    bool rowShown(int i, int y, int m, int maxYearShown) const;
    bool writeRow(int row, int i, int y, int m, int maxYearShown);
    bool writeRegularCell(int row, const coinset& set, int j, int y, int m);
    static int highestLaterNumber(const coinset& first);
    // The coin of coin set 0 that a commemorative column shows in the year (a year number), -1 for none.
    int commemorativeOfColumn(int column, int year) const;
    bool setCommemorativeCoinCell(int row, int y, int m, int column);
    void greyCell(int row, int column, const QString& text);
    void highlightCell(int row, int column, const coin& shown, int y, int m);
    bool showCountCell(int row, int column, const coin& shown, int y, int m);
    void setTableRowIcon(int row, bool complete);
    void refreshRowIcon(int row);
    void fitHeight();
    // The coin whose count the cell shows (coin set, coin index); false for any other cell.
    bool cellCoin(int row, int column, int& set, int& coinIndex) const;
    coin& coinAt(int set, int coinIndex) const;
    void showCount(int row, int column);
    bool isEditable(int row, int column) const;
    void mouseMoved();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void countChanged(int country, int set, int coinIndex);

    Session& m_session;
    PageState& m_state;
    CoinCounter& m_counter;
    const ImageList* m_flags = nullptr;
    QWidget* fraYearsTitle;
    Grid* flxYears;
    QLineEdit* txtEdit;
    GridCellEditor* m_editor;
    QVector<RowInfo> m_rows;
    // The later commemoratives have columns up to this number.
    int m_highestLater = 2;
};
