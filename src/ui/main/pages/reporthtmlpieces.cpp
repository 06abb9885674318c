/*
 * Splits a report's HTML at its line breaks into pieces that each render on their own. htmlPieces
 * walks the lines, counting table depth with opens, and ends a piece once its line budget is
 * reached, but only before a top-level table or a row of the outermost table.
 */
#include "ui/main/pages/reporthtmlpieces.h"

namespace {

// True only if the trimmed line starts with the tag in any case, followed by '>' or a blank, so
// "<TR" does not match "<TRACK".
bool opens(const QString& line, QLatin1String tag) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(tag, Qt::CaseInsensitive))
        return false;
    const QChar next = trimmed.size() > tag.size() ? trimmed.at(tag.size()) : QChar();
    return next == QLatin1Char('>') || next == QLatin1Char(' ');
}

} // namespace

QStringList htmlPieces(const QString& html, int firstLines, int lines) {
    const QStringList all = html.split(QLatin1Char('\n'));
    QStringList pieces;
    QStringList current;
    QString tableStart;
    int depth = 0;
    int budget = firstLines;
    bool inBody = false;
    for (const QString& line : all) {
        const bool table = opens(line, QLatin1String("<TABLE"));
        const bool cut = (depth == 0 && table) || (depth == 1 && opens(line, QLatin1String("<TR")));
        // No cut before the body opens, so the head always stays in the first piece.
        if (inBody && cut && current.size() >= budget) {
            if (depth == 1)
                current << QStringLiteral("</TABLE>");
            pieces << current.join(QLatin1Char('\n'));
            current.clear();
            if (depth == 1)
                current << tableStart;
            budget = lines;
        }
        current << line;
        inBody = inBody || opens(line, QLatin1String("<BODY"));
        // Only the outermost table's start tag is kept for reopening.
        if (table && ++depth == 1)
            tableStart = line;
        else if (line.trimmed().startsWith(QLatin1String("</TABLE"), Qt::CaseInsensitive) && depth > 0)
            --depth;
    }
    pieces << current.join(QLatin1Char('\n'));
    return pieces;
}
