#pragma once

// The columns of the years table: the row icon, coin set, year and mint, the eight nominals, the row's plus
// and minus, a grey spacer and the 2-euro commemoratives: the plain one, one column for each later number
// (2, 3 ...) up to the highest that the country has, and the special one. A country whose later coins go up
// to number 2 has 18 columns.
namespace yearsColumns {

inline constexpr int kColumnsWithoutAdditional = 14;
inline constexpr int kFirstCoinColumn = 4;
inline constexpr int kLastRegularColumn = 11;
inline constexpr int kPlusColumn = 12;
inline constexpr int kMinusColumn = 13;
inline constexpr int kSpacerColumn = 14;
inline constexpr int kFirstCommemorativeColumn = 15;
inline constexpr int kRegularCoins = 8;

// The column of the later coin with number n (2, 3 ...).
constexpr int laterColumn(int n) { return kFirstCommemorativeColumn + n - 1; }
// The special coin's column, the last one, when the later coins go up to number highestLater.
constexpr int specialColumn(int highestLater) { return laterColumn(highestLater) + 1; }
constexpr int columnCount(int highestLater) { return specialColumn(highestLater) + 1; }

} // namespace yearsColumns
