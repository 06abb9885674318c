#pragma once

#include "import/importplan.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

// The rows of an import as the import window's table shows them: the line in the file, the state, what the file
// says, the count, and the coin the row goes to (for an ambiguous row the collector's pick, or the candidates;
// for a row not matched the reason).
class ImportRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum ColumnIndex { LineColumn, StateColumn, RowColumn, CountColumn, CoinColumn, ColumnCount };
    static constexpr int StateRole = Qt::UserRole + 1;

    explicit ImportRowsModel(QObject* parent = nullptr);

    void setPlan(ImportPlan plan);
    const ImportPlan& plan() const { return m_plan; }
    void choose(int row, int candidate);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString coinText(const ImportedRow& row) const;

    ImportPlan m_plan;
};

// Shows the rows of one state, or all (state -1).
class ImportRowsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setState(int state);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    int m_state = -1;
};

// The name of a row's state in the program's language.
QString stateText(MatchState state);
