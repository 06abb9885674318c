#pragma once

// The columns of the years table: the row icon, coin set, year and mint, the eight nominals, the row's plus
// and minus, a grey spacer and the three 2-euro commemoratives.
namespace yearsColumns {

inline constexpr int kColumns = 18;
inline constexpr int kColumnsWithoutAdditional = 14;
inline constexpr int kFirstCoinColumn = 4;
inline constexpr int kLastRegularColumn = 11;
inline constexpr int kPlusColumn = 12;
inline constexpr int kMinusColumn = 13;
inline constexpr int kSpacerColumn = 14;
inline constexpr int kFirstCommemorativeColumn = 15;
inline constexpr int kLastColumn = 17;
inline constexpr int kRegularCoins = 8;

} // namespace yearsColumns
