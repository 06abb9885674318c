// The main side of the start-up: catalogue, collection, tabs, flags and window placement.

#include "core/language.h"
#include "core/programpaths.h"
#include "files/backgroundload.h"
#include "files/cataloguefiles.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "files/opencollection.h"
#include "stats/statistic.h"
#include "ui/controls/tabstrip.h"
#include "ui/dialogs/frmfirst.h"
#include "ui/dialogs/frmuser.h"
#include "ui/main/collectionrecovery.h"
#include "ui/main/collectionsync.h"
#include "ui/main/frmmain.h"
#include "ui/main/coincounter.h"
#include "ui/main/frmsplash.h"
#include "ui/main/pages/allcoinspage.h"
#include "ui/main/pages/coincell.h"
#include "ui/main/pages/countrypage.h"
#include "ui/main/pages/detailspanel.h"
#include "ui/main/pages/intropage.h"
#include "ui/main/pages/reportspage.h"
#include "ui/main/windowplacement.h"
#include "ui/pictures/picturerenderer.h"
#include "ui/shell/dialogrunner.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"

#include <QFileInfo>
#include <QScreen>

namespace {

// A flag or Europe flag animation that reports no file loaded: a file error with empty source and text.
FileError animationMissing(const QString& path) { return FileError(path, 0, QString(), QString()); }

} // namespace

bool frmMain::load(frmUser* chooser, BackgroundLoad* opening) {
    Data& data = m_session.data;
    initialiseImageLibrary();
    m_state.notesCountry = -1;
    fitToScreen();
    if (chooser)
        chooser->close();
    m_intro->setVersionText(programVersionText());
    const bool exists = QFileInfo::exists(m_session.collectionPath());
    frmSplash splash(&m_session.shiftPressed);
    std::optional<Statistic> totals;
    try {
        if (exists && !opening) // a collection opened on another thread has its language already
            determineLanguage(m_session.collectionPath());
        else if (!exists && !askFirstStart())
            return false;
        splash.showWelcome();
        splash.setFileMultiplier(catalogueFileMultiplier());
        openAndSnapshot(splash, exists, opening, totals);
        m_intro->setTrackerStart(m_initialSnapshot);
        m_intro->setTodayColour(m_session.changeColour);
        setFlagPictures(splash.flagPictures);
        if (!exists)
            applyNewCollectionDefaults();
        if (!m_session.readOnly) // a collection only looked at writes nothing, recovery files neither
            offerRecovery(&splash);
        m_state.currentDetailTab = data.coinDetailTabsDefaultTab() < 1 ? 4 : data.coinDetailTabsDefaultTab();
        m_state.ADDITIONAL_COINS = data.displayNoAdditionalcoins() ? 0 : 1;
        buildOuterTabs();
        m_country->details().loadGeneralNotes();
        m_intro->buildContentButtons();
        loadFlagAnimations(&splash);
        if (!loadEuropeFlag())
            return false;
    } catch (const FileError& error) {
        splash.close();
        showFileError(error);
        return false;
    } catch (const std::exception& error) {
        splash.close();
        showUnexpectedError(QStringLiteral("ERROR_EXIT"), QStringLiteral("frmMain"), error);
        return false;
    }
    finishLoading();
    restoreWindowPlacement();
    splash.close();
    m_saveOnClose = true;
    if (m_session.readOnly)
        makeReadOnly();
    if (totals)
        m_intro->setTotalsAsRead(*totals);
    placeNewCountries();
    m_sync->begin();
    if (!m_session.readOnly)
        offerConflictCopies();
    return true;
}

// The designed size is the smallest the window can be made, and the start size the size of a window never
// placed; both inside the free area of the screen, which a strongly scaled small screen makes smaller.
void frmMain::fitToScreen() {
    const QScreen* shownOn = screen();
    const QRect available = shownOn ? shownOn->availableGeometry() : QRect(QPoint(0, 0), windowPlacement::kStartSize);
    setMinimumSize(windowPlacement::minimumSize(available));
    resize(windowPlacement::startSize(available));
}

bool frmMain::askFirstStart() {
    frmFirst first(this);
    connect(&first, &frmFirst::fontChosen, this, &frmMain::changeFont);
    changeFont(headingFontFor(language()));
    dialogRunner::run(first);
    m_session.data.setProfessional(first.profiSelected());
    m_state.currentDetailTab = 4;
    return true;
}

// In Profi mode the tracking start's totals are the intro overview's too; they are kept in `totals` for it.
void frmMain::openAndSnapshot(frmSplash& splash, bool exists, BackgroundLoad* opening,
                              std::optional<Statistic>& totals) {
    Data& data = m_session.data;
    m_knownCountries = opening ? opening->finish(splash)
                               : openCollection(data, exists ? m_session.collectionPath() : QString(), splash,
                                                Translations::AlreadyLoaded);
    if (!exists) {
        m_initialSnapshot = startTrackingNewCollection(data);
        return;
    }
    if (!splash.headingFont.isEmpty())
        changeFont(splash.headingFont);
    Statistic statistic(data);
    m_initialSnapshot = takeTrackerSnapshot(data, statistic);
    if (data.professional())
        totals.emplace(statistic);
}

// The collection as read is what the recovery file's changes are measured against, restored ones included.
void frmMain::offerRecovery(QWidget* parent) {
    const int languageBefore = language();
    m_recovery->begin(m_session.collectionPath());
    if (m_recovery->offer(parent) && headingFontFor(language()) != headingFontFor(languageBefore))
        changeFont(headingFontFor(language()));
}

void frmMain::applyNewCollectionDefaults() {
    Data& data = m_session.data;
    data.setReportsSearchList(true);
    data.setReportsOfferList(false);
    data.setReportsOfferListComplete(false);
    data.setReportsOfferRestriction(false);
    data.setReportsDisplayNumber(false);
    data.setReportsDisplayDate(false);
    data.setReportsDisplayContact(false);
    data.setReportsContactText(QString());
    data.setReportsReportStyle(0);
    data.setDefaultReportLook();
    data.setMissingCoinMode(4);
    data.setTabIconMode(1);
}

void frmMain::loadFlagAnimations(frmSplash* splash) {
    Data& data = m_session.data;
    if (splash)
        splash->setProgressCaption(translate(QStringLiteral("LOAD_ANIMATIONS")));
    m_country->clearFlags();
    const int visible = data.getNumberOfVisibleCountries();
    for (int i = 0; i < data.getNumberOfCountries(); ++i) {
        const QString path = i < visible ? programPath(data.countryCoinSet(i)->flag()) : QString();
        if (!m_country->addFlag(path))
            throw animationMissing(path);
        if (splash)
            splash->addCountry();
    }
}

// The three views of the Europe flag, in this order; the first that fails ends the start.
bool frmMain::loadEuropeFlag() {
    const QString path = programPath(m_session.data.europeFlag());
    if (!m_reports->loadEuropeFlag(path) || !m_allCoins->loadEuropeFlag(path) || !m_intro->loadEuropeFlag(path))
        throw animationMissing(path);
    return true;
}

// The stored full-screen setting is the reports page's report-alone layout; the window keeps its placement.
void frmMain::finishLoading() {
    changeTitel();
    m_country->details().initialiseFlxCopies();
    m_reports->setUp();
    tbsOptions->setSelectedTab(1);
    Data& data = m_session.data;
    const QString version = data.version();
    m_intro->appendToVersionText(QStringLiteral(" / ") + version.left(version.indexOf(QStringLiteral(" ("))));
}

// A collection only looked at: its count controls and the import take no input, and a count that still
// arrives (a key, the years table) is refused with a word of why.
void frmMain::makeReadOnly() {
    m_counter->makeReadOnly([this] {
        messageBox::show(translate(QStringLiteral("INFORMATION_TITLE")), translate(QStringLiteral("COLLECTION_READ_ONLY")),
                         messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
    });
    for (CoinCell* cell : findChildren<CoinCell*>())
        cell->setCountingEnabled(false);
    m_import->setEnabled(false);
    m_intro->setImportEnabled(false);
}
