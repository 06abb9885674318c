/*
 * Applies an import's coin changes as one undoable step and replays it. The first redo snapshots
 * each listed coin before and after applyImport, then drops the change list. Later redos write
 * back the after snapshots, and undo writes back the before snapshots. Each snapshot carries the
 * coin's country, coin set and coin index, so restore finds the coin again through Data. Every
 * pass is bracketed by manyCountsChanging and manyCountsChanged, with one coinCountChanged per
 * coin between them.
 */
#include "ui/main/importcommand.h"

#include "model/cells.h"
#include "model/data.h"
#include "ui/main/changenotifier.h"

// The four vectors hold one entry per cell, in the order forEachCellWithUnknown visits the cells;
// comments is one entry longer because index 0 is the coin's own comment.
struct ImportCommand::CoinState {
    int country = 0, coinset = 0, coin = 0;
    QVector<qint16> counts;
    QVector<double> values, values2;
    QStringList comments; // the coin's own comment first, then each cell's
};

namespace {

coin& coinOf(Data& data, int country, int coinset, int coinIndex) {
    return data.countryCoinSetDirect(country).coinset(coinset).coin(coinIndex);
}

// The state type comes in as a template parameter, so this helper never names the private
// ImportCommand::CoinState itself; the braces fill country, coinset, coin, the three empty
// vectors, then comments starting with the coin's comment.
template <typename State> State stateOf(const coin& c, int country, int coinset, int coinIndex) {
    State state{country, coinset, coinIndex, {}, {}, {}, {c.userComment()}};
    forEachCellWithUnknown(c.numberOfYears(), c.numberOfStampPlaces(), [&](int y, int s) {
        state.counts << c.numbers(y, s);
        state.values << c.value(y, s);
        state.values2 << c.value2(y, s);
        state.comments << c.detailUserComment(y, s);
    });
    return state;
}

// Only what differs is written back, so that no cell grows that the coin did not have.
template <typename State> void restoreState(coin& c, const State& state) {
    // QList::value returns a default value past the end, so a snapshot shorter than the coin's
    // cells writes zero counts and values and empty comments.
    c.setUserComment(state.comments.value(0));
    int i = 0;
    // Cells are walked in the same order as in stateOf, so i indexes counts and values, and i + 1
    // indexes comments because slot 0 holds the coin comment.
    forEachCellWithUnknown(c.numberOfYears(), c.numberOfStampPlaces(), [&](int y, int s) {
        if (c.numbers(y, s) != state.counts.value(i))
            c.setNumbers(y, s, state.counts.value(i));
        if (c.value(y, s) != state.values.value(i))
            c.setValue(y, s, state.values.value(i));
        if (c.value2(y, s) != state.values2.value(i))
            c.setValue2(y, s, state.values2.value(i));
        if (c.detailUserComment(y, s) != state.comments.value(i + 1))
            c.setDetailUserComment(y, s, state.comments.value(i + 1));
        ++i;
    });
}

} // namespace

ImportCommand::ImportCommand(Data& data, ChangeNotifier& notifier, std::vector<CoinImport> changes, ImportMode mode,
                             const QString& text)
    : QUndoCommand(text), m_data(data), m_notifier(notifier), m_changes(std::move(changes)), m_mode(mode) {}

ImportCommand::~ImportCommand() = default;

void ImportCommand::redo() {
    // Once the first redo has filled m_after, every later redo replays the snapshots instead of
    // applying the plan a second time. With no changes m_after stays empty, and each redo just
    // emits the two bracketing signals.
    if (!m_after.empty())
        return restore(m_after);
    Q_EMIT m_notifier.manyCountsChanging();
    for (const CoinImport& change : m_changes) {
        coin& c = coinOf(m_data, change.country, change.coinset, change.coin);
        // The before snapshot must be taken ahead of applyImport, or undo would restore the
        // imported values.
        m_before.push_back(stateOf<CoinState>(c, change.country, change.coinset, change.coin));
        applyImport(c, change, m_mode);
        m_after.push_back(stateOf<CoinState>(c, change.country, change.coinset, change.coin));
        Q_EMIT m_notifier.coinCountChanged(change.country, change.coinset, change.coin);
    }
    // The plans are no longer needed once the snapshots exist.
    m_changes.clear();
    Q_EMIT m_notifier.manyCountsChanged();
}

void ImportCommand::undo() { restore(m_before); }

void ImportCommand::restore(const std::vector<CoinState>& states) {
    Q_EMIT m_notifier.manyCountsChanging();
    for (const CoinState& state : states) {
        restoreState(coinOf(m_data, state.country, state.coinset, state.coin), state);
        Q_EMIT m_notifier.coinCountChanged(state.country, state.coinset, state.coin);
    }
    Q_EMIT m_notifier.manyCountsChanged();
}
