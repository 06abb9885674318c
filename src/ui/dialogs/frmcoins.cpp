/*
 * Builds the coin settings window from the collection's stored settings and writes them back on
 * OK. The switches are mirrored from Data before any signal is connected. Afterwards each switch
 * toggle rebuilds the hide table through switchClicked while the extra hiding box is checked, and
 * hideAdditionalClicked shows or hides the table. windowSettings turns the boxes' current state
 * into a GeneralCoinSettings, which both the table's filter and okClicked use. okClicked stores
 * everything in the session's Data, and reject puts the working hide marks back before closing.
 */
#include "ui/dialogs/frmcoins.h"

#include "core/language.h"
#include "model/data.h"
#include "ui/shell/session.h"
#include "ui_frmcoins.h"

#include <QGuiApplication>

namespace {

QString tr_(const char* key) { return translate(QString::fromLatin1(key)); }

} // namespace

frmCoins::frmCoins(Session& session, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmCoins>()), m_session(session) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 8100);
    setCaptions();
    m_ui->flxAdditionalHides->setToolTipText(tr_("ALSO_HIDE_COINS_TABLE_TOOLTIP"));
    // The wait label and the table stay hidden until buildHideTable needs them; the table appears
    // only while the extra hiding is on.
    m_ui->lblWait->hide();
    m_ui->flxAdditionalHides->hide();
    mirrorData();
    for (QCheckBox* box : nominalBoxes())
        connect(box, &QCheckBox::toggled, this, &frmCoins::switchClicked);
    connect(m_ui->chkHide200CC, &QCheckBox::toggled, this, &frmCoins::switchClicked);
    connect(m_ui->chkIgnoreSetOnly, &QCheckBox::toggled, this, &frmCoins::switchClicked);
    connect(m_ui->chkHideAdditional, &QCheckBox::toggled, this, &frmCoins::hideAdditionalClicked);
    connect(m_ui->flxAdditionalHides, &Grid::clicked, this, &frmCoins::tableClicked);
    connect(m_ui->flxAdditionalHides, &Grid::mouseReleased, this, &frmCoins::headerReleased);
    connect(m_ui->cmdDisplayAllCoins, &QPushButton::clicked, this, &frmCoins::displayAllCoinsClicked);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmCoins::okClicked);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmCoins::reject);
    // No toggled signal reached this handler during mirrorData, so it is called here to build the
    // table or keep it hidden according to the stored switch.
    hideAdditionalClicked();
}

frmCoins::~frmCoins() = default;

void frmCoins::setCaptions() {
    setWindowTitle(tr_("COIN_SETTINGS_TITLE"));
    m_ui->frmGeneralSettings->setTitle(tr_("GENERAL_COIN_SETTINGS"));
    m_ui->chkHide1->setText(tr_("NO_1_CENT_COINS"));
    m_ui->chkHide2->setText(tr_("NO_2_CENT_COINS"));
    m_ui->chkHide5->setText(tr_("NO_5_CENT_COINS"));
    m_ui->chkHide10->setText(tr_("NO_10_CENT_COINS"));
    m_ui->chkHide20->setText(tr_("NO_20_CENT_COINS"));
    m_ui->chkHide50->setText(tr_("NO_50_CENT_COINS"));
    m_ui->chkHide100->setText(tr_("NO_1_EURO_COINS"));
    m_ui->chkHide200->setText(tr_("NO_2_EURO_COINS"));
    m_ui->chkHide200CC->setText(tr_("NO_ADDITIONAL_COINS"));
    m_ui->chkIgnoreSetOnly->setText(tr_("NO_COLLECTION_COINS"));
    m_ui->chkIgnoreSetOnly->setToolTip(tr_("NO_COLLECTION_COINS_TOOLTIP"));
    m_ui->chkTreatMaybesAsSpecial->setText(tr_("TREAT_SPECIALS"));
    m_ui->cmdDisplayAllCoins->setText(tr_("DISPLAY_ALL_COINS"));
    m_ui->frmAdditionalSettings->setTitle(tr_("ADDITIONAL_COIN_SETTINGS"));
    m_ui->chkHideAdditional->setText(tr_("ALSO_HIDE_COINS") + QLatin1Char(':'));
    m_ui->lblWait->setText(tr_("WAIT_FOR_TABLE"));
    m_ui->cmdOK->setText(tr_("OK"));
    m_ui->cmdCancel->setText(tr_("CANCEL"));
}

// The boxes start from the collection's settings; their reactions are connected afterwards, so the table is
// built once, by the caller, when the extra hiding is on.
void frmCoins::mirrorData() {
    const Data& data = m_session.data;
    const GeneralCoinSettings stored = GeneralCoinSettings::fromData(data);
    const auto nominals = nominalBoxes();
    // The boxes' order matches the indexes of hideNominal, from 0 for 1 cent up to 7 for 2 euro.
    for (size_t i = 0; i < nominals.size(); ++i)
        nominals[i]->setChecked(stored.hideNominal[i]);
    m_ui->chkHide200CC->setChecked(stored.hideCommemoratives);
    m_ui->chkIgnoreSetOnly->setChecked(stored.ignoreSetOnly);
    // The set-only switch is visible only in Profi mode.
    m_ui->chkIgnoreSetOnly->setVisible(data.professional());
    m_ui->chkTreatMaybesAsSpecial->setChecked(data.treatMaybeSpecialAsSpecial());
    m_ui->chkHideAdditional->setChecked(data.hideAdditional());
}

// 1, 2, 5, 10, 20, 50 cent, 1 euro, 2 euro.
std::array<QCheckBox*, 8> frmCoins::nominalBoxes() const {
    return {m_ui->chkHide1,  m_ui->chkHide2,  m_ui->chkHide5,   m_ui->chkHide10,
            m_ui->chkHide20, m_ui->chkHide50, m_ui->chkHide100, m_ui->chkHide200};
}

GeneralCoinSettings frmCoins::windowSettings() const {
    // Built anew from the boxes on every call, so it reflects the switches as they stand, not what
    // is stored.
    GeneralCoinSettings settings;
    const auto nominals = nominalBoxes();
    for (size_t i = 0; i < nominals.size(); ++i)
        settings.hideNominal[i] = nominals[i]->isChecked();
    settings.hideCommemoratives = m_ui->chkHide200CC->isChecked();
    settings.ignoreSetOnly = m_ui->chkIgnoreSetOnly->isChecked();
    // Profi mode comes from Data, not from a box.
    settings.professional = m_session.data.professional();
    return settings;
}

bool frmCoins::passesGeneralSettings(const coin& c, int y, int s) const {
    return windowSettings().passesGeneralSettings(c, y, s);
}

void frmCoins::enableSettings(bool enabled) {
    // Covers every check box of the window, the extra hiding box included. The set-only box then
    // stays disabled outside Profi mode, even when enabling.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setEnabled(enabled);
    m_ui->chkIgnoreSetOnly->setEnabled(enabled && m_session.data.professional());
    m_ui->cmdOK->setEnabled(enabled);
    m_ui->cmdCancel->setEnabled(enabled);
}

// A switch changes which variants the table can list.
void frmCoins::switchClicked() {
    // Every toggle rebuilds the whole table. With the extra hiding off the table is hidden and
    // nothing is built.
    if (m_ui->chkHideAdditional->isChecked())
        buildHideTable();
}

void frmCoins::hideAdditionalClicked() {
    if (m_ui->chkHideAdditional->isChecked())
        buildHideTable();
    else
        m_ui->flxAdditionalHides->hide();
}

// Every switch back to showing; the maybe-special treatment is no question of showing and stays.
void frmCoins::displayAllCoinsClicked() {
    // Unchecked first: its handler hides the table, and the later toggles of the other boxes then
    // find it unchecked and build no table, instead of one build per box.
    m_ui->chkHideAdditional->setChecked(false);
    for (QCheckBox* box : nominalBoxes())
        box->setChecked(false);
    m_ui->chkHide200CC->setChecked(false);
    // Only in Profi mode, where that box is visible.
    if (m_session.data.professional())
        m_ui->chkIgnoreSetOnly->setChecked(false);
}

void frmCoins::okClicked() {
    // The wait cursor stays for the whole storing and is restored before accept().
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Data& data = m_session.data;
    const GeneralCoinSettings chosen = windowSettings();
    chosen.storeNominals(data);
    data.setHideAdditional(m_ui->chkHideAdditional->isChecked());
    // Uses the value just stored. With the extra hiding off this is the same call reject makes.
    transferHideMarks(data, data.hideAdditional());
    data.setDisplayNoAdditionalcoins(chosen.hideCommemoratives);
    if (data.professional())
        data.setDisplaySetOnly(!chosen.ignoreSetOnly);
    data.setTreatMaybeSpecialAsSpecial(m_ui->chkTreatMaybesAsSpecial->isChecked());
    // Comes after the treatment flag is stored, so the flag it can read is already the new one.
    data.changeMaybeTreatment();
    QGuiApplication::restoreOverrideCursor();
    accept();
}

void frmCoins::reject() {
    // Also reached by Escape and by closing the window, since QDialog routes both to reject().
    // false makes this the same call okClicked makes with the extra hiding off.
    transferHideMarks(m_session.data, false);
    QDialog::reject();
}
