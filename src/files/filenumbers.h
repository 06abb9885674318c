#pragma once

#include <QLocale>
#include <QString>

// The numbers of the collection and the system settings file.

// The user's locale as the files write numbers: its decimal separator, no thousands separators.
QLocale fileNumberLocale();

// A decimal value as written: up to 15 significant digits, whole numbers without decimals (2, 0.5, 1E-05).
QString decimalText(double value, const QLocale& locale);

// The whole text read as a decimal number. Either "," or "." is taken as the decimal separator, so that a file
// written under one locale reads back under another. A FileError (type mismatch) when it is not a number.
double convertedNumber(const QString& text);

// convertedNumber rounded to a whole number; a FileError (overflow) outside low..high.
qint32 convertedWhole(const QString& text, qint32 low, qint32 high);

// A flag read: converted like a number, true exactly when it is 1.
bool convertedFlag(const QString& text);
