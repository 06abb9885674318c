/*
 * Presents an import plan as a five-column table and filters it by row state. setPlan replaces the
 * plan with a full model reset, choose records a candidate for a row and repaints that row, and
 * data builds each cell from the plan's rows and its matcher. ImportRowsFilter reads the state
 * through StateRole, so it compares the stored state value rather than any column text.
 */
#include "ui/dialogs/importrowsmodel.h"

#include "core/language.h"

#include <QBrush>
#include <QColor>
#include <QLocale>

namespace {

// Joins the row's non-empty fields with ", ". The country comes first, or the issuer when the
// country is empty. For example, an empty country with issuer X, nominal 1 and year 1990 gives "X,
// 1, 1990".
QString fileText(const ImportRow& row) {
    QStringList parts;
    for (const QString& part : {row.country.isEmpty() ? row.issuer : row.country, row.nominal, row.title, row.year, row.mint})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}

// Each named state has its own background colour; NotMatched, or any value outside the switch,
// falls through to the last one.
QColor stateColour(MatchState state) {
    switch (state) {
    case MatchState::Matched: return QColor(0xE6, 0xF4, 0xE6);
    case MatchState::Ambiguous: return QColor(0xFF, 0xF3, 0xCC);
    case MatchState::NotMatched: break;
    }
    return QColor(0xFA, 0xE0, 0xE0);
}

} // namespace

// Any value other than the two named states gets the not-matched text.
QString stateText(MatchState state) {
    switch (state) {
    case MatchState::Matched: return translate(QStringLiteral("IMPORT_STATE_MATCHED"));
    case MatchState::Ambiguous: return translate(QStringLiteral("IMPORT_STATE_AMBIGUOUS"));
    case MatchState::NotMatched: break;
    }
    return translate(QStringLiteral("IMPORT_STATE_NOT_MATCHED"));
}

ImportRowsModel::ImportRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ImportRowsModel::setPlan(ImportPlan plan) {
    beginResetModel();
    m_plan = std::move(plan);
    endResetModel();
}

void ImportRowsModel::choose(int row, int candidate) {
    m_plan.choose(row, candidate);
    // The whole row is repainted because both the background and the coin text depend on the
    // choice.
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int ImportRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_plan.rows().size()); }

int ImportRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// A row with a target shows only that coin. A row without one shows the reason if it is not
// matched, otherwise every candidate joined by " | ".
QString ImportRowsModel::coinText(const ImportedRow& row) const {
    if (const CoinTarget* target = row.target())
        return m_plan.matcher()->describe(*target);
    if (row.match.state == MatchState::NotMatched)
        return row.match.reason;
    QStringList candidates;
    for (const CoinTarget& candidate : row.match.candidates)
        candidates << m_plan.matcher()->describe(candidate);
    return candidates.join(QStringLiteral(" | "));
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ImportedRow& row = m_plan.rows()[index.row()];
    if (role == StateRole)
        return int(row.match.state);
    if (role == Qt::BackgroundRole)
        return QBrush(stateColour(row.target() ? MatchState::Matched : row.match.state));
    // Display and tooltip return the same text, so a long candidate list can still be read in the
    // tooltip.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case LineColumn: return row.row.line;
    case StateColumn: return stateText(row.match.state);
    case RowColumn: return fileText(row.row);
    // An unmatched row shows the count as the file wrote it. Other rows show the matched count
    // formatted in the interface locale.
    case CountColumn: return row.match.state == MatchState::NotMatched ? row.row.count : interfaceLocale().toString(row.match.count);
    default: return coinText(row);
    }
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The keys are in ColumnIndex order, and the bounds check below keeps section inside the
    // array.
    static const char* const keys[] = {"IMPORT_HEAD_LINE", "IMPORT_HEAD_STATE", "IMPORT_HEAD_ROW", "IMPORT_HEAD_COUNT",
                                       "IMPORT_HEAD_COIN"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return translate(QString::fromLatin1(keys[section]));
}

void ImportRowsFilter::setState(int state) {
    m_state = state;
    invalidateFilter();
}

bool ImportRowsFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    // Any negative state shows every row; otherwise the state is read through column 0 of the
    // source row.
    return m_state < 0 || sourceModel()->index(row, 0, parent).data(ImportRowsModel::StateRole).toInt() == m_state;
}
