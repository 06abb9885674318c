/*
 * Small string transformations for labels, HTML output, sort and search keys, and a check of
 * colour texts.
 */
#include "core/texthelpers.h"

#include <QRegularExpression>

QString capitalizeFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

qint16 minimumOf(qint16 a, qint16 b) { return a < b ? a : b; }

QString escapeAmpersands(const QString& text) { return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

QString nonBreakingSpaces(const QString& text) { return QString(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")); }

QString umlautSortKey(const QString& text) {
    // Only these seven letters are spelt out; other accented letters stay and sort by their
    // character code.
    static const std::pair<QChar, const char*> spelt[] = {
        {QChar(0xC4), "Ae"}, {QChar(0xD6), "Oe"}, {QChar(0xDC), "Ue"}, {QChar(0xE4), "ae"},
        {QChar(0xF6), "oe"}, {QChar(0xFC), "ue"}, {QChar(0xDF), "ss"}};
    QString key = text;
    for (const auto& [umlaut, replacement] : spelt)
        key.replace(umlaut, QLatin1String(replacement));
    return key;
}

QString searchFoldKey(const QString& text) {
    static const std::pair<QChar, const char*> spelt[] = {{QChar(0xDF), "ss"}, {QChar(0xE6), "ae"}, {QChar(0x153), "oe"},
                                                          {QChar(0xF8), "o"},  {QChar(0x142), "l"},  {QChar(0x111), "d"}};
    // Lowering comes first, so the table needs only lower-case letters. Compatibility
    // decomposition splits "é" into "e" and a combining accent, which the loop below drops.
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (ch.category() != QChar::Mark_NonSpacing)
            key.append(ch);
    // These letters do not decompose into a base letter and a mark, so the loop above keeps them
    // and they are spelt out here.
    for (const auto& [letter, replacement] : spelt)
        key.replace(letter, QLatin1String(replacement));
    return key;
}

bool isHtmlColour(const QString& text) {
    // Anchored at both ends and compiled once: "#12345" (five digits) or a name of 21 letters does
    // not match.
    static const QRegularExpression colour(QStringLiteral("^(#[0-9A-Fa-f]{6}|[A-Za-z]{1,20})$"));
    return colour.match(text).hasMatch();
}
