#pragma once

#include "import/importplan.h"

#include <QObject>
#include <functional>

class ChangeNotifier;
class Data;
class QUndoStack;
class coin;

// The one way a count changes: plus and minus on a coin page, the copies editor, the years table. Each change
// is a step of the session's undo stack; doing, undoing and redoing it all tell the notifier, so every view
// that shows the coin follows.
class CoinCounter : public QObject {
    Q_OBJECT
public:
    CoinCounter(Data& data, ChangeNotifier& notifier, QObject* parent = nullptr);
    ~CoinCounter() override;

    // The coin addressed as the pages do: the country's display index, coin set and coin index.
    // Standard mode's one count (cell 0, 0): plus capped at 999; minus first gathers the copies recorded by
    // year and mint into that cell, then subtracts, not below 0.
    void plusStandard(int displayIndex, int coinset, int coinIndex, int step);
    void minusStandard(int displayIndex, int coinset, int coinIndex, int step);
    // One variant's count, by step or to a value; the model keeps it within 0 .. 999.
    void plusVariant(int displayIndex, int coinset, int coinIndex, int y, int s, int step);
    void minusVariant(int displayIndex, int coinset, int coinIndex, int y, int s, int step);
    void setVariant(int displayIndex, int coinset, int coinIndex, int y, int s, int count);

    // Plus or minus of a coin cell: Standard mode counts at once with the step of the modifiers; Profi mode
    // opens the copies editor for the coin, where the counts are changed per year and mint.
    void countByButton(int displayIndex, int coinset, int coinIndex, bool plus, Qt::KeyboardModifiers modifiers);
    using CopiesEditor = std::function<void(int displayIndex, int coinset, int coinIndex)>;
    void setCopiesEditor(CopiesEditor editor) { m_copiesEditor = std::move(editor); }

    // An import: every coin it changes in one step of the undo stack, named `text`.
    void importCounts(std::vector<CoinImport> changes, ImportMode mode, const QString& text);

    QUndoStack& undoStack() { return *m_undo; }

    // A collection open read-only: every change is refused, and `told` runs instead to say why.
    void makeReadOnly(std::function<void()> told) { m_readOnlyTold = std::move(told); }

private:
    void change(int displayIndex, int coinset, int coinIndex, std::function<void(coin&)> edit);

    Data& m_data;
    ChangeNotifier& m_notifier;
    QUndoStack* m_undo;
    CopiesEditor m_copiesEditor;
    std::function<void()> m_readOnlyTold;
};

// The step of a plus or minus: 10 with Shift alone, 100 with Ctrl alone, else 1.
int countStep(Qt::KeyboardModifiers modifiers);
