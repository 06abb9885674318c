#pragma once

#include "stats/changetracking.h"
#include "ui/main/tabmodel.h"

#include <QVector>
#include <QWidget>

struct Session;
class AnimationView;
class ImageList;
class QLabel;
class QPushButton;
class QStackedWidget;
class TabStrip;
class frmSplash;
class frmUser;

// The main window: the outer tab strip with the intro, country, nominal, additional-coins and reports pages.
class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Session& session, QWidget* parent = nullptr);
    ~frmMain() override;

    // The main side of the start-up, from the picture library to the window placement. False when the
    // program must end (the error was shown); nothing has been saved then.
    bool load(frmUser* chooser);

    // Saves the collection and the system settings; with a directory it also switches the data directory.
    void saveNow(const QString& newDataPath);
    // Asks, and on Yes closes the window without writing anything.
    void cancel();

    void changeTitel();
    // Re-captions the outer tabs and the intro buttons in the current language, then the title.
    void changeLanguage();
    // The font of the heading labels: "MS Sans Serif" for languages 3, 10, 12 and 14, else "Arial".
    void changeFont(const QString& fontName);
    void refreshForAdditionalCoinsHideSetting();
    void saveWindowPlacement();
    void restoreWindowPlacement();
    void buildOuterTabs();
    void buildAdditionalCoinsTabs();
    TabModel tabModel() const;

    static int tabYear(const QString& caption);
    static bool tabIsSpecial(const QString& caption);
    static bool tabIsSecondCoin(const QString& caption);

    // Page state.
    int ADDITIONAL_COINS = 1;
    int currentCountry = -1;
    int lastCountry = 0;
    int lastCountryPageTab = 0;
    int currentCoinSet = 0;
    int selectedCoin = -1;
    int lastSelectedCoin = 0;
    int countriesOffset = 0;
    int additionalCoinsOffset = 0;
    int currentDetailTab = 0;
    int notesDisplayIndex = -1;

    // The statistic values at the start of the tracking period, taken at start-up.
    TrackerSnapshot initialSnapshot;

    TabStrip* tbsOptions;
    QStackedWidget* m_pages;
    QWidget* fraIntro;
    QLabel* lblIntroVersion;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    AnimationView* dxgContent;
    QWidget* fraCountryPage;
    QLabel* lblEuroCoins;
    QLabel* lblCountry;
    TabStrip* tbsCountryPage;
    QWidget* fraCoins;
    QWidget* fraCoins2;
    QWidget* fraYears;
    QLabel* lblYearsTitle;
    AnimationView* dxgYears;
    QWidget* fraCoinsAll;
    QLabel* lblCoinName;
    TabStrip* tbsCoins;
    TabStrip* tbsAdditionalCoins;
    QPushButton* cmdFirstCountries;
    QPushButton* cmdLastCountries;
    AnimationView* dxgCoinsAll;
    AnimationView* dxgEuropeFlag;
    QWidget* fraReports;
    QVector<AnimationView*> flagViews; // one per catalogue country; view d shows the flag of display index d

Q_SIGNALS:
    // The collection was left; the program ends.
    void finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildIntroPage();
    QWidget* buildCountryPage();
    QWidget* buildCoinsAllPage();
    void outerTabClicked();
    void showIntro();
    void showCountry(int tab);
    void showNominal(int tab);
    void showAdditionalCoins();
    void showReports();
    void rebuildCountryInnerTabs(int displayIndex);
    void selectPreferredInnerTab(int displayIndex);
    void countryInnerTabClicked();
    void showCoinsOrYears(bool coins);
    void coinPageTabClicked();
    void yearTabClicked();
    void updatePagingButtons();
    void setHelpContext(int topic);
    void languageDoubleClicked();
    void hideFlagOf(int displayIndex);
    void showFlagOf(int displayIndex);
    void loadFlagAnimations(frmSplash& splash);
    bool loadEuropeFlag();
    void applyNewCollectionDefaults();
    // The catalogue and the collection (none when it does not exist yet), then the tracking snapshot.
    void openAndSnapshot(frmSplash& splash, bool exists);
    bool askFirstStart();
    void saveAtShutDown();
    void finishLoading();

    Session& m_session;
    bool m_cancelled = false;
    bool m_saveOnClose = false;
    qint16 m_knownCountries = 0;
};
