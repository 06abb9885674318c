#include "core/texthelpers.h"

QString capitalizeFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

qint16 minimumOf(qint16 a, qint16 b) { return a < b ? a : b; }

QString escapeAmpersands(const QString& text) { return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

QString nonBreakingSpaces(const QString& text) { return QString(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")); }
