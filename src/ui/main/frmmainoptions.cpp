// The settings windows as the main window opens them, and how the frame follows what they changed.

#include "core/language.h"
#include "ui/controls/tabstrip.h"
#include "ui/dialogs/frmcoins.h"
#include "ui/dialogs/frmcountries.h"
#include "ui/dialogs/frmoptions.h"
#include "ui/main/frmmain.h"
#include "ui/shell/dialogrunner.h"
#include "ui/shell/session.h"

void frmMain::showOptions() {
    Data& data = m_session.data;
    const bool wasProfi = data.professional();
    const int oldLanguage = language();
    const int oldSecond = secondLanguage();
    bool switchedDirectory = false;
    // The options window calls this with the new data directory; switchedDirectory is true only
    // when saveNow succeeded, and the lambda's result tells the window the same.
    frmOptions options(m_session, [this, &switchedDirectory](const QString& newDataPath) {
        switchedDirectory = saveNow(newDataPath);
        return switchedDirectory;
    });
    connect(&options, &frmOptions::coinSettingsRequested, this, &frmMain::showCoinSettings);
    connect(&options, &frmOptions::countrySettingsRequested, this, &frmMain::showCountrySettings);
    const int result = dialogRunner::run(options);
    // This is checked before the dialog's result, so a successful directory switch closes the
    // program even when the window was then cancelled.
    if (switchedDirectory) {
        // The collection was saved into the old directory; the program ends and opens the new one next time.
        m_saveOnClose = false;
        close();
        return;
    }
    if (result != QDialog::Accepted)
        return;
    changeTitel();
    // The heading font is swapped only when the new main language needs another family; a change
    // of the second language alone still calls changeLanguage.
    if (language() != oldLanguage || secondLanguage() != oldSecond) {
        if (headingFontFor(language()) != headingFontFor(oldLanguage))
            changeFont(headingFontFor(language()));
        changeLanguage();
    }
    // The mode signal goes out only when the Profi setting flipped; settingsChanged goes out on
    // every accepted dialog.
    if (data.professional() != wasProfi)
        Q_EMIT m_notifier.programModeChanged();
    Q_EMIT m_notifier.settingsChanged();
}

// The total country count is passed as the known count, unlike placeNewCountries, which passes the
// count known at opening.
void frmMain::showCountrySettings() { runCountrySettings(m_session.data.getNumberOfCountries()); }

void frmMain::runCountrySettings(int knownCountries) {
    frmCountries countries(m_session.data, this);
    countries.explainUnknownCountries(knownCountries);
    if (dialogRunner::run(countries) != QDialog::Accepted)
        return;
    buildOuterTabs();
    loadFlagAnimations(nullptr);
    tbsOptions->setSelectedTab(1);
    Q_EMIT m_notifier.countriesChanged();
    Q_EMIT m_notifier.settingsChanged();
}

void frmMain::showCoinSettings() {
    frmCoins coins(m_session, this);
    if (dialogRunner::run(coins) != QDialog::Accepted)
        return;
    // Set before buildOuterTabs, in the same order as in load and collectionChangedElsewhere.
    m_state.ADDITIONAL_COINS = m_session.data.displayNoAdditionalcoins() ? 0 : 1;
    buildOuterTabs();
    refreshForFraCoinPos();
    tbsOptions->setSelectedTab(1);
    Q_EMIT m_notifier.settingsChanged();
}

void frmMain::placeNewCountries() {
    // Example: the collection knew 20 countries and the catalogue now has 22, so the country
    // settings open with 20.
    if (m_knownCountries >= m_session.data.getNumberOfCountries())
        return;
    runCountrySettings(m_knownCountries);
    tbsOptions->setSelectedTab(1);
}
