#pragma once

#include <QWidget>

class AnimationView;
class Data;
class QLabel;
class QPushButton;
class TabStrip;
struct PageState;

// The page of all countries' coins (fraCoinsAll), shared by the nominal pages (page tabs tbsCoins) and
// the additional-coins page (year tabs tbsAdditionalCoins); the two differ in which strip is visible.
class AllCoinsPage : public QWidget {
    Q_OBJECT
public:
    AllCoinsPage(Data& data, PageState& state, QWidget* parent = nullptr);

    // Fills the page for the nominal with this coin index (0..7) and selects its first page tab.
    void showNominal(int coinIndex);
    // Fills the page for the additional coins and selects the first year tab.
    void showAdditionalCoins();
    // The year tabs, newest year first: "2005*" special coins, "2005/2" second coins, "2005" the others.
    void buildAdditionalCoinsTabs();
    // False when the picture does not load.
    bool loadEuropeFlag(const QString& path);
    void setHeadingFont(const QString& fontName);

    // A year tab's caption read back.
    static int tabYear(const QString& caption);
    static bool tabIsSpecial(const QString& caption);
    static bool tabIsSecondCoin(const QString& caption);

private:
    QString nominalTitle(int nominal) const;
    void pageTabClicked();
    void updatePagingButtons();

    Data& m_data;
    PageState& m_state;
    QLabel* lblCoinName;
    TabStrip* tbsCoins;
    TabStrip* tbsAdditionalCoins;
    QPushButton* cmdFirstCountries;
    QPushButton* cmdLastCountries;
    AnimationView* dxgCoinsAll;
};
