// Editing in the years table: a cell's count typed in place, the plus and minus of a whole row, the tooltips,
// and the cells that follow a count changed anywhere.

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/gridcelleditor.h"
#include "ui/main/coincounter.h"
#include "ui/main/pages/pagestate.h"
#include "ui/main/pages/yearscolumns.h"
#include "ui/main/pages/yearstable.h"
#include "ui/shell/session.h"

#include <QLocale>
#include <QUndoStack>

namespace {

using namespace yearsColumns;

// Every column from the first commemorative on shows a count.
bool isCountColumn(int column) {
    // Nominal columns 4 to 11 count as well; the plus, minus and spacer columns (12 to 14) do not.
    return (column >= kFirstCoinColumn && column <= kLastRegularColumn) || column >= kFirstCommemorativeColumn;
}

} // namespace

bool YearsTable::cellCoin(int row, int column, int& set, int& coinIndex) const {
    if (row < 1 || row >= m_rows.size() || m_rows[row].coinset < 0 || !isCountColumn(column) ||
        column >= flxYears->columns())
        return false;
    const countryCoinSet& country = *m_session.data.countryCoinSet(m_state.currentCountry);
    const RowInfo& info = m_rows[row];
    // A nominal column belongs to the row's own coin set; a commemorative column always points
    // into coin set 0, found by the year number read from the row's coin set.
    if (column <= kLastRegularColumn) {
        set = info.coinset;
        coinIndex = column - kFirstCoinColumn;
    } else {
        set = 0;
        coinIndex = commemorativeOfColumn(column, country.existingCoinset(info.coinset)->year(info.y).trimmed().toInt());
    }
    const coinset* theSet = country.existingCoinset(set);
    // False when no coin sits behind the column in that year, e.g. a later column for a year
    // without that number.
    return coinIndex >= 0 && theSet && theSet->existingCoin(coinIndex);
}

coin& YearsTable::coinAt(int set, int coinIndex) const {
    return m_session.data.countryCoinSet(m_state.currentCountry)->coinset(set).coin(coinIndex);
}

bool YearsTable::isEditable(int row, int column) const {
    if (row < 1 || row >= m_rows.size() || m_rows[row].coinset < 0 || !isCountColumn(column))
        return false;
    // Editability follows the shown text, so only a cell that displays a count opens; "---" must
    // match kNone.
    const QString text = flxYears->text(row, column).trimmed();
    return !text.isEmpty() && text != QLatin1String("---");
}

void YearsTable::setInputData() {
    const int row = m_editor->editRow();
    const int column = m_editor->editColumn();
    int set = 0;
    int coinIndex = 0;
    if (!cellCoin(row, column, set, coinIndex))
        return;
    const auto& [i, y, m, tips] = m_rows[row];
    coin& edited = coinAt(set, coinIndex);
    bool ok = false;
    // toShort fails on text outside the short range as well as on non-numbers; then neither
    // counter call runs and the stored count is written back.
    const int typed = flxYears->text(row, column).trimmed().toShort(&ok);
    const int old = edited.numbers(y, m);
    if (ok && typed == old)
        return;
    // The counter gets the difference, e.g. typing 5 over a count of 3 adds 2.
    if (ok && typed > old)
        m_counter.plusVariant(m_state.currentCountry, set, coinIndex, y, m, typed - old);
    else if (ok)
        m_counter.minusVariant(m_state.currentCountry, set, coinIndex, y, m, old - typed);
    // The cell shows what the coin now holds, not the typed text.
    flxYears->setText(row, column, QString::number(edited.numbers(y, m)));
    highlightCell(row, column, edited, y, m);
}

// Plus and minus on a row change every visible regular coin of it (all eight on the unknown-year row) as
// one step of the undo stack.
void YearsTable::mouseUp(Qt::MouseButton, Qt::KeyboardModifiers modifiers) {
    const int row = flxYears->mouseRow();
    const int column = flxYears->mouseColumn();
    if ((column != kPlusColumn && column != kMinusColumn) || row < 1 || row >= m_rows.size() || m_rows[row].coinset < 0)
        return;
    // A pending edit is committed first, so its value is in place before the row step.
    m_editor->commit();
    const auto& [i, y, m, tips] = m_rows[row];
    const int step = countStep(modifiers);
    const bool plus = column == kPlusColumn;
    const coinset& set = m_session.data.countryCoinSet(m_state.currentCountry)->coinset(i);
    QVector<int> changing;
    for (int j = 0; j < kRegularCoins; ++j) {
        const coin* shown = set.existingCoin(j);
        // On the unknown row, coins count even when not visible; coins already at 999 are left out
        // of plus, and those at 0 out of minus.
        if (shown && (shown->isVisible(y, m) || (y == 0 && m == 0)) && (plus ? shown->numbers(y, m) < 999 : shown->numbers(y, m) > 0))
            changing.append(j);
    }
    // Nothing changes, so no empty macro is pushed.
    if (changing.isEmpty())
        return;
    QUndoStack& undo = m_counter.undoStack();
    // The macro makes one undo revert the whole row.
    undo.beginMacro(QString());
    for (const int j : changing)
        plus ? m_counter.plusVariant(m_state.currentCountry, i, j, y, m, step)
             : m_counter.minusVariant(m_state.currentCountry, i, j, y, m, step);
    undo.endMacro();
}

void YearsTable::mouseMoved() {
    const int row = flxYears->mouseRow();
    const int column = flxYears->mouseColumn();
    // Separator rows have an empty tips list, so the size check leaves them without a tooltip.
    const bool tipped = row >= 1 && row < m_rows.size() && column >= kFirstCoinColumn && column < m_rows[row].tips.size();
    flxYears->setToolTipText(tipped ? m_rows[row].tips[column] : QString());
}

void YearsTable::showCount(int row, int column) {
    int set = 0;
    int coinIndex = 0;
    if (!cellCoin(row, column, set, coinIndex))
        return;
    const auto& [i, y, m, tips] = m_rows[row];
    const coin& shown = coinAt(set, coinIndex);
    // Cells that writeRow left grey stay untouched, except the regular cells of the unknown row.
    if (!shown.isVisible(y, m) && !(y == 0 && m == 0 && column <= kLastRegularColumn))
        return;
    flxYears->setText(row, column, interfaceLocale().toString(shown.numbers(y, m)));
    highlightCell(row, column, shown, y, m);
}

void YearsTable::refreshRowIcon(int row) {
    const auto& [i, y, m, tips] = m_rows[row];
    // The icon is recomputed from the data, not from the cells.
    if (y >= 1 && m >= 1)
        setTableRowIcon(row, !m_session.data.countryCoinSet(m_state.currentCountry)->anyCoinMissingForYearAndStampingPlace(i, y, m));
}

// Every cell that shows the changed coin follows, with its row's icon, and the coin's inner tab its icon.
void YearsTable::countChanged(int country, int set, int coinIndex) {
    // Nothing happens while the table is hidden or has only its header; the notifier's country is
    // compared with the current country mapped through getCcsIndexByDisplayIndex.
    if (m_state.currentCountry < 0 || !isVisible() || m_rows.size() < 2 ||
        country != m_session.data.getCcsIndexByDisplayIndex(m_state.currentCountry))
        return;
    // A regular coin has one column; a commemorative may sit in any column from 15 on, depending
    // on the year, so all of them are checked.
    const bool regular = coinIndex < kRegularCoins;
    const int first = regular ? coinIndex + kFirstCoinColumn : kFirstCommemorativeColumn;
    const int last = regular ? first : flxYears->columns() - 1;
    for (int row = 1; row < m_rows.size(); ++row) {
        bool touched = false;
        for (int column = first; column <= last; ++column) {
            int cellSet = -1;
            int cellIndex = -1;
            if (cellCoin(row, column, cellSet, cellIndex) && cellSet == set && cellIndex == coinIndex) {
                showCount(row, column);
                touched = true;
            }
        }
        if (touched)
            refreshRowIcon(row);
    }
    const int coinsets = m_session.data.countryCoinSet(m_state.currentCountry)->getNumberOfCoinSets();
    // A regular coin's set s maps to tab s + 1, and every commemorative to the tab after the coin
    // sets, e.g. tab 3 with two coin sets.
    Q_EMIT innerTabChanged(coinIndex >= kRegularCoins ? coinsets + 1 : set + 1);
}
