/*
 * Turns matched import rows into per-coin changes and writes them into the collection. ImportPlan
 * runs the matcher once per row when it is built; the collector's choices for ambiguous rows then
 * decide each row's target, which summary and changes both read. changes groups the targeted rows
 * by coin and by cell, so a coin appears once however many rows name it. applyImport then writes
 * those cells into each coin, emptying it first when replacing.
 */
#include "import/importplan.h"

#include "core/language.h"
#include "model/data.h"

#include <QLocale>
#include <map>
#include <tuple>

namespace {

using CoinKey = std::tuple<int, int, int>;

// Rows naming the same year and mint add their counts, e.g. rows of 2 and 3 copies give a cell of
// 5; a later row's value replaces an earlier one, while comments are joined with "; ".
void addToCell(std::vector<CellImport>& cells, const ImportedRow& row, int year, int place) {
    auto cell = std::find_if(cells.begin(), cells.end(), [&](const CellImport& c) { return c.year == year && c.place == place; });
    if (cell == cells.end())
        cell = cells.insert(cells.end(), CellImport{year, place, 0, {}, {}, {}});
    cell->count += row.match.count;
    if (row.match.value)
        cell->value = row.match.value;
    if (row.match.value2)
        cell->value2 = row.match.value2;
    if (!row.match.comment.isEmpty())
        cell->comment = cell->comment.isEmpty() ? row.match.comment : cell->comment + QStringLiteral("; ") + row.match.comment;
}

// Checks the cell of unknown year and mint (0, 0), then every year from 1 and mint from 1,
// stopping at the first count above zero.
bool holdsCopies(const coin& theCoin) {
    if (theCoin.numbers(0, 0) > 0)
        return true;
    for (int y = 1; y <= theCoin.numberOfYears(); ++y)
        for (int s = 1; s <= theCoin.numberOfStampPlaces(); ++s)
            if (theCoin.numbers(y, s) > 0)
                return true;
    return false;
}

template <typename Visit> void forEachCoin(const Data& data, Visit visit) {
    for (int i = 0; i < data.getNumberOfCountries(); ++i) {
        const countryCoinSet* country = data.existingCountry(i);
        for (int k = 0; country && k < country->getNumberOfCoinSets(); ++k)
            for (int c = 0; country->existingCoinset(k) && c < country->existingCoinset(k)->coinSlots(); ++c)
                if (const coin* each = country->existingCoinset(k)->existingCoin(c))
                    visit(CoinKey{i, k, c}, *each);
    }
}

void emptyCounts(coin& theCoin) {
    theCoin.setNumbers(0, 0, 0);
    for (int y = 1; y <= theCoin.numberOfYears(); ++y)
        for (int s = 1; s <= theCoin.numberOfStampPlaces(); ++s)
            if (theCoin.numbers(y, s) != 0)
                theCoin.setNumbers(y, s, 0);
}

} // namespace

const CoinTarget* ImportedRow::target() const {
    if (match.state == MatchState::Matched)
        return &match.target;
    // A choice outside the candidate list, including the default -1, leaves an ambiguous row
    // without a target.
    if (match.state == MatchState::Ambiguous && chosen >= 0 && chosen < match.candidates.size())
        return &match.candidates[chosen];
    return nullptr;
}

ImportPlan::ImportPlan(const Data& data, const ImportSource& source)
    : m_matcher(std::make_shared<const CoinMatcher>(data)) {
    m_rows.reserve(source.rows.size());
    for (const ImportRow& row : source.rows)
        m_rows.append({row, m_matcher->match(row), -1});
}

void ImportPlan::choose(int row, int candidate) {
    if (row >= 0 && row < m_rows.size())
        m_rows[row].chosen = candidate;
}

ImportSummary ImportPlan::summary() const {
    ImportSummary s;
    s.rows = int(m_rows.size());
    for (const ImportedRow& row : m_rows) {
        // An ambiguous row stays counted as ambiguous after a pick, but its copies join pieces
        // only once it has a target.
        s.matched += row.match.state == MatchState::Matched;
        s.ambiguous += row.match.state == MatchState::Ambiguous;
        s.notMatched += row.match.state == MatchState::NotMatched;
        s.pieces += row.target() ? row.match.count : 0;
    }
    return s;
}

QString ImportPlan::summaryText() const {
    const ImportSummary s = summary();
    const QLocale locale = interfaceLocale();
    return translate(QStringLiteral("IMPORT_SUMMARY"))
        .arg(locale.toString(s.rows), locale.toString(s.matched), locale.toString(s.ambiguous),
             locale.toString(s.notMatched), locale.toString(s.pieces));
}

std::vector<CoinImport> ImportPlan::changes(const Data& data, ImportMode mode) const {
    std::map<CoinKey, CoinImport> coins;
    for (const ImportedRow& row : m_rows) {
        const CoinTarget* t = row.target();
        if (!t)
            continue;
        // The map keyed by country, coin set and coin merges rows of the same coin and hands the
        // coins back sorted by those three numbers.
        CoinImport& change = coins[CoinKey{t->country, t->coinset, t->coin}];
        change.country = t->country;
        change.coinset = t->coinset;
        change.coin = t->coin;
        // Outside professional mode, or when the target lacks a year or a mint, copies go to cell
        // (0, 0); e.g. a target with year 3 and place 0 lands in (0, 0).
        const bool cell = data.professional() && t->year > 0 && t->place > 0;
        addToCell(change.cells, row, cell ? t->year : 0, cell ? t->place : 0);
    }
    if (mode == ImportMode::Replace)
        forEachCoin(data, [&](const CoinKey& key, const coin& each) {
            // Coins already in the map keep their cells; every other coin holding copies gets an
            // entry without cells, which applyImport turns into emptied counts.
            if (!coins.count(key) && holdsCopies(each))
                coins[key] = CoinImport{std::get<0>(key), std::get<1>(key), std::get<2>(key), {}};
        });
    std::vector<CoinImport> list;
    list.reserve(coins.size());
    for (auto& [key, change] : coins)
        list.push_back(std::move(change));
    return list;
}

void applyImport(coin& theCoin, const CoinImport& change, ImportMode mode) {
    // Emptying first makes the cells' counts the coin's new counts instead of additions to its old
    // ones.
    if (mode == ImportMode::Replace)
        emptyCounts(theCoin);
    for (const CellImport& cell : change.cells) {
        theCoin.plusNumbers(cell.year, cell.place, cell.count);
        if (cell.value)
            theCoin.setValue(cell.year, cell.place, *cell.value);
        if (cell.value2)
            theCoin.setValue2(cell.year, cell.place, *cell.value2);
        // Cell (0, 0) carries the coin's own comment; any other cell's comment goes to that year
        // and mint.
        if (!cell.comment.isEmpty() && cell.year == 0)
            theCoin.setUserComment(cell.comment);
        else if (!cell.comment.isEmpty())
            theCoin.setDetailUserComment(cell.year, cell.place, cell.comment);
    }
}

void applyImport(Data& data, const std::vector<CoinImport>& changes, ImportMode mode) {
    for (const CoinImport& change : changes)
        applyImport(data.countryCoinSetDirect(change.country).coinset(change.coinset).coin(change.coin), change, mode);
}
