#include "files/linetokens.h"

#include "files/fileerror.h"

#include <cmath>
#include <limits>

namespace {

QString takeField(QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return text;
    QString field = text.left(blank);
    text.remove(0, blank + 1);
    return field;
}

qint64 roundedInRange(QStringView field, qint64 low, qint64 high, const QString& path) {
    const double rounded = std::nearbyint(leadingNumber(field));
    if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high)))
        throw FileError(path, FileError::Overflow, QStringLiteral("Overflow (%1)").arg(quotedText(field)));
    return static_cast<qint64>(rounded);
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

// The conversion fails only when the digits are too many for a double: too large a whole part (an infinity,
// which no range takes) or a fraction too small to tell from 0.
double leadingNumber(QStringView field) {
    qsizetype end = 0;
    const bool negative = !field.isEmpty() && field[0] == u'-';
    if (end < field.size() && (field[end] == u'-' || field[end] == u'+'))
        ++end;
    const qsizetype digitsFrom = end;
    bool wholePart = false;
    qint64 whole = 0;
    for (; end < field.size() && isAsciiDigit(field[end]); ++end) {
        wholePart = wholePart || field[end] != u'0';
        if (end - digitsFrom < 15)
            whole = whole * 10 + (field[end].unicode() - u'0');
    }
    // Up to 15 digits a whole number is exact in a double and needs no conversion (most fields are such).
    const bool fraction = end < field.size() && field[end] == u'.';
    if (!fraction && end > digitsFrom && end - digitsFrom <= 15)
        return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    if (fraction) {
        ++end;
        while (end < field.size() && isAsciiDigit(field[end]))
            ++end;
    }
    if (end == digitsFrom)
        return 0.0;
    bool ok = false;
    const double value = field.left(end).toDouble(&ok);
    if (ok)
        return value;
    const double tooLarge = std::numeric_limits<double>::infinity();
    return wholePart ? (negative ? -tooLarge : tooLarge) : 0.0;
}

qint32 wholeNumber(QStringView field, const QString& path) {
    return static_cast<qint32>(
        roundedInRange(field, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), path));
}

// Reads the field where it stands; only the text's beginning moves on.
qint16 takeNumber(QString& text, const QString& path) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QStringView field = blank < 0 ? QStringView(text) : QStringView(text).left(blank);
    const auto number = static_cast<qint16>(
        roundedInRange(field, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), path));
    if (blank >= 0)
        text.remove(0, blank + 1);
    return number;
}

QString takeWord(QString& text) { return takeField(text); }
