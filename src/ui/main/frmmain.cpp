/*
 * Builds and drives the main window frame. The constructor makes the counter, recovery and sync
 * objects, the tab strip and the page stack, then wires the notifier's signals so that language,
 * settings, coin-count and merge changes reach the pages. A click on an outer tab is sorted by
 * TabModel into a kind and shown on one page of the stack, with the help topic and PageState
 * updated. A language change goes through changeLanguage, whose languageChanged signal recaptions
 * the frame and the pages. Closing either discards the recovery file after Cancel or saves first,
 * and then emits finished.
 */
#include "ui/main/frmmain.h"

#include "core/language.h"
#include "ui/controls/named.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/clientarea.h"
#include "ui/main/coincounter.h"
#include "ui/main/collectionrecovery.h"
#include "ui/main/collectionsync.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/main/tabicons.h"
#include "ui/main/windowplacement.h"
#include "ui/pictures/picturerenderer.h"
#include "ui/main/pages/allcoinspage.h"
#include "ui/main/pages/coincell.h"
#include "ui/main/pages/countrypage.h"
#include "ui/main/pages/detailspanel.h"
#include "ui/main/pages/intropage.h"
#include "ui/main/pages/reportspage.h"
#include "ui/main/pages/searchpanel.h"
#include "ui/shell/help.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/qttexts.h"
#include "ui/shell/session.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Members are built in their declaration order, and m_notifier, m_counter, m_recovery and m_pages
// are all declared before the members that take them, so every reference passed here is to a
// constructed object.
frmMain::frmMain(Session& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_counter(new CoinCounter(session.data, m_notifier, this)),
      m_recovery(new CollectionRecovery(session.data, m_notifier, this)),
      m_sync(new CollectionSync(session, *m_recovery, this)), tbsOptions(named(new TabStrip, "tbsOptions")),
      lblStatus(named(new QLabel, "lblStatus")), m_pages(new QStackedWidget),
      m_intro(new IntroPage(session.data, m_notifier)), m_country(new CountryPage(session, m_state, *m_counter, m_notifier)),
      m_allCoins(new AllCoinsPage(session.data, m_state, *m_counter)),
      m_reports(new ReportsPage(session.data, m_notifier)),
      m_search(new SearchPanel(session.data, m_state, m_notifier, m_pages)) {
    setObjectName(QStringLiteral("frmMain"));
    // With the attribute off, closing only hides the window; its owner decides when it is deleted.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    // Stretch 1 gives the tab strip all spare height; the status label keeps its natural height.
    layout->addWidget(tbsOptions, 1);
    layout->addWidget(lblStatus);
    lblStatus->setVisible(false);
    placeInClientArea(tbsOptions, m_pages);
    for (QWidget* page : std::initializer_list<QWidget*>{m_intro, m_country, m_allCoins, m_reports, m_search})
        m_pages->addWidget(page);
    resize(windowPlacement::kStartSize);
    connect(tbsOptions, &TabStrip::clicked, this, &frmMain::outerTabClicked);
    // An empty path saves without switching the data directory.
    connect(m_intro, &IntroPage::saveClicked, this, [this] { saveNow(QString()); });
    connect(m_intro, &IntroPage::cancelClicked, this, &frmMain::cancel);
    connect(m_intro, &IntroPage::optionsClicked, this, &frmMain::showOptions);
    connect(m_country, &CountryPage::helpContextChanged, this, &frmMain::setHelpContext);
    connect(m_country, &CountryPage::titleDoubleClicked, this, &frmMain::languageDoubleClicked);
    m_country->details().setGeneralNotesBox(&m_intro->generalNotes());
    connect(&m_notifier, &ChangeNotifier::languageChanged, this, &frmMain::recaption);
    // Qt calls slots in the order they were connected, so ADDITIONAL_COINS is updated before
    // refreshOverview asks the TabModel which page is shown.
    connect(&m_notifier, &ChangeNotifier::settingsChanged, this, &frmMain::refreshForAdditionalCoinsHideSetting);
    connect(&m_notifier, &ChangeNotifier::settingsChanged, this, &frmMain::refreshOverview);
    connect(&m_notifier, &ChangeNotifier::coinCountChanged, this, &frmMain::coinCountChanged);
    connect(&m_notifier, &ChangeNotifier::countriesChanged, m_allCoins, &AllCoinsPage::countriesChanged);
    connect(m_sync, &CollectionSync::changedElsewhere, this, &frmMain::collectionChangedElsewhere);
    connect(&m_country->coins(), &CountryCoins::jumpRequested, this, &frmMain::jumpTo);
    connect(m_allCoins, &AllCoinsPage::jumpRequested, this, &frmMain::jumpTo);
    // The page is the context object, so each connection ends when its page is destroyed.
    for (QWidget* page : {static_cast<QWidget*>(m_country), static_cast<QWidget*>(m_allCoins)})
        connect(&m_notifier, &ChangeNotifier::languageChanged, page, [page] { nameCoinCellsForScreenReaders(page); });
    connect(m_search, &SearchPanel::jumpRequested, this, &frmMain::jumpTo);
    tbsOptions->setCornerWidget(m_search->bar());
    tbsOptions->tabListButton();
    // The Tab key walks the top row from left to right, then the page.
    m_search->followInTabOrder(tbsOptions->lastInTabOrder());
    m_counter->setCopiesEditor([this](int d, int set, int c) { openCopiesEditor(d, set, c); });
    fillEuropeImages(m_imlEurope);
    tbsOptions->setImageList(&m_imlFlags);
    m_country->setImageList(&m_imlFlags);
    m_allCoins->setImageList(&m_imlEurope);
    setUpKeys();
    setUpSearchAndCharts();
    setUpImport();
}

frmMain::~frmMain() = default;

// Built anew on each call from the data and the current ADDITIONAL_COINS, so it always matches the
// latest setting.
TabModel frmMain::tabModel() const { return TabModel(m_session.data, m_state.ADDITIONAL_COINS); }

void frmMain::buildOuterTabs() {
    Data& data = m_session.data;
    const TabModel tabs = tabModel();
    tbsOptions->clear();
    // Tabs are numbered from 1. They are appended without captions, and the captions are filled in
    // below.
    for (int t = 1; t <= tabs.count(); ++t)
        tbsOptions->appendTab(QString());
    for (int d = 0; d < tabs.visibleCountries(); ++d)
        tbsOptions->setCaption(tabs.countryTab(d), data.countryCoinSet(d)->name(language()));
    countryCoinSet* first = data.countryCoinSet(0);
    // The nominal tabs follow straight after the country tabs. With 3 visible countries and 8
    // nominals, t runs from 5 to 12. Each takes the name of that coin in the first country's first
    // coin set, or stays empty when there is no country.
    for (int t = tabs.visibleCountries() + 2; t <= tabs.visibleCountries() + tabs.visibleNominals() + 1; ++t)
        tbsOptions->setCaption(t, first ? first->coinset(0).coin(tabs.nominalOf(t)).name() : QString());
    tbsOptions->setCaption(tabs.reportsTab(), translate(QStringLiteral("REPORTS")));
    // The captions of tab 1 and of the additional-coins tab come from here, through
    // languageChanged and recaption.
    changeLanguage();
    // The first and the last tab get no icon here.
    for (int t = 2; t < tabs.count(); ++t)
        setTabIcon(t);
    m_allCoins->buildAdditionalCoinsTabs();
}

void frmMain::setHelpContext(int topic) { setProperty("helpTopic", topic); }

void frmMain::outerTabClicked() {
    // The years table and the details panel are cleared before any page is shown, whichever tab
    // was clicked.
    m_country->hideYearsTable();
    m_country->details().clearDetails();
    const TabModel tabs = tabModel();
    const int t = tbsOptions->selectedTab();
    switch (tabs.kindOf(t)) {
    case TabModel::Kind::Intro:
        showPage(m_intro, 2300);
        m_intro->showPage();
        // A negative currentCountry makes countryKey ignore the coin keys.
        m_state.currentCountry = -1;
        break;
    case TabModel::Kind::Country:
        showPage(m_country, 2400);
        m_country->showCountry(tabs.countryOf(t));
        m_state.lastCountryPageTab = t;
        break;
    case TabModel::Kind::Nominal:
        showPage(m_allCoins, 2500);
        m_allCoins->showNominal(tabs.nominalOf(t));
        break;
    case TabModel::Kind::AdditionalCoins:
        // The additional-coins view always starts at coin set 0.
        m_state.currentCoinSet = 0;
        showPage(m_allCoins, 7000);
        m_allCoins->showAdditionalCoins();
        break;
    case TabModel::Kind::Reports:
        showPage(m_reports, 2700);
        m_state.currentCountry = -1;
        m_reports->showPage();
        break;
    case TabModel::Kind::None: break;
    }
}

// The overview texts of the page shown.
void frmMain::refreshOverview() {
    switch (tabModel().kindOf(tbsOptions->selectedTab())) {
    case TabModel::Kind::Intro: m_intro->refreshOverview(); break;
    case TabModel::Kind::Country: m_country->coins().refreshOverview(); break;
    case TabModel::Kind::Nominal:
    case TabModel::Kind::AdditionalCoins: m_allCoins->refreshOverview(); break;
    // Reports have no overview text to refresh.
    case TabModel::Kind::Reports:
    case TabModel::Kind::None: break;
    }
}

// Brings the page into view; the flag of the country page shown last goes out of view.
void frmMain::showPage(QWidget* page, int helpTopic) {
    setHelpContext(helpTopic);
    // This runs before the switch, so the flag is hidden even when the same country page is shown
    // again.
    m_country->hideFlagOf(m_state.lastCountry);
    m_pages->setCurrentWidget(page);
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // Only the press of Shift is recorded here.
    if (event->key() == Qt::Key_Shift)
        m_session.shiftPressed = true;
    // Keys that the coin pages do not use go to the base class.
    if (!countryKey(event))
        QWidget::keyPressEvent(event);
}

void frmMain::selectNextOuterTab() {
    // After the last tab the first is selected: with 12 tabs, tab 12 goes to 1.
    const int next = tbsOptions->selectedTab() >= tbsOptions->count() ? 1 : tbsOptions->selectedTab() + 1;
    tbsOptions->setSelectedTab(next);
}

void frmMain::languageDoubleClicked() {
    // Languages cycle from 0 to 14: at 14 or above the next is 0.
    setLanguage(static_cast<qint16>(language() >= 14 ? 0 : language() + 1));
    changeLanguage();
    // The shown page is shown again so that it takes the new language.
    outerTabClicked();
}

void frmMain::changeLanguage() {
    // Qt's texts and the help follow first, so the slots of languageChanged see them already
    // switched.
    followLanguageWithQtTexts();
    helpFollowsLanguage();
    Q_EMIT m_notifier.languageChanged();
}

void frmMain::recaption() {
    const TabModel tabs = tabModel();
    // Captions are set only once the strip has as many tabs as the model, which is not yet the
    // case before buildOuterTabs.
    if (tbsOptions->count() == tabs.count()) {
        tbsOptions->setCaption(tabs.reportsTab(), translate(QStringLiteral("REPORTS")));
        if (m_state.ADDITIONAL_COINS == 1)
            tbsOptions->setCaption(tabs.additionalCoinsTab(), translate(QStringLiteral("ADDITIONAL_COINS")));
        tbsOptions->setCaption(1, translate(QStringLiteral("EURO_TAB")));
        for (int d = 0; d < tabs.visibleCountries(); ++d)
            tbsOptions->setCaption(tabs.countryTab(d), m_session.data.countryCoinSet(d)->name(language()));
    }
    tbsOptions->tabListButton()->setToolTip(translate(QStringLiteral("ALL_TABS")));
    tbsOptions->tabListButton()->setAccessibleName(translate(QStringLiteral("ALL_TABS")));
    setProperty("helpFile", helpFilePath());
    changeTitel();
    refreshOverview();
}

void frmMain::changeTitel() {
    const QString product = translate(QStringLiteral("PRODUCTNAME_TWK"));
    const QString user = m_session.data.userName();
    QString title;
    // Without a user name the title is a space and the product name only.
    if (user.isEmpty())
        title = QLatin1Char(' ') + product;
    else if (language() == 7)
        title = QLatin1Char(' ') + product + QStringLiteral(": ") + translate(QStringLiteral("EUROCOINS")) +
                QStringLiteral(" - ") + user;
    else
        title = QLatin1Char(' ') + product + QStringLiteral(": ") + translate(QStringLiteral("EUROCOINS")) +
                QLatin1Char(' ') + translate(QStringLiteral("OF")) + QLatin1Char(' ') + user;
    if (m_session.readOnly)
        title += QStringLiteral(" (") + translate(QStringLiteral("READ_ONLY")) + QLatin1Char(')');
    setWindowTitle(title);
}

void frmMain::changeFont(const QString& fontName) {
    m_intro->setHeadingFont(fontName);
    m_country->setHeadingFont(fontName);
    m_allCoins->setHeadingFont(fontName);
    m_reports->setHeadingFont(fontName);
}

void frmMain::refreshForAdditionalCoinsHideSetting() {
    // A set displayNoAdditionalcoins gives 0, which means the tab is hidden.
    m_state.ADDITIONAL_COINS = m_session.data.displayNoAdditionalcoins() ? 0 : 1;
    const QString caption = translate(QStringLiteral("ADDITIONAL_COINS"));
    const int lastButOne = tbsOptions->count() - 1;
    // The tab is recognised by the caption in the current language on the last-but-one tab. With
    // 14 tabs, tab 13 is checked.
    const bool present = tbsOptions->caption(lastButOne) == caption;
    const bool remove = m_state.ADDITIONAL_COINS == 0 && present;
    const bool add = m_state.ADDITIONAL_COINS == 1 && !present;
    if (remove)
        tbsOptions->removeTab(lastButOne);
    else if (add)
        tbsOptions->addTab(tbsOptions->count(), caption);
    // When the number of tabs changed, tab 1 is selected.
    if (remove || add)
        tbsOptions->setSelectedTab(1);
    refreshForDisplaySetOnlySetting();
}

void frmMain::refreshForDisplaySetOnlySetting() {
    // Recomputes the icons of every tab but the first and the last.
    for (int t = 2; t < tbsOptions->count(); ++t)
        setTabIcon(t);
}

void frmMain::cancel() {
    // No is the default answer, so Enter alone does not cancel.
    const auto answer = messageBox::show(translate(QStringLiteral("CANCEL")), translate(QStringLiteral("CANCEL_QUESTION")),
                                         messageBox::Buttons::YesNo, messageBox::Answer::No, this);
    if (answer != messageBox::Answer::Yes)
        return;
    m_cancelled = true;
    close();
}

// Cancel discards the changes of this run, and with them the recovery file.
void frmMain::closeEvent(QCloseEvent* event) {
    // After Cancel nothing is saved, and the recovery file goes too.
    if (m_cancelled)
        m_recovery->discard();
    else if (m_saveOnClose && !saveBeforeClosing()) {
        event->ignore();
        return;
    }
    // The picture library is stopped before the close is accepted and finished is emitted.
    stopImageLibrary();
    event->accept();
    Q_EMIT finished();
}
