#pragma once

#include "import/coinmatcher.h"

#include <QString>
#include <QVector>
#include <vector>

class Data;
class coin;

// Add the file's counts to those of the collection, or make the collection hold exactly what the file holds.
enum class ImportMode { Add, Replace };

// A row of the file with what became of it; for an ambiguous row the candidate the collector chose (-1: none).
struct ImportedRow {
    ImportRow row;
    RowMatch match;
    int chosen = -1;

    // The coin the row's copies go to: the matched one, or the chosen candidate; nothing otherwise.
    const CoinTarget* target() const;
};

struct ImportSummary {
    int rows = 0, matched = 0, ambiguous = 0, notMatched = 0;
    int pieces = 0; // the copies of the rows that have a target
};

// The new counts of one cell of a coin (its copies added up over the rows that name it), with the value and
// comment the last of those rows gave.
struct CellImport {
    int year = 0, place = 0;
    int count = 0;
    std::optional<double> value, value2;
    QString comment;
};

// What the import does to one coin: the cells it sets. A coin without cells is one whose counts a replacing
// import empties.
struct CoinImport {
    int country = 0, coinset = 0, coin = 0;
    std::vector<CellImport> cells;
};

// The rows of a file matched against the catalogue, and what importing them does.
class ImportPlan {
public:
    ImportPlan() = default;
    ImportPlan(const Data& data, const ImportSource& source);

    const QVector<ImportedRow>& rows() const { return m_rows; }
    // The collector's pick of an ambiguous row's candidates (-1: none).
    void choose(int row, int candidate);
    ImportSummary summary() const;
    // "1,204 rows: 1,180 matched, 17 ambiguous, 7 not matched; 2,311 pieces" in the program's language.
    QString summaryText() const;
    const CoinMatcher* matcher() const { return m_matcher.get(); }

    // The coins that change, each once: in Profi mode the copies go to their cell (a row without a mint among
    // several, or without a year, to the coin's cell of unknown year and mint), in Standard mode to the coin.
    // Replacing also lists every other coin that holds copies, with no cells.
    std::vector<CoinImport> changes(const Data& data, ImportMode mode) const;

private:
    QVector<ImportedRow> m_rows;
    std::shared_ptr<const CoinMatcher> m_matcher;
};

// Applies one coin's change: replacing empties every cell of the coin first; counts stay within 0 .. 999.
void applyImport(coin& theCoin, const CoinImport& change, ImportMode mode);
// Applies every change to the collection (the command line; the window goes through its undo step).
void applyImport(Data& data, const std::vector<CoinImport>& changes, ImportMode mode);
