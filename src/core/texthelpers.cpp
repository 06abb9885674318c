#include "core/texthelpers.h"

QString capitalizeFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

qint16 minimumOf(qint16 a, qint16 b) { return a < b ? a : b; }

QString escapeAmpersands(const QString& text) { return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

QString nonBreakingSpaces(const QString& text) { return QString(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")); }

QString umlautSortKey(const QString& text) {
    static const std::pair<QChar, const char*> spelt[] = {
        {QChar(0xC4), "Ae"}, {QChar(0xD6), "Oe"}, {QChar(0xDC), "Ue"}, {QChar(0xE4), "ae"},
        {QChar(0xF6), "oe"}, {QChar(0xFC), "ue"}, {QChar(0xDF), "ss"}};
    QString key = text;
    for (const auto& [umlaut, replacement] : spelt)
        key.replace(umlaut, QLatin1String(replacement));
    return key;
}
