/*
 * Reads the loose texts of an import row: nominals in cents, a year with an optional number, a
 * count and a money value. Each reader trims its input and gives nothing, an invalid mark or a
 * default where the text cannot be read.
 */
#include "import/rowtexts.h"

#include "core/texthelpers.h"

#include <QRegularExpression>
#include <cmath>

namespace {

bool isEuroNominal(int cents) {
    static const int nominals[] = {1, 2, 5, 10, 20, 50, 100, 200};
    return std::find(std::begin(nominals), std::end(nominals), cents) != std::end(nominals);
}

enum class Unit { None, Euro, Cent };

Unit unitOf(const QString& folded) {
    // Cents are tested before euros so that "1 Euro Cent" reads as cents; a lone c or ct must
    // stand apart from other letters.
    static const QRegularExpression cent(QStringLiteral("cent|(^|[^a-z])ct?($|[^a-z])"));
    if (cent.match(folded).hasMatch())
        return Unit::Cent;
    if (folded.contains(QStringLiteral("eur")) || folded.contains(QChar(0x20AC)))
        return Unit::Euro;
    return Unit::None;
}

} // namespace

QVector<int> nominalsOf(const QString& text) {
    static const QRegularExpression number(QStringLiteral("(\\d+)(?:[.,](\\d+))?"));
    const QString folded = searchFoldKey(text.trimmed());
    const QRegularExpressionMatch found = number.match(folded);
    if (!found.hasMatch())
        return {};
    const bool decimal = found.capturedLength(2) > 0;
    // The captures are rejoined with a point, so "0,50" becomes 0.50 whichever separator the file
    // used.
    const double amount = (found.captured(1) + QLatin1Char('.') + found.captured(2)).toDouble();
    // The unit is sought in the text around the number, e.g. "2c" leaves " c", which reads as
    // cents.
    const Unit unit = unitOf(folded.left(found.capturedStart()) + QLatin1Char(' ') + folded.mid(found.capturedEnd()));
    QVector<int> cents;
    // A decimal amount without a unit is euros (0.50 gives 50), cents with decimals give nothing,
    // and a bare 1 or 2 gives both readings, 2 giving 200 and 2.
    if (unit == Unit::Cent && !decimal)
        cents << int(amount);
    else if (unit == Unit::Euro || (unit == Unit::None && decimal))
        cents << int(std::lround(amount * 100));
    else if (unit == Unit::None)
        cents = amount == 1 || amount == 2 ? QVector<int>{int(amount) * 100, int(amount)} : QVector<int>{int(amount)};
    cents.removeIf([](int c) { return !isEuroNominal(c); });
    return cents;
}

YearText yearOf(const QString& text) {
    static const QRegularExpression year(QStringLiteral("^\\D*?(\\d{4})(?:\\s*/\\s*(\\d{1,2}))?\\b"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QRegularExpressionMatch found = year.match(trimmed);
    // A text with no four-digit year, or one like "20051" where the word boundary fails, is
    // invalid; an empty text is valid with year 0.
    if (!found.hasMatch())
        return {0, 0, false};
    return {found.captured(1).toInt(), found.captured(2).toInt(), true};
}

std::optional<int> countOf(const QString& text) {
    // At most nine digits keep the number within int before the 999 limit is checked; "1,000" does
    // not match and gives nothing.
    static const QRegularExpression whole(QStringLiteral("^(\\d{1,9})(?:\\.0+)?$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 1;
    const QRegularExpressionMatch found = whole.match(trimmed);
    const int count = found.hasMatch() ? found.captured(1).toInt() : -1;
    if (count < 0 || count > kMaxImportCount)
        return std::nullopt;
    return count;
}

std::optional<double> valueOf(const QString& text) {
    bool ok = false;
    const double value = QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}
