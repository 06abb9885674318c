#pragma once

#include "stats/changetracking.h"
#include "ui/controls/imagelist.h"
#include "ui/main/changenotifier.h"
#include "ui/main/pages/pagestate.h"
#include "ui/main/tabmodel.h"

#include <QWidget>
#include <optional>

struct Session;
class AllCoinsPage;
class BackgroundLoad;
class ChartsPage;
class QAction;
class CoinCounter;
class CollectionRecovery;
class CollectionSync;
class QLabel;
class CountryPage;
class IntroPage;
class QStackedWidget;
class ReportsPage;
class SearchPanel;
class Statistic;
class TabStrip;
class UserMessages;
class frmSplash;
class frmUser;
struct JumpTarget;

// The main window's frame: the outer tab strip tbsOptions over a stack of pages (intro, country, the
// nominal and additional-coins pages, reports), the routing from a tab to its page, load and save.
class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Session& session, QWidget* parent = nullptr);
    ~frmMain() override;

    // The main side of the start-up, from the picture library to the window placement. False when the
    // program must end (the error was shown); nothing has been saved then. With `opening`, the collection is
    // being opened on another thread and is taken from there.
    bool load(frmUser* chooser, BackgroundLoad* opening = nullptr);

    // Saves the collection, its notes and the system settings; with a directory it also switches the data
    // directory, but only once the collection and its notes are saved. False when anything was not saved: a
    // box then says so and why, and the directory stays.
    bool saveNow(const QString& newDataPath);
    // Asks, and on Yes closes the window without writing anything.
    void cancel();

    void changeTitel();
    // The overview texts of the page shown (intro page boxes, or the line under a coin grid).
    void refreshOverview();
    // Tells every view that the language changed: the outer tabs, the pages' captions, the help file and
    // the title follow it.
    void changeLanguage();
    // The font of the heading labels: "MS Sans Serif" for languages 3, 10, 12 and 14, else "Arial".
    void changeFont(const QString& fontName);
    // Adds or removes the additional-coins tab after the setting changed and recomputes the outer tabs' icons;
    // runs on every settingsChanged.
    void refreshForAdditionalCoinsHideSetting();
    void saveWindowPlacement();
    void restoreWindowPlacement();
    void buildOuterTabs();
    // The options window; what OK changed reaches the views through the notifier.
    void showOptions();
    // The country settings window; on OK the country tabs and flags follow the new display order.
    void showCountrySettings();
    // The coin settings window; on OK the nominal tabs, the icons and the pages follow what it hides.
    void showCoinSettings();
    TabModel tabModel() const;

    // Tab icons (imlFlags on the outer and country tabs, imlEurope on the page and year tabs).
    void setTabIcon(int t);
    // The inner tab's icon on the page of outer tab t: country inner tab, page tab or year tab (0 where unused).
    void setInnerTabIcon(int t, int countryInnerTab, int pageTab, int yearTab);
    // The icons a count change of the coin touches: its country's tab, its nominal or additional-coins tab,
    // and the selected inner tabs.
    void refreshCountIcons(int displayIndex, int coinIndex);
    void refreshForDisplaySetOnlySetting();
    void refreshForFraCoinPos();
    // The picture lists of the tab strips; the flags come from the catalogue's flag list (their files).
    void setFlagPictures(const QStringList& files);
    // A double click on a coin picture: outer tab, inner tab, page tab, coin, year tab, block of countries.
    void jumpTo(const JumpTarget& target);
    CoinCounter& counter() { return *m_counter; }
    // The recovery file of the open collection.
    CollectionRecovery& recovery() { return *m_recovery; }

    // The collection file changed by another program: what is merged or reloaded.
    CollectionSync& sync() { return *m_sync; }
    // The views follow a collection merged or read again after it changed elsewhere; the status line says so.
    void collectionChangedElsewhere(const QString& message);
    // A message in the status line under the pages, for a while.
    void showStatus(const QString& message);

    const PageState& pageState() const { return m_state; }
    ChangeNotifier& notifier() { return m_notifier; }
    // The statistic values at the start of the tracking period, taken at start-up.
    const TrackerSnapshot& initialSnapshot() const { return m_initialSnapshot; }

Q_SIGNALS:
    // The collection was left; the program ends.
    void finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void outerTabClicked();
    void showPage(QWidget* page, int helpTopic);
    // The frame's part of a language change: the outer tabs, the help file, the title.
    void recaption();
    void setHelpContext(int topic);
    void languageDoubleClicked();
    // The flags of the shown countries; with a splash window each one is a progress step.
    void loadFlagAnimations(frmSplash* splash);
    bool loadEuropeFlag();
    void applyNewCollectionDefaults();
    // The catalogue and the collection (none when it does not exist yet), then the tracking snapshot.
    void openAndSnapshot(frmSplash& splash, bool exists, BackgroundLoad* opening, std::optional<Statistic>& totals);
    void fitToScreen();
    bool askFirstStart();
    bool saveAll(const QString& newDataPath, UserMessages& messages);
    // The save at the end; when it fails the collector decides. False when the program is to stay open.
    bool saveBeforeClosing();
    bool saveElsewhere(UserMessages& messages);
    void finishLoading();
    // Offers the changes a run that ended without saving left in the recovery file (before the tabs are built).
    void offerRecovery(QWidget* parent);
    // Offers to merge each conflict copy of the collection that a sync program left beside it.
    void offerConflictCopies();
    void coinCountChanged(int country, int coinset, int coinIndex);
    void openCopiesEditor(int displayIndex, int coinset, int coinIndex);
    void setUpKeys();
    void captionUndoActions();
    // Ctrl+F into the search field, and the charts window: keys and entries of the window's context menu.
    void setUpSearchAndCharts();
    // The import window from the intro page's button and Ctrl+I (an entry of the window's context menu); on Import
    // a backup of the collection file is kept, then the counts change in one undoable step.
    void setUpImport();
    void captionImport();
    void showImport();
    void captionSearchAndCharts();
    void showCharts();
    // Ctrl+Tab: the next outer tab, after the last the first.
    void selectNextOuterTab();
    bool countryKey(QKeyEvent* event);
    bool allCoinsKey(QKeyEvent* event);
    void makeReadOnly();
    // The catalogue has countries the collection has never seen: the user places them.
    void placeNewCountries();
    // The country settings window, explaining the hidden countries a collection that knows the catalogue's first
    // `knownCountries` has never seen.
    void runCountrySettings(int knownCountries);

    Session& m_session;
    PageState m_state;
    ChangeNotifier m_notifier;
    CoinCounter* m_counter;
    CollectionRecovery* m_recovery;
    CollectionSync* m_sync;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_find = nullptr;
    QAction* m_showCharts = nullptr;
    QAction* m_import = nullptr;
    ImageList m_imlFlags;
    ImageList m_imlEurope;
    TrackerSnapshot m_initialSnapshot;
    TabStrip* tbsOptions;
    QLabel* lblStatus;
    QStackedWidget* m_pages;
    IntroPage* m_intro;
    CountryPage* m_country;
    AllCoinsPage* m_allCoins;
    ReportsPage* m_reports;
    SearchPanel* m_search;
    ChartsPage* m_charts = nullptr; // made when first opened
    bool m_cancelled = false;
    bool m_saveOnClose = false;
    qint16 m_knownCountries = 0;
};
