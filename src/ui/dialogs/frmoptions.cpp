/*
 * Lets the user change the display settings, mode, user name, change tracking and interface
 * languages. The constructor sets the captions and fills the language lists, then mirrorData
 * copies the current Data values into the controls before any signal is connected. Nothing reaches
 * Data until applyControls runs; OK, closing by the frame and the data directory switch all call
 * it before accepting, while Cancel rejects without writing. The language lists are matched by
 * text rather than by index, because language numbers without a translation are left out.
 */
#include "ui/dialogs/frmoptions.h"

#include "core/language.h"
#include "core/programpaths.h"
#include "ui/controls/screen.h"
#include "ui/dialogs/frmdatapath.h"
#include "ui/pictures/picturerenderer.h"
#include "ui/shell/dialogrunner.h"
#include "ui/shell/help.h"
#include "ui/shell/session.h"
#include "ui/shell/widgethelpers.h"
#include "ui_frmoptions.h"

#include <QCloseEvent>
#include <QFileInfo>

namespace {

// Turns a Latin-1 key into its translated text.
QString tr_(const char* key) { return translate(QString::fromLatin1(key)); }

// Replaces all entries. The list index read back later is stored as a mode number, so the entries
// must stay in the order the modes are numbered.
void fill(QComboBox* list, std::initializer_list<QString> entries, int selected) {
    list->clear();
    for (const QString& entry : entries)
        list->addItem(entry);
    list->setCurrentIndex(selected);
}

void fillIconModes(QComboBox* list, int selected) {
    fill(list,
         {tr_("NO_ICONS"), tr_("ALWAYS_ICONS"), tr_("ICONS_IF_COMPLETE"), tr_("COLOURED_ICONS_IF_COMPLETE"),
          tr_("ICONS_IF_COMPLETE_STANDARD"), tr_("COLOURED_ICONS_IF_COMPLETE_STANDARD")},
         selected);
}

// Names and numbers are converted through kLanguageNames in both directions; looked-up text that
// is not a number gives 0 from toInt.
int languageNumber(const QString& name) { return lookUpText(name, kLanguageNames).toInt(); }

QString languageName(int number) { return lookUpText(QString::number(number), kLanguageNames); }

// findText gives -1 for a name not in the list, which leaves the box with no current entry.
void selectName(QComboBox* list, const QString& name) { list->setCurrentIndex(list->findText(name)); }

// The picture library label: the library's name and version while it runs, and the twips per pixel when they
// are not 15.
QString pictureLibraryText() {
    // Empty while the picture library is not available, so only the twips note can appear then.
    QString text = pictureLibraryAvailable() ? QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) : QString();
    // At 12 twips per pixel both ways, the text ends in " (12/12)".
    if (twipsPerPixelX() != 15 || twipsPerPixelY() != 15)
        text += QStringLiteral(" (%1/%2)").arg(twipsPerPixelX()).arg(twipsPerPixelY());
    return text;
}

} // namespace

frmOptions::frmOptions(Session& session, std::function<bool(const QString&)> saveAndSwitch, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmOptions>()), m_session(session),
      m_saveAndSwitch(std::move(saveAndSwitch)) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 8200);
    // mirrorData must follow fillLanguages, because it selects the current languages by their
    // names in the filled lists.
    setCaptions();
    fillLanguages();
    mirrorData();
    // The connections come after mirrorData, so its checks made from code do not fire the
    // handlers; mirrorData calls modeClicked itself instead.
    connect(m_ui->rabProfi, &QRadioButton::toggled, this, &frmOptions::modeClicked);
    connect(m_ui->chkTrackChanges, &QCheckBox::toggled, m_ui->cboTrackChanges, &QWidget::setEnabled);
    // activated fires only for a user's choice, not for an index set from code.
    connect(m_ui->cboLanguage, &QComboBox::activated, this, &frmOptions::languageChosen);
    connect(m_ui->cmdHelp, &QPushButton::clicked, this, &frmOptions::helpClicked);
    connect(m_ui->cmdDataPath, &QPushButton::clicked, this, &frmOptions::dataPathClicked);
    connect(m_ui->cmdCoinSettings, &QPushButton::clicked, this, &frmOptions::coinSettingsRequested);
    connect(m_ui->cmdCountrySettings, &QPushButton::clicked, this, &frmOptions::countrySettingsRequested);
    connect(m_ui->lblWebSite, &QLabel::linkActivated, this, [](const QString& link) { openDocument(link); });
    // OK writes the controls to the data before accepting; Cancel only rejects.
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmOptions::apply);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmOptions::~frmOptions() = default;

void frmOptions::setCaptions() {
    setWindowTitle(tr_("SETTINGS"));
    m_ui->fraMode->setTitle(tr_("MODE"));
    m_ui->rabStandard->setText(tr_("STANDARD"));
    m_ui->rabProfi->setText(tr_("PROFI"));
    m_ui->fraOptionsDetails->setTitle(tr_("DISPLAY"));
    m_ui->lblUsername->setText(tr_("USERNAME"));
    m_ui->chkNoStatistics->setText(tr_("NO_STATISTICS"));
    m_ui->chkCatalogNumbers->setText(tr_("NO_CATALOG_NUMBERS"));
    m_ui->chkHideUnknown->setText(tr_("HIDE_UNKNOWN"));
    m_ui->chkHideValue2Columns->setText(tr_("HIDE_VALUE2"));
    m_ui->lblMissing->setText(tr_("DISPLAY_FOR_MISSING"));
    m_ui->lblTabIcon->setText(tr_("SYMBOLS_FOR_TABS"));
    m_ui->lblInnerTabIcon->setText(tr_("SYMBOLS_FOR_INNER_TABS"));
    m_ui->chkTrackChanges->setText(tr_("TRACK_CHANGES") + QLatin1Char(' ') + tr_("RESET_TRACKER"));
    m_ui->frmShowDialogAtStart->setTitle(tr_("SHOW_USER_DIALOG_TITLE"));
    m_ui->chkShowDialogAtStart->setText(tr_("SHOW_USER_DIALOG_CHECK"));
    m_ui->fraLanguage->setTitle(tr_("LANGUAGE"));
    m_ui->lblSecondLanguage->setText(tr_("SECOND_LANGUAGE"));
    m_ui->cmdCoinSettings->setText(tr_("COIN_SETTINGS"));
    m_ui->cmdCountrySettings->setText(tr_("COUNTRY_SETTINGS"));
    m_ui->cmdDataPath->setText(tr_("CHANGE_DIRECTORY"));
    m_ui->cmdHelp->setText(tr_("HELP"));
    m_ui->cmdOK->setText(tr_("OK"));
    m_ui->cmdCancel->setText(tr_("CANCEL"));
    m_ui->fraVersion->setTitle(tr_("VERSION"));
    m_ui->lblProgram->setText(tr_("SOFTWARE"));
    m_ui->lblData->setText(tr_("COINDATA"));
    m_ui->lblLinkToVersion->setText(tr_("LATEST_VERSION"));
    const QString link = tr_("link");
    // The same escaped text fills both the href and the shown link text.
    m_ui->lblWebSite->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(link.toHtmlEscaped()));
    m_ui->lblWebSite->setToolTip(tr_("LINK"));
    // The link label follows the main window's heading font, which depends on the language's script.
    QFont linkFont = m_ui->lblWebSite->font();
    linkFont.setFamily(headingFontFor(language()));
    m_ui->lblWebSite->setFont(linkFont);
    m_ui->fraInformation->setTitle(tr_("INFORMATION_TITLE"));
    m_ui->lblAdditionalInformation->setText(tr_("ADDITIONAL_INFORMATION"));
}

void frmOptions::fillLists() {
    const Data& data = m_session.data;
    fill(m_ui->cboMissing,
         {tr_("NO_PICTURE"), tr_("FRONTSIDE"), tr_("FRONTSIDE_GREY"), tr_("BACKSIDE"), tr_("BACKSIDE_GREY")},
         data.missingCoinMode());
    fillIconModes(m_ui->cboTabIcon, data.tabIconMode());
    fillIconModes(m_ui->cboInnerTabIcon, data.innerTabIconMode());
    fill(m_ui->cboTrackChanges,
         {tr_("SESSION"), tr_("DAY"), tr_("WEEK"), tr_("MONTH"), tr_("QUARTER"),
          translateOrFallback(QStringLiteral("YEAR_TRACK_CHANGES"), QStringLiteral("YEAR"))},
         data.trackChangesPeriod());
}

// Languages 0 to 19 that exist, in number order; the second language is one of languages 0 and 1.
void frmOptions::fillLanguages() {
    // Names equal to missingTranslation() are skipped, so a list index is no longer a language
    // number once any language is left out.
    for (int n = 0; n < 20; ++n) {
        const QString name = languageName(n);
        if (name == missingTranslation())
            continue;
        m_ui->cboLanguage->addItem(name);
        // Only languages 0 and 1 are offered as a second language.
        if (n < 2)
            m_ui->cboSecondLanguage->addItem(name);
    }
}

void frmOptions::mirrorData() {
    const Data& data = m_session.data;
    fillLists();
    (data.professional() ? m_ui->rabProfi : m_ui->rabStandard)->setChecked(true);
    m_ui->txtUserName->setText(data.userName());
    m_ui->chkNoStatistics->setChecked(data.displayNoStatistics());
    m_ui->chkCatalogNumbers->setChecked(data.hideCatalogNumbers());
    m_ui->chkHideUnknown->setChecked(data.displayNoUnknownRows());
    m_ui->chkHideValue2Columns->setChecked(data.hideValue2Columns());
    m_ui->chkTrackChanges->setChecked(data.trackChanges());
    m_ui->cboTrackChanges->setEnabled(data.trackChanges());
    // A forced start dialog shows the box ticked and disabled, whatever the stored setting is.
    m_ui->chkShowDialogAtStart->setChecked(data.showUserDialog() || m_session.showDialogAtStartForced);
    m_ui->chkShowDialogAtStart->setEnabled(!m_session.showDialogAtStartForced);
    selectName(m_ui->cboLanguage, languageName(language()));
    selectName(m_ui->cboSecondLanguage, languageName(secondLanguage()));
    // The second language can be changed only while the first is above 1, a rule that
    // languageChosen also keeps.
    m_ui->cboSecondLanguage->setEnabled(language() > 1);
    m_ui->lblVersionProgram->setText(QStringLiteral("%1.%2.%3")
                                         .arg(COINBROOK_VERSION_MAJOR)
                                         .arg(COINBROOK_VERSION_MINOR)
                                         .arg(COINBROOK_VERSION_PATCH));
    m_ui->lblVersionData->setText(data.version());
    m_ui->lblGdip->setText(pictureLibraryText());
    // Sets the visibility of the Profi-only boxes here, because the rabProfi connection is not
    // made yet.
    modeClicked();
}

void frmOptions::chooseLanguage(int number) {
    // Setting the index from code does not emit activated, so languageChosen is called explicitly.
    m_ui->cboLanguage->setCurrentIndex(m_ui->cboLanguage->findText(languageName(number)));
    languageChosen();
}

void frmOptions::chooseSecondLanguage(int number) { selectName(m_ui->cboSecondLanguage, languageName(number)); }

// The catalogue numbers, unknown rows and second value exist in Profi mode only.
void frmOptions::modeClicked() {
    // Reads the radio button, not Data, so the boxes follow the choice before it is applied;
    // hidden boxes keep their ticks and are still written on OK.
    const bool profi = m_ui->rabProfi->isChecked();
    m_ui->chkCatalogNumbers->setVisible(profi);
    m_ui->chkHideUnknown->setVisible(profi);
    m_ui->chkHideValue2Columns->setVisible(profi);
}

// Languages 0 and 1 are their own second language; above them the second language is free.
void frmOptions::languageChosen() {
    const int chosen = languageNumber(m_ui->cboLanguage->currentText());
    m_ui->cboSecondLanguage->setEnabled(chosen > 1);
    // Choosing 1, for example, selects 1 in the second list as well and disables that list.
    if (chosen <= 1)
        chooseSecondLanguage(chosen);
}

// The help pages (in the help window) in language 0, or above language 1 with language 0 as the second; else
// the user guide, where there is one.
void frmOptions::helpClicked() {
    const int chosen = language();
    // Uses the applied languages from language() and secondLanguage(), not the ones chosen in the
    // lists and not yet applied.
    if (chosen == 0 || (chosen > 1 && secondLanguage() == 0)) {
        showHelpTopic(0);
        return;
    }
    // Language 5 looks for its own guide file; when the file is missing, the help topic is shown
    // instead.
    const QString guide = programPath(chosen == 5 ? QStringLiteral("cbk_user_guide_es.pdf")
                                                  : QStringLiteral("cbk_user_guide.pdf"));
    if (QFileInfo::exists(guide))
        openDocument(guide);
    else
        showHelpTopic(0);
}

// Once the data directory window took over what this window shows (to save it before the switch), this
// window ends as with OK: the model holds its values now, whether the save worked or not.
void frmOptions::dataPathClicked() {
    // Set before the data directory window is built.
    m_session.dataPathDialogMode = 1;
    // The callback runs inside the data directory window. It writes the controls to Data, marks
    // them applied and returns whether the save and switch succeeded; it returns false when no
    // switch function was given.
    frmDataPath dialog(m_session, [this](const QString& newDataPath) {
        applyControls();
        m_applied = true;
        return m_saveAndSwitch && m_saveAndSwitch(newDataPath);
    }, this);
    dialogRunner::run(dialog);
    // m_applied is set only by the callback, so cancelling the data directory window leaves this
    // one open.
    if (m_applied)
        accept();
}

void frmOptions::apply() {
    applyControls();
    accept();
}

void frmOptions::applyControls() {
    Data& data = m_session.data;
    data.setProfessional(m_ui->rabProfi->isChecked());
    data.setUserName(m_ui->txtUserName->text());
    data.setDisplayNoStatistics(m_ui->chkNoStatistics->isChecked());
    data.setHideCatalogNumbers(m_ui->chkCatalogNumbers->isChecked());
    data.setDisplayNoUnknownRows(m_ui->chkHideUnknown->isChecked());
    data.setHideValue2Columns(m_ui->chkHideValue2Columns->isChecked());
    data.setMissingCoinMode(m_ui->cboMissing->currentIndex());
    data.setTabIconMode(m_ui->cboTabIcon->currentIndex());
    data.setInnerTabIconMode(m_ui->cboInnerTabIcon->currentIndex());
    data.setTrackChanges(m_ui->chkTrackChanges->isChecked());
    data.setTrackChangesPeriod(m_ui->cboTrackChanges->currentIndex());
    data.setShowUserDialog(m_ui->chkShowDialogAtStart->isChecked());
    // Languages are set from the list texts through languageNumber, so an entry absent from
    // kLanguageNames would give 0.
    setLanguage(static_cast<qint16>(languageNumber(m_ui->cboLanguage->currentText())));
    setSecondLanguage(static_cast<qint16>(languageNumber(m_ui->cboSecondLanguage->currentText())));
}

// Closing by the frame keeps what the controls show, as OK does.
void frmOptions::closeEvent(QCloseEvent* event) {
    // Being accepted already or hidden means OK or Cancel ended the dialog, so the close goes
    // ahead without writing again.
    if (result() == QDialog::Accepted || !isVisible()) {
        event->accept();
        return;
    }
    event->ignore();
    // The event is ignored, and apply accepts the dialog, which hides it, so the window still
    // closes.
    apply();
}
