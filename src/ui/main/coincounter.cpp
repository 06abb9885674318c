/*
 * Routes every count change through undo steps. CoinCounter turns a button press or an edit into a
 * callback on one coin and pushes it as a CountChange on its QUndoStack; imports go on the same
 * stack as ImportCommand. A CountChange runs its edit only on the first redo and keeps the coin's
 * counts from before and after; later undo and redo write those snapshots back. Each of these
 * emits coinCountChanged, so views follow an undo just as they follow a first change. Read-only
 * mode and a failed country lookup stop a change before anything is pushed.
 */
#include "ui/main/coincounter.h"

#include "model/data.h"
#include "ui/main/changenotifier.h"
#include "ui/main/importcommand.h"

#include <QUndoStack>

namespace {

// Every count of a coin: the unknown cell first, then the real variants year by year.
QVector<qint16> countsOf(const coin& c) {
    // Index 0 holds cell (0, 0), and cell (y, s) sits at 1 + (y-1)·places + (s-1). For example,
    // with 3 mint places, year 2 mint 1 is index 4.
    QVector<qint16> counts{c.numbers(0, 0)};
    for (int y = 1; y <= c.numberOfYears(); ++y)
        for (int s = 1; s <= c.numberOfStampPlaces(); ++s)
            counts.append(c.numbers(y, s));
    return counts;
}

void restoreCounts(coin& c, const QVector<qint16>& counts) {
    // Reads the snapshot in the same order countsOf writes it. QVector::value gives 0 past the
    // end, so a shorter snapshot zeroes the remaining cells. Cells other than (0, 0) are written
    // only where they differ.
    c.setNumbers(0, 0, counts.value(0));
    int i = 1;
    for (int y = 1; y <= c.numberOfYears(); ++y)
        for (int s = 1; s <= c.numberOfStampPlaces(); ++s)
            if (const qint16 n = counts.value(i++); c.numbers(y, s) != n)
                c.setNumbers(y, s, n);
}

// One count change of one coin: the coin's counts before and after, so that undo and redo give back exactly
// what the user saw, also when a Standard minus gathered the variants first.
class CountChange : public QUndoCommand {
public:
    CountChange(Data& data, ChangeNotifier& notifier, int country, int coinset, int coinIndex,
                std::function<void(coin&)> edit)
        : m_data(data), m_notifier(notifier), m_country(country), m_coinset(coinset),
          m_coin(coinIndex), m_edit(std::move(edit)) {}

    void redo() override {
        coin& c = theCoin();
        // QUndoStack::push calls redo, so the edit runs at push time. It is cleared afterwards,
        // and every later redo replays m_after instead.
        if (m_edit) {
            m_before = countsOf(c);
            m_edit(c);
            m_after = countsOf(c);
            m_edit = nullptr;
            // An edit that changed nothing makes the step obsolete, and QUndoStack then drops it
            // so no empty undo step remains.
            if (m_after == m_before)
                setObsolete(true);
        } else {
            restoreCounts(c, m_after);
        }
        tell();
    }
    void undo() override {
        restoreCounts(theCoin(), m_before);
        tell();
    }

private:
    // Looks the coin up again by catalogue index, coin set and coin index each time it is needed.
    coin& theCoin() { return m_data.countryCoinSetDirect(m_country).coinset(m_coinset).coin(m_coin); }
    void tell() { Q_EMIT m_notifier.coinCountChanged(m_country, m_coinset, m_coin); }

    Data& m_data;
    ChangeNotifier& m_notifier;
    int m_country;
    int m_coinset;
    int m_coin;
    std::function<void(coin&)> m_edit;
    QVector<qint16> m_before;
    QVector<qint16> m_after;
};

} // namespace

int countStep(Qt::KeyboardModifiers modifiers) {
    // Only Shift and Ctrl are looked at. Both held together give 1, as does any other combination,
    // and Alt is ignored.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (held == Qt::ShiftModifier)
        return 10;
    if (held == Qt::ControlModifier)
        return 100;
    return 1;
}

CoinCounter::CoinCounter(Data& data, ChangeNotifier& notifier, QObject* parent)
    : QObject(parent), m_data(data), m_notifier(notifier), m_undo(new QUndoStack(this)) {}

CoinCounter::~CoinCounter() = default;

void CoinCounter::change(int displayIndex, int coinset, int coinIndex, std::function<void(coin&)> edit) {
    // A read-only collection runs the callback and pushes nothing.
    if (m_readOnlyTold)
        return m_readOnlyTold();
    // Pages pass a display index, but the command keeps the catalogue index. A negative lookup
    // result drops the change.
    const int country = m_data.getCcsIndexByDisplayIndex(displayIndex);
    if (country < 0)
        return;
    auto* command = new CountChange(m_data, m_notifier, country, coinset, coinIndex, std::move(edit));
    m_undo->push(command);
}

void CoinCounter::plusStandard(int displayIndex, int coinset, int coinIndex, int step) {
    change(displayIndex, coinset, coinIndex, [step](coin& c) { c.plusNumbers(0, 0, step); });
}

void CoinCounter::minusStandard(int displayIndex, int coinset, int coinIndex, int step) {
    change(displayIndex, coinset, coinIndex, [step](coin& c) {
        // Both calls run in one edit, so a single undo restores the variants through the before
        // snapshot.
        c.reset();
        c.minusNumbers(0, 0, step);
    });
}

void CoinCounter::plusVariant(int displayIndex, int coinset, int coinIndex, int y, int s, int step) {
    change(displayIndex, coinset, coinIndex, [=](coin& c) { c.plusNumbers(y, s, step); });
}

void CoinCounter::minusVariant(int displayIndex, int coinset, int coinIndex, int y, int s, int step) {
    change(displayIndex, coinset, coinIndex, [=](coin& c) { c.minusNumbers(y, s, step); });
}

void CoinCounter::setVariant(int displayIndex, int coinset, int coinIndex, int y, int s, int count) {
    change(displayIndex, coinset, coinIndex, [=](coin& c) {
        // Reaches the target through plus or minus by the difference: now 3 and count 7 adds 4.
        // Equal values change nothing, and the step becomes obsolete.
        const int now = c.numbers(y, s);
        if (count > now)
            c.plusNumbers(y, s, count - now);
        else if (count < now)
            c.minusNumbers(y, s, now - count);
    });
}

void CoinCounter::countByButton(int displayIndex, int coinset, int coinIndex, bool plus,
                                Qt::KeyboardModifiers modifiers) {
    // Profi mode pushes nothing here. If no copies editor has been set, the press does nothing.
    if (m_data.professional()) {
        if (m_copiesEditor)
            m_copiesEditor(displayIndex, coinset, coinIndex);
        return;
    }
    if (plus)
        plusStandard(displayIndex, coinset, coinIndex, countStep(modifiers));
    else
        minusStandard(displayIndex, coinset, coinIndex, countStep(modifiers));
}

void CoinCounter::importCounts(std::vector<CoinImport> changes, ImportMode mode, const QString& text) {
    // The same read-only guard applies; otherwise the whole import is pushed as one command.
    if (m_readOnlyTold)
        return m_readOnlyTold();
    m_undo->push(new ImportCommand(m_data, m_notifier, std::move(changes), mode, text));
}
