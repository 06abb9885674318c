#include "files/filenumbers.h"

#include "files/fileerror.h"
#include "model/data.h"

#include <cmath>
#include <limits>

QLocale fileNumberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString decimalText(double value, const QLocale& locale) { return locale.toString(value, 'g', 15); }

double convertedNumber(const QString& text) {
    static const QLocale reader = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    QString decimal = text;
    decimal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = reader.toDouble(decimal, &ok);
    if (!ok || !std::isfinite(value))
        throw FileError(QString(), FileError::TypeMismatch, QStringLiteral("Type mismatch (%1)").arg(text));
    return value;
}

qint32 convertedWhole(const QString& text, qint32 low, qint32 high) {
    const double rounded = std::nearbyint(convertedNumber(text));
    if (rounded < low || rounded > high)
        throw FileError(QString(), FileError::Overflow, QStringLiteral("Overflow (%1)").arg(text));
    return static_cast<qint32>(rounded);
}

bool convertedFlag(const QString& text) {
    return Data::flagFromNumber(
        convertedWhole(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}
