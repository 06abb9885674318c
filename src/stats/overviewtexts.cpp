/*
 * Builds the translated overview phrases shown under the coin grids and in the intro page's box
 * from a Statistic's figures. Each public function runs the matching Statistic calculation and
 * then assembles phrases from the helpers. sharePhrase sets a collected count against the
 * catalogue count, piecesPhrase names the pieces, and coinsAndVariants adds the variants in Profi
 * mode. Numbers are grouped in the interface locale's format only in the intro box, and the page
 * lines use plain digits.
 */
#include "stats/overviewtexts.h"

#include "core/language.h"
#include "model/data.h"
#include "stats/changetracking.h"
#include "stats/numbertexts.h"
#include "stats/statistic.h"

#include <QLocale>
#include <cmath>

namespace {

QString t(const char* key) { return translate(QString::fromLatin1(key)); }
QString lowered(const char* key) { return t(key).toLower(); }

QString coinsWord() { return coinWord(QStringLiteral("COINS")); }

QString percent(qint64 part, qint64 whole) {
    // whole must not be zero, which sharePhrase makes sure by testing total first. For example, 1
    // of 3 rounds to "33".
    return QString::number(std::lround(double(part) / double(whole) * 100.0));
}

// The phrase of a count against the catalogue: none of it, all of it, or part of it with its share.
QString sharePhrase(qint64 have, qint64 total, const QString& word, bool grouped) {
    const auto number = [grouped](qint64 n) {
        return grouped ? countText(n, interfaceLocale()) : QString::number(n);
    };
    const QString blank = QStringLiteral(" ");
    // For example, 0 of 0 gives "no coins", 0 of 50 gives "none of 50 coins", 50 of 50 gives "all
    // 50 coins", and 12 of 50 gives "12 of 50 coins (24 %)".
    if (total == 0)
        return lowered("NO") + blank + word;
    if (have == 0)
        return lowered("NONE") + blank + t("OF") + blank + number(total) + blank + word;
    if (have == total)
        return lowered("ALL") + blank + number(total) + blank + word;
    return number(have) + blank + t("OF") + blank + number(total) + blank + word + QStringLiteral(" (") +
           percent(have, total) + QStringLiteral(" %)");
}

QString coinsPhrase(const Statistic& s) { return sharePhrase(s.coinsInCollection(), s.coins(), coinsWord(), false); }

QString variantsPhrase(const Statistic& s, bool grouped) {
    return sharePhrase(s.variantsInCollection(), s.variants(), t("VARIANTS"), grouped);
}

// The pieces: "Keine Stücke" when nothing of the slice is collected, "1 Stück", else the count.
QString piecesPhrase(const Statistic& s, bool grouped, const QString& zeroWord) {
    // Here the translation of "NO" keeps its capitalisation, unlike in sharePhrase.
    if (s.coins() == 0 || s.coinsInCollection() == 0)
        return t("NO") + QLatin1Char(' ') + zeroWord;
    // Once some coin is collected, fewer than two pieces are taken as exactly one.
    if (s.allInCollection() < 2)
        return QStringLiteral("1 ") + t("PIECE");
    const qint64 pieces = s.allInCollection();
    return (grouped ? countText(pieces, interfaceLocale()) : QString::number(pieces)) + QLatin1Char(' ') + t("PIECES");
}

// Falls back to the translation of "PIECES" when the language has no special word for zero pieces.
QString zeroPieces() { return translateOrFallback(QStringLiteral("PIECES_IF_ZERO"), QStringLiteral("PIECES")); }

// The default is evaluated anew at each call, so it follows the current language.
QString inTheCollection(const Statistic& s, const QString& zeroWord = zeroPieces()) {
    return piecesPhrase(s, false, zeroWord) + QLatin1Char(' ') + t("IN_THE_COLLECTION");
}

// The coins phrase, and in Profi mode ", " and the variants phrase.
QString coinsAndVariants(const Data& data, const Statistic& s) {
    return data.professional() ? coinsPhrase(s) + QStringLiteral(", ") + variantsPhrase(s, false) : coinsPhrase(s);
}

} // namespace

FigureTexts introOverview(Data& data, Statistic& statistic) {
    statistic.calculateForAll();
    return introOverviewOfTotals(data, statistic);
}

// The collector and value-2 texts are always written. collectorShown and value2Shown decide
// whether the page shows them, and value 2 needs Profi mode with its columns shown.
FigureTexts introOverviewOfTotals(const Data& data, const Statistic& statistic) {
    FigureTexts texts;
    texts.title = piecesPhrase(statistic, true, zeroPieces()) + QLatin1Char(' ') + t("IN_THE_COLLECTION") +
                   QLatin1Char(':');
    texts.coins = coinsPhrase(statistic);
    if (data.professional())
        texts.coins += QLatin1Char('\n') + variantsPhrase(statistic, true);
    texts.nominalLabel = t("NOMINAL") + QLatin1Char(':');
    texts.nominalValue = euroText(statistic.nominalValue() / 100.0, interfaceLocale());
    texts.collectorShown = data.professional();
    texts.collectorLabel = t("COLLECTOR_VALUE") + QLatin1Char(':');
    texts.value1Label = data.hideValue2Columns() ? t("VALUE") : t("VALUE") + QStringLiteral("1:");
    texts.value1 = euroText(statistic.value(), interfaceLocale());
    texts.value2Shown = data.professional() && !data.hideValue2Columns();
    texts.value2Label = t("VALUE") + QStringLiteral("2:");
    texts.value2 = euroText(statistic.value2(), interfaceLocale());
    return texts;
}

// The country line breaks after the pieces, while the other page lines stay on one line.
QString countryOverview(Data& data, Statistic& statistic, int displayIndex) {
    statistic.calculateForCountry(static_cast<qint16>(displayIndex));
    return inTheCollection(statistic) + QStringLiteral(": \n") + coinsAndVariants(data, statistic);
}

QString nominalOverview(Data& data, Statistic& statistic, int coinIndex) {
    statistic.calculateForCoin(static_cast<qint16>(coinIndex));
    return inTheCollection(statistic) + QStringLiteral(": ") + coinsAndVariants(data, statistic);
}

// A special tab counts only the special coin of the year and marks the year with "*", as in "(from
// 2004*)".
QString yearOverview(Data& data, Statistic& statistic, int year, bool special) {
    if (special)
        statistic.calculateForAdditionalCoinsForYearSpecial(static_cast<qint16>(year), true);
    else
        statistic.calculateForAdditionalCoinsForYear(static_cast<qint16>(year));
    return inTheCollection(statistic) + QStringLiteral(" (") + t("FROM") + QLatin1Char(' ') + QString::number(year) +
           (special ? QStringLiteral("*") : QString()) + QStringLiteral("): ") + coinsAndVariants(data, statistic);
}

// Zero pieces use the plain translation of "PIECES" here rather than the word for zero. The "all
// years" text falls back to the translation of "ALL".
QString allAdditionalCoinsOverview(Data& data, Statistic& statistic) {
    statistic.calculateForAdditionalCoins();
    const QString allYears = translateOrFallback(QStringLiteral("ALL_YEARS"), QStringLiteral("ALL")).toLower();
    return inTheCollection(statistic, t("PIECES")) + QStringLiteral(" (") + allYears + QLatin1Char(' ') + t("YEARS") +
           QStringLiteral("): ") + coinsAndVariants(data, statistic);
}
