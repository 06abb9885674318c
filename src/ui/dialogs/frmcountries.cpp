/*
 * Lets the user choose which countries are shown and in which order, working on m_lists, a copy
 * built from Data in the current language. The buttons move countries between the shown and hidden
 * lists, or within the shown one, and each change is followed by showLists redrawing both lists
 * from m_lists. Only okClicked writes to Data, so Cancel leaves Data as it was.
 */
#include "ui/dialogs/frmcountries.h"

#include "core/language.h"
#include "model/data.h"
#include "ui/shell/messagebox.h"
#include "ui_frmcountries.h"

namespace {

QString tr_(const char* key) { return translate(QString::fromLatin1(key)); }

void fillList(QListWidget* list, const QStringList& names, int selected) {
    list->clear();
    list->addItems(names);
    // -1 leaves no current row, and clearSelection then clears any selection left over.
    list->setCurrentRow(selected);
    if (selected < 0)
        list->clearSelection();
}

} // namespace

frmCountries::frmCountries(Data& data, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmCountries>()), m_data(data), m_lists(data, language()) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 8000);
    setCaptions();
    showLists(-1, -1);
    connect(m_ui->chkSorted, &QCheckBox::toggled, this, &frmCountries::sortedClicked);
    connect(m_ui->cmdAdd, &QPushButton::clicked, this, &frmCountries::addClicked);
    connect(m_ui->cmdRemove, &QPushButton::clicked, this, &frmCountries::removeClicked);
    connect(m_ui->cmdUp, &QPushButton::clicked, this, [this] { moveClicked(true); });
    connect(m_ui->cmdDown, &QPushButton::clicked, this, [this] { moveClicked(false); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmCountries::okClicked);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Set after the connections, so a change of the box here runs sortedClicked, which sorts the
    // shown list and disables Up and Down.
    m_ui->chkSorted->setChecked(data.sortCountries());
}

frmCountries::~frmCountries() = default;

void frmCountries::setCaptions() {
    setWindowTitle(tr_("COUNTRY_SETTINGS"));
    m_ui->lblDisplayCountries->setText(tr_("SHOW_COUNTRIES") + QLatin1Char(':'));
    m_ui->lblHideCountries->setText(tr_("HIDE_COUNTRIES") + QLatin1Char(':'));
    m_ui->cmdAdd->setText(QStringLiteral("< ") + tr_("SHOW"));
    m_ui->cmdRemove->setText(tr_("HIDE") + QStringLiteral(" >"));
    m_ui->cmdUp->setText(tr_("UP"));
    m_ui->cmdDown->setText(tr_("DOWN"));
    m_ui->cmdOK->setText(tr_("OK"));
    m_ui->cmdCancel->setText(tr_("CANCEL"));
}

void frmCountries::explainUnknownCountries(int knownCountries) {
    const QStringList unknown = m_lists.hiddenUnknownTo(knownCountries);
    const QString names = unknown.join(QStringLiteral(", "));
    // Each "$" in the translated text becomes the comma-separated names. The label shows only when
    // there are unknown countries.
    m_ui->lblNewCountries->setText(tr_("COUNTRIES_NEW_HIDDEN").replace(QLatin1Char('$'), names));
    m_ui->lblNewCountries->setVisible(!unknown.isEmpty());
}

void frmCountries::showLists(int shownSelected, int hiddenSelected) {
    fillList(m_ui->lstShow, m_lists.shown(), shownSelected);
    fillList(m_ui->lstHide, m_lists.hidden(), hiddenSelected);
}

// In alphabetical order the shown list cannot be reordered by hand.
void frmCountries::sortedClicked(bool checked) {
    m_ui->cmdUp->setEnabled(!checked);
    m_ui->cmdDown->setEnabled(!checked);
    if (checked)
        m_lists.sortShown();
    // The shown selection is dropped and the hidden one kept. Unchecking keeps the current order
    // and only enables the buttons again.
    showLists(-1, m_ui->lstHide->currentRow());
}

void frmCountries::addClicked() {
    if (m_ui->lstHide->currentRow() < 0)
        return;
    // The row that show returns is selected in the hidden list afterwards, and the sort switch is
    // passed along with the country.
    showLists(-1, m_lists.show(m_ui->lstHide->currentRow(), m_ui->chkSorted->isChecked()));
}

void frmCountries::removeClicked() {
    if (m_ui->lstShow->currentRow() < 0)
        return;
    // The row that hide returns is selected in the shown list.
    showLists(m_lists.hide(m_ui->lstShow->currentRow()), -1);
}

void frmCountries::moveClicked(bool up) {
    const int row = m_ui->lstShow->currentRow();
    // Also called with no selection (row -1). moveUp and moveDown decide, and the selection
    // follows the country only when they report a move.
    if (up ? m_lists.moveUp(row) : m_lists.moveDown(row))
        showLists(up ? row - 1 : row + 1, -1);
}

void frmCountries::okClicked() {
    // On failure a message is shown and the window stays open, with Data's sort switch unchanged.
    if (!m_lists.applyTo(m_data)) {
        messageBox::show(tr_("ERROR_OCCURRED"), tr_("1_COUNTRY"), messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
        return;
    }
    m_data.setSortCountries(m_ui->chkSorted->isChecked());
    accept();
}
