#pragma once

#include "import/importplan.h"

#include <QUndoCommand>
#include <vector>

class ChangeNotifier;
class Data;

// An import as one step of the undo stack: every coin it touches is kept as it was before (counts, values and
// comments of every cell) and as it is after, so that undo and redo give back exactly what the collector saw.
// Each coin that changed is told to the notifier, once per do, undo and redo.
class ImportCommand : public QUndoCommand {
public:
    ImportCommand(Data& data, ChangeNotifier& notifier, std::vector<CoinImport> changes, ImportMode mode,
                  const QString& text);
    ~ImportCommand() override;

    void redo() override;
    void undo() override;

private:
    struct CoinState;
    void restore(const std::vector<CoinState>& states);

    Data& m_data;
    ChangeNotifier& m_notifier;
    std::vector<CoinImport> m_changes;
    ImportMode m_mode;
    std::vector<CoinState> m_before;
    std::vector<CoinState> m_after;
};
