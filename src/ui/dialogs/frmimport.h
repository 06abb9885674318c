#pragma once

#include "import/importplan.h"

#include <QDialog>
#include <QVector>
#include <memory>

class Data;
class ImportRowsFilter;
class ImportRowsModel;
class QComboBox;

namespace Ui {
class frmImport;
}

// The import window: the file, what it was recognised as, the table of its rows with their state and coin,
// filters by state, the pick among an ambiguous row's candidates, the column mapping of a table of unknown
// layout (remembered per header), add or replace, the summary. It changes nothing itself: on Import it is
// accepted, and the caller applies changes() in one undoable step.
class frmImport : public QDialog {
    Q_OBJECT
public:
    explicit frmImport(const Data& data, QWidget* parent = nullptr);
    ~frmImport() override;

    // Reads and matches a file (the file dialog's choice).
    void openFile(const QString& path);
    // Assigns column `column` of the header (-1: none) to a field of the mapping, and matches the rows again.
    void mapColumn(MappedField field, int column);
    // Shows the rows of one state only, or all (nothing).
    void showOnly(std::optional<MatchState> state);
    // The collector's pick of the candidates of the row (its index in the file's rows).
    void chooseCandidate(int row, int candidate);
    void setMode(ImportMode mode);

    const QString& fileName() const { return m_path; }
    ImportMode mode() const;
    const ImportPlan& plan() const;
    std::vector<CoinImport> changes() const;
    QString summaryText() const;

private:
    void chooseFile();
    void caption();
    void buildMapping();
    void showSource(const ImportSource& source);
    void rowSelected();
    void candidatePicked(int index);
    void refreshSummary();
    int selectedRow() const;

    const Data& m_data;
    std::unique_ptr<Ui::frmImport> m_ui;
    ImportRowsModel* m_model;
    ImportRowsFilter* m_filter;
    QVector<QComboBox*> cboMap;
    QString m_path;
    QStringList m_header;
    ColumnMapping m_mapping;
};

// Where the import window keeps the column mappings, per header (a settings file in the configuration folder).
QString importSettingsPath();
