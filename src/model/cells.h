#pragma once

// Walks over the real variants of a coin or a coin set: year indexes 1..years, stamping places 1..places.
// The unknown cell (0, 0) is never visited by these.

template <typename Test> bool anyCell(int years, int places, Test test) {
    for (int y = 1; y <= years; ++y)
        for (int s = 1; s <= places; ++s)
            if (test(y, s))
                return true;
    return false;
}

template <typename Value> auto sumOverCells(int years, int places, Value value) {
    decltype(value(1, 1)) total{};
    for (int y = 1; y <= years; ++y)
        for (int s = 1; s <= places; ++s)
            total += value(y, s);
    return total;
}

template <typename Test> bool anyStampPlace(int places, Test test) {
    return anyCell(1, places, [&](int, int s) { return test(s); });
}

// The cell of copies of unknown year and stamping place.
constexpr bool isUnknownCell(int y, int s) { return y == 0 && s == 0; }

// The same walks with the unknown cell first, where its copies stand as an entry of their own beside the real
// variants (what a collector offers).
template <typename Visit> void forEachCellWithUnknown(int years, int places, Visit visit) {
    visit(0, 0);
    for (int y = 1; y <= years; ++y)
        for (int s = 1; s <= places; ++s)
            visit(y, s);
}

template <typename Test> bool anyCellWithUnknown(int years, int places, Test test) {
    return test(0, 0) || anyCell(years, places, test);
}

template <typename Value> auto sumOverCellsWithUnknown(int years, int places, Value value) {
    return value(0, 0) + sumOverCells(years, places, value);
}
