#pragma once

#include <QString>
#include <QVector>
#include <optional>

// The readings of the texts of an imported row.

// The nominals in cents that a text names: "2 Euro", "2 €", "2 EUR", "0.02", "0,50", "2 Cent", "2c", "2 ct",
// "1 Euro Cent", "2 centimes" … A bare 1 or 2 could be euros or cents and gives both; a text that names no
// nominal of the euro coins gives none.
QVector<int> nominalsOf(const QString& text);

// A year as a file writes it: "2005", or with the coin's number in the year "2024/2" (number 0 when none).
struct YearText {
    int year = 0;   // 0: no year given
    int number = 0; // the n of "2024/n"
    bool valid = true;
};
YearText yearOf(const QString& text);

// A count: empty is one coin; a whole number (also written "2.0"; "1,000" is not one) from 0 to 999; else nothing.
std::optional<int> countOf(const QString& text);
inline constexpr int kMaxImportCount = 999;

// A money value with a decimal point or comma; nothing when empty or not a number.
std::optional<double> valueOf(const QString& text);
