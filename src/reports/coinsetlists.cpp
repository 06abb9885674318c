/*
 * Builds the text lines of one coin set for the BBCode and plain text offer and search lists, with
 * no markup, so the same text serves both. Each public function makes a short-lived CoinsetLines
 * holding the data, the set, whether it is an offer and the minimum, then calls standard or prof.
 * The standard method gives one line of the listed circulation coins, then one line per year index
 * with listed additional coins. The prof method walks the stamping places of one year index and
 * gives one line per variant that has anything to list. Lines are joined by CR LF.
 */
#include "reports/coinsetlists.h"

#include "core/language.h"
#include "model/cells.h"
#include "model/data.h"

namespace {

const QString kSeparator = QStringLiteral(", ");
const QString kLineBreak = QStringLiteral("\r\n");

// One coin set's lines for the offer (more than `min` copies) or the search (no copy).
class CoinsetLines {
public:
    CoinsetLines(const Data& data, const coinset& set, bool offer, int min)
        : m_data(data), m_set(set), m_offer(offer), m_min(min) {}

    QString standard(bool printSetName, bool printCirculation, bool printAdditional) const;
    QString prof(int y, bool printSetName, bool printCirculation, bool printAdditional) const;

private:
    // An offer takes a coin with more copies than m_min, so with a minimum of 1 a coin needs 2
    // copies; a search takes only coins with no copy at all.
    bool listedCopies(qint32 copies) const { return m_offer ? copies > m_min : copies == 0; }
    bool listedStandard(const coin& each) const { return each.isVisibleAtAll() && listedCopies(each.number()); }
    bool listedProf(const coin& each, int y, int s) const {
        return m_offer ? each.offered(y, s, m_min) : each.missing(y, s);
    }
    // Decides whether a circulation line is written at all in Standard mode; the search query
    // leaves additional coins out because they get lines of their own.
    bool anyCirculationListed() const {
        return m_offer ? m_set.anyCoinToOffer(m_min) : m_set.anyCoinMissingIgnoringAdditional();
    }
    // Only an existing variant can be visible in Profi mode; the queries need not look at the others.
    bool anyCirculationListedProf(int y, int s) const {
        if (!isUnknownCell(y, s) && !m_set.anyCoinExists(y, s))
            return false;
        return m_offer ? m_set.anyCoinToOfferProf(y, s, m_min) : m_set.anyCoinMissingIgnoringAdditionalProf(y, s);
    }
    bool additionalShown() const { return !m_data.displayNoAdditionalcoins(); }
    template <typename Listed> QStringList circulationNames(Listed listed) const;
    QString additionalLine(int y) const;
    QVector<qint16> additionalCoinsOf(int y) const;
    QString additionalPart(int y, int s) const;
    static QString entry(const coin& additional);

    const Data& m_data;
    const coinset& m_set;
    bool m_offer;
    int m_min;
};

// Short name, the translated "CC" text, then the motive title in the current language between
// double quotes.
QString CoinsetLines::entry(const coin& additional) {
    return additional.shortName() + QLatin1Char(' ') + translate(QStringLiteral("CC")) + QStringLiteral(" \"") +
           additional.motiveTitel(language()) + QLatin1Char('"');
}

template <typename Listed> QStringList CoinsetLines::circulationNames(Listed listed) const {
    QStringList names;
    // Indices 0 to 7 are the regular coins; additional coins start at 8. Indices with no existing
    // coin are skipped.
    for (int c = 0; c < 8; ++c)
        if (const coin* regular = m_set.existingCoin(c); regular && listed(*regular))
            names.append(regular->shortName());
    return names;
}

// The listed additional coins of the year index y, Standard mode: "year: entry, entry", or nothing.
QString CoinsetLines::additionalLine(int y) const {
    QStringList entries;
    // The year text of index y is turned into a number for the query; every index it returns is
    // dereferenced unchecked, so it has to name an existing coin.
    for (const qint16 c : m_set.additionalCoinsOfYear(m_set.year(y).toInt()))
        if (listedStandard(*m_set.existingCoin(c)))
            entries.append(entry(*m_set.existingCoin(c)));
    return entries.isEmpty() ? QString() : m_set.year(y) + QStringLiteral(": ") + entries.join(kSeparator);
}

QString CoinsetLines::standard(bool printSetName, bool printCirculation, bool printAdditional) const {
    QStringList lines;
    if (printCirculation && anyCirculationListed()) {
        // With the set name the line reads like "Set: name, name"; without it, only the names.
        const QString names = circulationNames([&](const coin& c) { return listedStandard(c); }).join(kSeparator);
        lines.append(printSetName ? m_set.coinsetName(language()) + QStringLiteral(": ") + names : names);
    }
    // Year indices start at 1, since 0 is the unknown cell used only in Profi mode; the loop ends
    // at once when additional coins are not asked for or are hidden.
    for (int y = 1; printAdditional && additionalShown() && y <= m_set.numberOfYears(); ++y)
        if (const QString line = additionalLine(y); !line.isEmpty())
            lines.append(line);
    return lines.join(kLineBreak);
}

// The additional coins of the year index y, Profi mode; of the unknown year 0 every additional coin, since any
// may have copies of unknown year and stamping place.
QVector<qint16> CoinsetLines::additionalCoinsOf(int y) const {
    QVector<qint16> coins;
    if (y == 0) {
        // Additional coins sit at 8 up to 7 plus their count: with 3 of them, indices 8, 9 and 10,
        // each taken only if it exists.
        for (int c = 8; c <= 7 + m_set.getNumberOfAdditional2Euros(); ++c)
            if (m_set.existingCoin(c))
                coins.append(qint16(c));
        return coins;
    }
    const int year = m_set.year(y).toInt();
    // For a real year the result is empty unless that year's additional coin is visible.
    return m_set.additionalCoinVisible(year) ? m_set.additionalCoinsOfYear(year) : coins;
}

// The listed additional coins of one variant or of the unknown cell, Profi mode: "entry, entry", or nothing.
QString CoinsetLines::additionalPart(int y, int s) const {
    if (!additionalShown())
        return QString();
    QStringList entries;
    for (const qint16 c : additionalCoinsOf(y))
        if (listedProf(*m_set.existingCoin(c), y, s))
            entries.append(entry(*m_set.existingCoin(c)));
    return entries.join(kSeparator);
}

// The year index 0 stands for the unknown cell alone (unknown year and stamping place).
QString CoinsetLines::prof(int y, bool printSetName, bool printCirculation, bool printAdditional) const {
    QStringList lines;
    const bool severalMints = m_set.numberOfStampPlaces() > 1;
    // Year index 0 walks only stamping place 0, the unknown cell; any other index walks places 1
    // to the number of places.
    const int firstPlace = y == 0 ? 0 : 1;
    const int lastPlace = y == 0 ? 0 : m_set.numberOfStampPlaces();
    for (int s = firstPlace; s <= lastPlace; ++s) {
        const QString additional = printAdditional ? additionalPart(y, s) : QString();
        const bool circulation = anyCirculationListedProf(y, s);
        // A variant with neither circulation coins nor additional entries to list gets no line.
        if (additional.isEmpty() && !circulation)
            continue;
        QString variant = m_set.year(y);
        // The stamping place is added only when the set has several, so "2002" becomes "2002
        // A"-like only then.
        if (severalMints)
            variant += QLatin1Char(' ') + m_set.getShortStampPlace(s, y, language());
        QString line;
        if (printCirculation) {
            line = variant;
            if (printSetName && circulation)
                line += QStringLiteral(" (") + m_set.coinsetName(language()) + QLatin1Char(')');
            // When no circulation coin of the variant is listed, the names are empty and the line
            // ends in ": ", so additional entries follow directly.
            line += QStringLiteral(": ") +
                    circulationNames([&](const coin& c) { return listedProf(c, y, s); }).join(kSeparator);
        }
        // Without a set name, the entries follow the circulation names after a comma when
        // circulation coins were listed, or stand alone after the colon otherwise.
        if (!additional.isEmpty()) {
            if (printSetName)
                line += variant + QStringLiteral(": ") + additional;
            else
                line += (circulation ? kSeparator : QString()) + additional;
        }
        if (!line.isEmpty()) // circulation coins listed, but not asked for and no additional coin
            lines.append(line);
    }
    return lines.join(kLineBreak);
}

} // namespace

// Offer lines pass true and the caller's minimum; the search functions below pass false and 0,
// where the minimum is not read.
QString offerBBCodeStandard(const Data& data, const coinset& set, int min, bool printSetName, bool printCirculation,
                            bool printAdditional) {
    return CoinsetLines(data, set, true, min).standard(printSetName, printCirculation, printAdditional);
}

QString offerBBCodeProf(const Data& data, const coinset& set, int y, int min, bool printSetName, bool printCirculation,
                        bool printAdditional) {
    return CoinsetLines(data, set, true, min).prof(y, printSetName, printCirculation, printAdditional);
}

QString searchBBCodeStandard(const Data& data, const coinset& set, bool printSetName, bool printCirculation,
                             bool printAdditional) {
    return CoinsetLines(data, set, false, 0).standard(printSetName, printCirculation, printAdditional);
}

QString searchBBCodeProf(const Data& data, const coinset& set, int y, bool printSetName, bool printCirculation,
                         bool printAdditional) {
    return CoinsetLines(data, set, false, 0).prof(y, printSetName, printCirculation, printAdditional);
}
