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

qint64 roundedInRange(double value, qint64 low, qint64 high, const QString& path) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= static_cast<double>(low) && rounded <= static_cast<double>(high)))
        throw FileError(path, FileError::Overflow, QStringLiteral("Overflow"));
    return static_cast<qint64>(rounded);
}

} // namespace

double leadingNumber(const QString& field) {
    qsizetype end = 0;
    if (end < field.size() && (field[end] == QLatin1Char('-') || field[end] == QLatin1Char('+')))
        ++end;
    const qsizetype digitsFrom = end;
    while (end < field.size() && field[end].isDigit() && field[end].unicode() < 128)
        ++end;
    if (end < field.size() && field[end] == QLatin1Char('.')) {
        ++end;
        while (end < field.size() && field[end].isDigit() && field[end].unicode() < 128)
            ++end;
    }
    if (end == digitsFrom)
        return 0.0;
    bool ok = false;
    const double value = field.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

qint32 wholeNumber(const QString& field, const QString& path) {
    return static_cast<qint32>(roundedInRange(leadingNumber(field), std::numeric_limits<qint32>::min(),
                                              std::numeric_limits<qint32>::max(), path));
}

qint16 takeNumber(QString& text, const QString& path) {
    return static_cast<qint16>(roundedInRange(leadingNumber(takeField(text)), std::numeric_limits<qint16>::min(),
                                              std::numeric_limits<qint16>::max(), path));
}

QString takeWord(QString& text) { return takeField(text); }
