#pragma once

#include "ui/main/pages/jumptarget.h"

#include <QVector>
#include <QWidget>

class AnimationView;
class CoinCell;
class CoinCounter;
class QFrame;
class Data;
class ImageList;
class QLabel;
class QPushButton;
class TabStrip;
struct PageState;

// The page of all countries' coins (fraCoinsAll), shared by the nominal pages (page tabs tbsCoins) and
// the additional-coins page (year tabs tbsAdditionalCoins); the two differ in which strip is visible.
// 22 cells, one per country, two rows of eleven: frame j holds control index j + 8 (8 … 27) for j up to 19
// and j + 14 (34, 35) for 20 and 21. countriesOffset (0 or 22) is the first country shown.
class AllCoinsPage : public QWidget {
    Q_OBJECT
public:
    AllCoinsPage(Data& data, PageState& state, CoinCounter& counter, QWidget* parent = nullptr);

    // Fills the page for the nominal with this coin index (0..7) and selects its first page tab.
    void showNominal(int coinIndex);
    // Fills the page for the additional coins and selects the first year tab.
    void showAdditionalCoins();
    // The year tabs, newest year first: "2025*" special coins, "2025/2", "2025/3" ... the later coins by their
    // number, "2025" the others.
    void buildAdditionalCoinsTabs();
    // False when the picture does not load.
    bool loadEuropeFlag(const QString& path);
    void setHeadingFont(const QString& fontName);

    // The page and year tabs take their icons from this list (imlEurope).
    void setImageList(const ImageList* europe);
    void setPageTabIcon(int pageTab);
    void setYearTabIcon(int yearTab);
    int selectedPageTab() const;
    int selectedYearTab() const;
    void selectPageTab(int pageTab);
    // Selects the year tab with this caption; false when there is none.
    bool selectYearTab(const QString& caption);
    // Shows the block of countries from this offset (0 or 22), as cmdFirstCountries and cmdLastCountries do.
    void showBlock(int offset);

    // The shown countries changed: a block of countries they no longer reach gives way to the first block.
    void countriesChanged();

    void fillNominalPage(bool first);
    void fillAdditionalCoinsPage(bool first);
    // A count changed: the cell that shows the coin shows its new count and picture.
    void coinCountChanged(int country, int coinset, int coinIndex);
    // The overview lines of the page shown (lblOverviewCoins, lblOverviewCoinsAll).
    void refreshOverview();

    // A year tab's caption read back.
    static int tabYear(const QString& caption);
    static bool tabIsSpecial(const QString& caption);
    // The number of the later coins a tab shows ("2025/3": 3), 0 for a tab of other coins.
    static int tabLaterNumber(const QString& caption);

    // The keyboard's selection among the shown cells: arrows move it, + and - count its coin, Enter opens the
    // coin on its country's page.
    void moveSelection(int step);
    void countSelected(bool plus, Qt::KeyboardModifiers modifiers);
    void openSelected();

Q_SIGNALS:
    void jumpRequested(const JumpTarget& target);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static int slotOf(int k) { return k >= 34 ? k - 14 : k - 8; }
    static int indexOfSlot(int j) { return j + 8 > 27 ? j + 14 : j + 8; }
    QString nominalTitle(int nominal) const;
    void pageTabClicked();
    void yearTabClicked();
    void updatePagingButtons();
    bool onAdditionalCoinsPage() const { return m_nominal < 0; }
    // The coin index the cell of a country shows on this page: the nominal, or the year tab's additional coin
    // of coin set 0; -1 when the country has none.
    int coinOfCountry(int displayIndex) const;
    int coinsetShown() const;
    // The offset itself while the shown countries reach its block, else 0.
    int existingBlock(int offset) const;
    void fillCells(int offset);
    void showCell(int j, int displayIndex);
    void countClicked(int k, bool plus, Qt::KeyboardModifiers modifiers);
    void pictureDoubleClicked(int k);
    void selectSlot(int j);
    bool slotShown(int j) const;

    Data& m_data;
    PageState& m_state;
    CoinCounter& m_counter;
    QLabel* lblCoinName;
    TabStrip* tbsCoins;
    TabStrip* tbsAdditionalCoins;
    QPushButton* cmdFirstCountries;
    QPushButton* cmdLastCountries;
    AnimationView* dxgCoinsAll;
    QFrame* fraOverviewCoins;
    QLabel* lblOverviewCoins;
    QFrame* fraOverviewCoinsAll;
    QLabel* lblOverviewCoinsAll;
    QVector<CoinCell*> m_cells;
    int m_nominal = 0;
    // The selected cell's slot, -1 for none.
    int m_selectedSlot = -1;
};
