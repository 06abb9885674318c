#pragma once

// Walks over the real variants of a coin or a coin set: year indexes 1..years, stamping places 1..places.
// The unknown cell (0, 0) is never visited.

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
