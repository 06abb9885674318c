#pragma once

#include "ui/main/pages/jumptarget.h"

#include <QVector>
#include <QWidget>

class CoinCell;
class CoinCounter;
class Data;
class QGridLayout;
class QLabel;
class QPushButton;
struct PageState;

// The coin grid of a country page (fraCoins): 14 cells in two rows of seven slots. Frame s holds the cell
// with control index s for s = 0 … 7 and s + 20 for s = 8 … 13. On a coin-set inner tab the cells show the
// eight regular coins of currentCoinSet; on the additional-coins inner tab 14 additional coins from
// additionalCoinsOffset on, paged forward with cmdNextCoins and back with cmdPreviousCoins through as many
// pages as the country has.
class CountryCoins : public QWidget {
    Q_OBJECT
public:
    CountryCoins(Data& data, PageState& state, CoinCounter& counter, QWidget* details, QWidget* parent = nullptr);

    // 1: frame i in slot i (additional coins); 2: the frames of the nominals not hidden, packed in coin order.
    // Nothing happens when that arrangement already stands.
    void arrangeCoinFrames(int mode);
    // The next arrangement is made anew (after hiding or showing nominals).
    void refreshForFraCoinPos() { m_arrangement = 0; }

    void setAdditionalCoinsTab(bool additional) { m_additionalTab = additional; }
    bool isAdditionalCoinsTab() const { return m_additionalTab; }
    void fillCountryPage();
    // Selects the cell with control index k as a click on its picture does.
    void selectCoin(int k);
    // The cell of the coin with this index on the page shown, -1 when it is not shown.
    int cellOfCoin(int coinIndex) const;
    // A count changed: the cell that shows the coin shows its new count and picture.
    void coinCountChanged(int country, int coinset, int coinIndex);

    // The keyboard: arrows move the selection, + and - count the selected coin.
    void moveSelection(int step);
    void countSelected(bool plus, Qt::KeyboardModifiers modifiers);
    // The country's overview line (lblOverview); hidden while the statistics are switched off.
    void refreshOverview();

Q_SIGNALS:
    void jumpRequested(const JumpTarget& target);
    // A coin was selected whose details the panel beside the cells shows.
    void coinSelected();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The coin area is a stop of the Tab key; while it has the focus the selected cell shows it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static int slotOf(int k) { return k >= 28 ? k - 20 : k; }
    static int indexOfSlot(int s) { return s >= 8 ? s + 20 : s; }
    int coinOfSlot(int s) const;
    void fillCoinSet();
    void fillAdditionalCoins();
    void showCell(int s, int coinIndex, const QString& caption);
    void placeFrame(int s, int row, int column);
    void selectFirstCoin();
    void pictureDoubleClicked(int k);
    void countClicked(int k, bool plus, Qt::KeyboardModifiers modifiers);
    // The next (step 14) or the previous page (step -14) of additional coins.
    void page(int step);
    void redrawPictures();

    Data& m_data;
    PageState& m_state;
    CoinCounter& m_counter;
    QWidget* fraCoins2;
    QGridLayout* m_grid;
    QVector<CoinCell*> m_cells;
    QPushButton* cmdNextCoins;
    QPushButton* cmdPreviousCoins;
    QLabel* lblOverview;
    int m_arrangement = 0;
    bool m_additionalTab = false;
};
