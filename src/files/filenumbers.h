#pragma once

#include <QLocale>
#include <QString>
#include <string_view>

// The numbers of the collection and the system settings file.

// Decimal values as the files write them: the shortest text of up to 15 significant digits, with the locale's
// decimal separator where it is a comma or a point (else a point), a plain exponent mark and signs, and no thousands separators; whole numbers without
// decimals (2, 0,5, 1E-05 in a German locale).
class DecimalWriter {
public:
    explicit DecimalWriter(const QLocale& locale = QLocale());

    // The most bytes that write() puts down for one value.
    static constexpr int kLongest = 64;
    // Writes the value's text in UTF-8 at `out`, which has room for kLongest bytes; returns the end of it.
    char* write(char* out, double value) const;

private:
    char* fixedDigits(char* out, char first, std::string_view fraction, int exponent) const;
    char* copyWithMarks(char* out, const char* from, const char* to) const;

    QByteArray m_decimalPoint;
};

// The whole text read as a decimal number. Either "," or "." is taken as the decimal separator, so that a file
// written under one locale reads back under another, and so are U+066B (which files saved under Arabic and
// Persian locales carry) and the user's locale's own separator where it is another. A FileError (type
// mismatch) when it is not a number, (overflow) when it is one too large for a double.
double convertedNumber(QStringView text);

// convertedNumber rounded to a whole number; a FileError (overflow) outside low..high.
qint32 convertedWhole(QStringView text, qint32 low, qint32 high);

// A flag read: converted like a number, true exactly when it is 1.
bool convertedFlag(QStringView text);
