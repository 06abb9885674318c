#pragma once

#include <QVector>
#include <QWidget>

class AnimationView;
class ChangeNotifier;
class CoinCounter;
class CountryCoins;
class Data;
class DetailsPanel;
class YearsTable;
class ImageList;
class QLabel;
class TabStrip;
struct PageState;
struct Session;

// A country's page (fraCountryPage): the title with the country's flag, and the inner tab strip
// tbsCountryPage over either the coin grid (fraCoins) with the details panel (fraCoins2) or the years
// table (fraYears). A double click on the title asks for the next UI language.
class CountryPage : public QWidget {
    Q_OBJECT
public:
    CountryPage(Session& session, PageState& state, CoinCounter& counter, ChangeNotifier& notifier,
                QWidget* parent = nullptr);

    // Fills the page for the country with this display index and selects its preferred inner tab.
    void showCountry(int displayIndex);
    void hideYearsTable();

    // One flag view per catalogue country; view d shows the flag of display index d. An empty path leaves
    // the view empty. False when a file does not load.
    void clearFlags();
    bool addFlag(const QString& path);
    void hideFlagOf(int displayIndex);

    void setHeadingFont(const QString& fontName);

    // The flags of the inner tabs come from this list (imlFlags).
    void setImageList(const ImageList* flags);
    // The icon of inner tab i (a coin set or the additional coins) by the inner tab icon mode.
    void setInnerTabIcon(int innerTab);
    int selectedInnerTab() const;
    void selectInnerTab(int innerTab);
    // The inner tab whose caption names the additional coins; 0 when the country has none.
    int additionalCoinsInnerTab() const;
    bool isAdditionalCoinsInnerTab() const;
    void refreshForFraCoinPos();
    CountryCoins& coins() { return *fraCoins; }
    DetailsPanel& details() { return *fraCoins2; }
    YearsTable& yearsTable() { return *fraYears; }

Q_SIGNALS:
    void helpContextChanged(int topic);
    void titleDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTitle();
    QWidget* buildInnerPage();
    void showTitle(int displayIndex);
    void showFlagOf(int displayIndex);
    void rebuildInnerTabs(int displayIndex);
    void selectPreferredInnerTab(int displayIndex);
    void innerTabClicked();
    void showCoinsOrYears(bool coins);
    void layOutInnerPage();
    // Where the details panel (fraCoins2) and the years table (fraYears) stand; each panel is placed in the
    // rectangle it is given.
    void placeDetailsPanel(const QRect& area);
    void placeYearsTable(const QRect& area);

    Data& m_data;
    PageState& m_state;
    QWidget* fraCountryTitle;
    QLabel* lblEuroCoins;
    QLabel* lblCountry;
    TabStrip* tbsCountryPage;
    QWidget* fraCountryInner = nullptr;
    CountryCoins* fraCoins;
    DetailsPanel* fraCoins2;
    YearsTable* fraYears;
    QLabel* lblYearsTitle;
    AnimationView* dxgYears;
    QVector<AnimationView*> m_flags;
};
