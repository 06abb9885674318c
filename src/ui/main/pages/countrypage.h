#pragma once

#include <QVector>
#include <QWidget>

class AnimationView;
class Data;
class QLabel;
class TabStrip;
struct PageState;

// A country's page (fraCountryPage): the title with the country's flag, and the inner tab strip
// tbsCountryPage over either the coin grid (fraCoins) with the details panel (fraCoins2) or the years
// table (fraYears). A double click on the title asks for the next UI language.
class CountryPage : public QWidget {
    Q_OBJECT
public:
    CountryPage(Data& data, PageState& state, QWidget* parent = nullptr);

    // Fills the page for the country with this display index and selects its preferred inner tab.
    void showCountry(int displayIndex);
    void hideYearsTable();

    // One flag view per catalogue country; view d shows the flag of display index d. An empty path leaves
    // the view empty. False when a file does not load.
    void clearFlags();
    bool addFlag(const QString& path);
    void hideFlagOf(int displayIndex);

    void setHeadingFont(const QString& fontName);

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

    Data& m_data;
    PageState& m_state;
    QWidget* fraCountryTitle;
    QLabel* lblEuroCoins;
    QLabel* lblCountry;
    TabStrip* tbsCountryPage;
    QWidget* fraCoins;
    QWidget* fraCoins2;
    QWidget* fraYears;
    QLabel* lblYearsTitle;
    AnimationView* dxgYears;
    QVector<AnimationView*> m_flags;
};
