/*
 * Reads a chosen file with readImportFile and restores or guesses a column mapping stored under a
 * hash of the file's header. The resulting ImportSource reaches an ImportRowsModel as an
 * ImportPlan, and a proxy filter narrows its rows by match state. The mapping combos are created
 * once and refilled on each showSource; changing one saves the mapping and reads the file again.
 * Selecting an ambiguous row fills the candidate combo, whose pick updates the model. Every change
 * refreshes the summary and whether Import is enabled; after accept the caller takes changes() for
 * the chosen mode.
 */
#include "ui/dialogs/frmimport.h"

#include "core/language.h"
#include "import/importfile.h"
#include "import/tablerows.h"
#include "ui/dialogs/importrowsmodel.h"
#include "ui_frmimport.h"
#include "ui/shell/printing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Indexed by field number in buildMapping, so the order must follow MappedField.
const char* const kFieldKeys[kMappedFieldCount] = {"IMPORT_FIELD_COUNTRY", "IMPORT_FIELD_NOMINAL", "IMPORT_FIELD_TITLE",
                                                   "IMPORT_FIELD_YEAR",    "IMPORT_FIELD_MINT",    "IMPORT_FIELD_COUNT",
                                                   "IMPORT_FIELD_VALUE",   "IMPORT_FIELD_COMMENT"};

// The settings key of a table's header: the same columns in the same order find the same mapping.
QString mappingKey(const QStringList& header) {
    // The 0x1F separator keeps ["ab","c"] and ["a","bc"] apart; the SHA-1 hex gives a printable
    // 40-character key.
    const QByteArray hash = QCryptographicHash::hash(header.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("mapping/") + QString::fromLatin1(hash.toHex());
}

QString t(const char* key) { return translate(QString::fromLatin1(key)); }

} // namespace

QString importSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/import.ini");
}

frmImport::frmImport(const Data& data, QWidget* parent)
    : QDialog(parent), m_data(data), m_ui(std::make_unique<Ui::frmImport>()), m_model(new ImportRowsModel(this)),
      m_filter(new ImportRowsFilter(this)) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 8300);
    // The table shows the filter, so selected indexes are filter indexes; selectedRow maps them
    // back to model rows.
    m_filter->setSourceModel(m_model);
    m_ui->tblRows->setModel(m_filter);
    m_ui->tblRows->verticalHeader()->hide();
    // Each row is one line of text plus 6 pixels high.
    m_ui->tblRows->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // What the file says and the coin share the width; the short columns fit their texts.
    QHeaderView* columns = m_ui->tblRows->horizontalHeader();
    for (const int column : {ImportRowsModel::LineColumn, ImportRowsModel::StateColumn, ImportRowsModel::CountColumn})
        columns->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(ImportRowsModel::RowColumn, QHeaderView::Stretch);
    columns->setSectionResizeMode(ImportRowsModel::CoinColumn, QHeaderView::Stretch);
    buildMapping();
    caption();
    // Stays hidden until showSource finds a mapped table or a header; the candidate combo and
    // Import stay disabled until an ambiguous row is selected or the summary allows importing.
    m_ui->grpMapping->hide();
    m_ui->cboCandidate->setEnabled(false);
    m_ui->cmdStartImport->setEnabled(false);
    connect(m_ui->cmdChooseFile, &QPushButton::clicked, this, &frmImport::chooseFile);
    connect(m_ui->cmdStartImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->cboFilter, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_filter->setState(m_ui->cboFilter->itemData(index).toInt()); });
    connect(m_ui->tblRows->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmImport::rowSelected);
    connect(m_ui->cboCandidate, &QComboBox::activated, this, &frmImport::candidatePicked);
    connect(m_ui->optReplace, &QRadioButton::toggled, this, &frmImport::refreshSummary);
}

frmImport::~frmImport() = default;

void frmImport::caption() {
    setWindowTitle(t("IMPORT_TITLE"));
    m_ui->lblFile->setText(t("IMPORT_FILE"));
    m_ui->cmdChooseFile->setText(t("IMPORT_CHOOSE"));
    m_ui->grpMapping->setTitle(t("IMPORT_COLUMNS"));
    m_ui->lblFilter->setText(t("IMPORT_SHOW"));
    m_ui->cboFilter->addItem(t("IMPORT_FILTER_ALL"), -1);
    // showOnly picks entry int(state)+1, which is the right entry only while these three states
    // have the values 0, 1 and 2 in this order.
    for (const MatchState state : {MatchState::Matched, MatchState::Ambiguous, MatchState::NotMatched})
        m_ui->cboFilter->addItem(stateText(state), int(state));
    m_ui->lblCandidate->setText(t("IMPORT_CANDIDATE"));
    m_ui->optAdd->setText(t("IMPORT_ADD"));
    m_ui->optReplace->setText(t("IMPORT_REPLACE"));
    m_ui->cmdStartImport->setText(t("IMPORT_DO"));
    m_ui->cmdCancel->setText(t("CANCEL"));
}

void frmImport::buildMapping() {
    auto* grid = static_cast<QGridLayout*>(m_ui->grpMapping->layout());
    for (int f = 0; f < kMappedFieldCount; ++f) {
        auto* label = new QLabel(t(kFieldKeys[f]), m_ui->grpMapping);
        auto* combo = new QComboBox(m_ui->grpMapping);
        combo->setObjectName(QStringLiteral("cboMap_%1").arg(f));
        // Four fields per grid row, each a label and combo pair: field 5 goes to row 1, label in
        // column 2, combo in column 3.
        grid->addWidget(label, f / 4, (f % 4) * 2);
        grid->addWidget(combo, f / 4, (f % 4) * 2 + 1);
        // Combo entry 0 is "no column", so index-1 gives -1 for none and the column number
        // otherwise.
        connect(combo, &QComboBox::activated, this, [this, f](int index) { mapColumn(MappedField(f), index - 1); });
        cboMap.append(combo);
    }
}

void frmImport::chooseFile() {
    const QString path = printing::openFileName(this, t("IMPORT_TITLE"), t("IMPORT_FILES_FILTER"));
    if (!path.isEmpty())
        openFile(path);
}

void frmImport::openFile(const QString& path) {
    m_path = path;
    m_ui->txtFile->setText(QDir::toNativeSeparators(path));
    // Read first without a mapping, to learn the header and the format.
    const ImportSource probe = readImportFile(path);
    m_header = probe.header;
    const QSettings settings(importSettingsPath(), QSettings::IniFormat);
    // A mapping saved for the same header is restored; one is guessed only for a mapped CSV when
    // the saved one is not usable.
    m_mapping = ColumnMapping::fromText(settings.value(mappingKey(m_header)).toString(), m_header);
    if (!m_mapping.isUsable() && probe.format == ImportFormat::MappedCsv)
        m_mapping = guessedMapping(m_header);
    // With a usable mapping the file is read again through it; otherwise the probe itself is
    // shown.
    showSource(m_mapping.isUsable() ? readImportFile(path, m_mapping) : probe);
}

void frmImport::mapColumn(MappedField field, int column) {
    m_mapping[field] = column;
    QSettings settings(importSettingsPath(), QSettings::IniFormat);
    // Saved at once, so the next file with the same header gets this mapping.
    settings.setValue(mappingKey(m_header), m_mapping.toText(m_header));
    showSource(readImportFile(m_path, m_mapping));
}

void frmImport::showSource(const ImportSource& source) {
    // The mapping is also shown when reading failed but a header was found, so a wrong mapping can
    // be corrected.
    const bool mapped = source.format == ImportFormat::MappedCsv || (!source.error.isEmpty() && !source.header.isEmpty());
    m_ui->grpMapping->setVisible(mapped);
    for (int f = 0; f < kMappedFieldCount; ++f) {
        cboMap[f]->clear();
        cboMap[f]->addItem(t("IMPORT_NO_COLUMN"));
        cboMap[f]->addItems(source.header);
        // The +1 skips the "no column" entry: a column of -1 selects entry 0.
        cboMap[f]->setCurrentIndex(m_mapping.columns[size_t(f)] + 1);
    }
    m_ui->lblFormat->setText(source.error.isEmpty() ? t("IMPORT_RECOGNISED").arg(formatName(source.format)) : source.error);
    // After an error the table empties, since it gets an empty plan.
    m_model->setPlan(source.error.isEmpty() ? ImportPlan(m_data, source) : ImportPlan());
    refreshSummary();
}

void frmImport::showOnly(std::optional<MatchState> state) {
    // With no state, entry 0 ("all") is selected.
    m_ui->cboFilter->setCurrentIndex(state ? int(*state) + 1 : 0);
}

int frmImport::selectedRow() const {
    const QModelIndexList rows = m_ui->tblRows->selectionModel()->selectedRows();
    // Only the first selected row counts; the model row is its index in the plan's rows.
    return rows.isEmpty() ? -1 : m_filter->mapToSource(rows.front()).row();
}

void frmImport::rowSelected() {
    const int row = selectedRow();
    m_ui->cboCandidate->clear();
    // Only an ambiguous row enables the candidate list.
    const bool ambiguous = row >= 0 && m_model->plan().rows()[row].match.state == MatchState::Ambiguous;
    m_ui->cboCandidate->setEnabled(ambiguous);
    if (!ambiguous)
        return;
    const ImportedRow& imported = m_model->plan().rows()[row];
    m_ui->cboCandidate->addItem(t("IMPORT_PICK"));
    for (const CoinTarget& candidate : imported.match.candidates)
        m_ui->cboCandidate->addItem(m_model->plan().matcher()->describe(candidate));
    // Entry 0 is the prompt, so a chosen value of -1 shows the prompt.
    m_ui->cboCandidate->setCurrentIndex(imported.chosen + 1);
}

void frmImport::candidatePicked(int index) {
    // The prompt entry maps to candidate -1.
    if (const int row = selectedRow(); row >= 0)
        chooseCandidate(row, index - 1);
}

void frmImport::chooseCandidate(int row, int candidate) {
    m_model->choose(row, candidate);
    refreshSummary();
}

void frmImport::refreshSummary() {
    m_ui->lblSummary->setText(m_model->plan().matcher() ? m_model->plan().summaryText() : QString());
    // Replace may go ahead with rows but no pieces; Add needs at least one piece.
    m_ui->cmdStartImport->setEnabled(m_model->plan().summary().pieces > 0 ||
                                (mode() == ImportMode::Replace && m_model->plan().summary().rows > 0));
}

void frmImport::setMode(ImportMode mode) {
    (mode == ImportMode::Replace ? m_ui->optReplace : m_ui->optAdd)->setChecked(true);
    // Called here as well, because checking a button that is already checked emits no toggled
    // signal.
    refreshSummary();
}

ImportMode frmImport::mode() const { return m_ui->optReplace->isChecked() ? ImportMode::Replace : ImportMode::Add; }

const ImportPlan& frmImport::plan() const { return m_model->plan(); }

// Worked out anew on each call for the mode currently selected.
std::vector<CoinImport> frmImport::changes() const { return m_model->plan().changes(m_data, mode()); }

QString frmImport::summaryText() const { return m_ui->lblSummary->text(); }
