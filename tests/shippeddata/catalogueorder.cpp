/*
 * Reads catalogue files line by line and records each place where the line order breaks a rule,
 * with the file name and line count. Each line is split into an upper-cased three-letter tag and
 * blank-separated fields, then offered to the country, coin set and coin checks in turn; a tag
 * none of them claims is ignored. readFile resets only the position state of a file: the country,
 * the last IND, and the year and stamping-place counters. Declared sets, main-file sets, pictured
 * coins and the country count carry over, so the main file must be read before the files that
 * build on it.
 */
#include "catalogueorder.h"

namespace {

// Coin-set tags, each allowed only after its set's CST line.
const QStringList kCoinsetTags = {QStringLiteral("CSS"), QStringLiteral("YEA"), QStringLiteral("STA"),
                                  QStringLiteral("STP")};
// Coin tags, each allowed only after the coin's PIC line.
const QStringList kCoinTags = {QStringLiteral("BPI"), QStringLiteral("LPI"), QStringLiteral("LPX"),
                               QStringLiteral("RBP"), QStringLiteral("MOT"), QStringLiteral("MOX"),
                               QStringLiteral("MTI"), QStringLiteral("MTL"), QStringLiteral("CAT"),
                               QStringLiteral("EXI"), QStringLiteral("COP"), QStringLiteral("CPC"),
                               QStringLiteral("SPE"), QStringLiteral("MSP"), QStringLiteral("SCO"),
                               QStringLiteral("MOV")};
// Flags, which must precede the coin's first EXI line.
const QStringList kFlagTags = {QStringLiteral("SPE"), QStringLiteral("MSP"), QStringLiteral("SCO")};

} // namespace

void CatalogueOrder::readFile(const QString& name, const QStringList& lines) {
    m_file = name;
    m_line = 0;
    // Only the exact main name counts as the main file, and only the "cbk_static_" prefix marks a
    // language file. "cbk_static2.dat" is neither, so it is read as an additional catalogue file.
    m_mainFile = name == QLatin1String("cbk_static.dat");
    m_languageFile = name.startsWith(QLatin1String("cbk_static_"));
    // With m_lastIndex at -1, the first IND of every file may be 0 again.
    m_country = 0;
    m_lastIndex = -1;
    m_lastYear.clear();
    m_lastPlace.clear();
    for (const QString& line : lines) {
        ++m_line;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A line needs a three-character tag plus one separator. The character at position 3 is
        // skipped, and the fields start at 4.
        if (line.size() < 4) {
            fault(QStringLiteral("line shorter than four characters"));
            continue;
        }
        readLine(line.left(3).toUpper(), line.mid(4).split(QLatin1Char(' ')));
    }
}

void CatalogueOrder::readLine(const QString& tag, const QStringList& fields) {
    // The VER check applies to the main file only and looks for " (" in the rejoined fields: "VER
    // 1 (2)" rejoins to "1 (2)" and passes.
    if (tag == QLatin1String("IND"))
        country(fields.value(0).toInt());
    else if (tag == QLatin1String("VER") && m_mainFile && !fields.join(QLatin1Char(' ')).contains(QLatin1String(" (")))
        fault(QStringLiteral("the version text has no \" (\""));
    else if (!coinsetLine(tag, fields))
        coinLine(tag, fields);
}

void CatalogueOrder::country(int n) {
    if (n <= m_lastIndex)
        fault(QStringLiteral("IND %1 does not rise").arg(n));
    // In the main file, indices up to 14 may skip, but above 14 each must follow the larger of the
    // last index and 14. After IND 0, IND 15 passes (max(0,14)+1 = 15) and IND 16 does not.
    if (m_mainFile && n > 14 && n != std::max(m_lastIndex, 14) + 1)
        fault(QStringLiteral("IND %1 leaves a gap").arg(n));
    // The main file fixes the country count at its highest index plus one. Other files must stay
    // below it, or below 15 if that is larger: after a main file ending at IND 15 the count is 16,
    // so IND 16 fails.
    if (m_mainFile)
        m_countries = std::max(m_countries, n + 1);
    else if (n >= std::max(m_countries, 15))
        fault(QStringLiteral("IND %1 beyond the countries of the main file").arg(n));
    m_lastIndex = n;
    m_country = n;
}

bool CatalogueOrder::coinsetLine(const QString& tag, const QStringList& fields) {
    // A missing or non-numeric first field gives set 0.
    const int k = fields.value(0).toInt();
    if (tag == QLatin1String("CST")) {
        // A language file may only name sets some earlier file declared. An additional file that
        // redeclares a main-file set is reported.
        if (m_languageFile && !m_sets.contains(setKey(k)))
            fault(QStringLiteral("a language file names coin set %1, which no catalogue file declares").arg(k));
        if (!m_languageFile && !m_mainFile && m_mainSets.contains(setKey(k)))
            fault(QStringLiteral("CST %1 would drop the coins of a coin set of the main file").arg(k));
        m_sets.insert(setKey(k));
        if (m_mainFile)
            m_mainSets.insert(setKey(k));
        return true;
    }
    if (!kCoinsetTags.contains(tag))
        return false;
    if (!m_sets.contains(setKey(k)))
        fault(QStringLiteral("%1 before the CST line of coin set %2").arg(tag).arg(k));
    // Years rise per set and stamping places per set and third field, each sequence starting at 1.
    if (tag == QLatin1String("YEA"))
        rising(m_lastYear, setKey(k), fields.value(1).toInt(), QStringLiteral("year"));
    if (tag == QLatin1String("STA"))
        rising(m_lastPlace, setKey(k) + QLatin1Char('/') + fields.value(2), fields.value(1).toInt(),
               QStringLiteral("stamping place"));
    // Any YEA or STA line marks the set's years and places as known, which picture uses to order
    // regular and additional PIC lines.
    if (tag == QLatin1String("YEA") || tag == QLatin1String("STA"))
        m_setsWithYears.insert(setKey(k));
    return true;
}

bool CatalogueOrder::coinLine(const QString& tag, const QStringList& fields) {
    const int k = fields.value(0).toInt();
    const int c = fields.value(1).toInt();
    if (tag == QLatin1String("PIC")) {
        picture(k, c);
        return true;
    }
    if (!kCoinTags.contains(tag))
        return false;
    if (!m_coins.contains(coinKey(k, c)))
        fault(QStringLiteral("%1 of coin %2/%3 before its PIC line").arg(tag).arg(k).arg(c));
    // EXI marks the coin as having cells. A flag arriving after that mark is a fault.
    if (tag == QLatin1String("EXI"))
        m_coinsWithCells.insert(coinKey(k, c));
    if (kFlagTags.contains(tag) && m_coinsWithCells.contains(coinKey(k, c)))
        fault(QStringLiteral("%1 of coin %2/%3 after its EXI lines").arg(tag).arg(k).arg(c));
    return true;
}

void CatalogueOrder::picture(int k, int c) {
    if (m_languageFile)
        fault(QStringLiteral("PIC in a language file"));
    if (!m_sets.contains(setKey(k)))
        fault(QStringLiteral("PIC before the CST line of coin set %1").arg(k));
    const bool dimensionsKnown = m_setsWithYears.contains(setKey(k));
    // Regular coins (below 8) must be pictured before the set's first YEA or STA, but this is
    // checked in the main file only. Additional coins (8 and up) must follow them in any file.
    if (m_mainFile && c < 8 && dimensionsKnown)
        fault(QStringLiteral("PIC of regular coin %1/%2 after the years and stamping places").arg(k).arg(c));
    if (c >= 8 && !dimensionsKnown)
        fault(QStringLiteral("PIC of additional coin %1/%2 before the years and stamping places").arg(k).arg(c));
    m_coins.insert(coinKey(k, c));
    // A repeated PIC clears the EXI mark, so flags after it pass again.
    m_coinsWithCells.remove(coinKey(k, c));
}

void CatalogueOrder::rising(QHash<QString, int>& last, const QString& key, int value, const QString& what) {
    // An unseen key counts as 0, so each sequence must start at 1. Replacing YEA 0 2 with YEA 0 3
    // reports "index 3 after 1".
    const int previous = last.value(key, 0);
    if (value != previous + 1)
        fault(QStringLiteral("%1 index %2 after %3").arg(what).arg(value).arg(previous));
    // The value is stored even when it was faulty, so the next line is compared with it.
    last.insert(key, value);
}

// The current country is part of the key, so the same set number under two IND lines stays
// distinct.
QString CatalogueOrder::setKey(int k) const { return QStringLiteral("%1/%2").arg(m_country).arg(k); }

QString CatalogueOrder::coinKey(int k, int c) const { return QStringLiteral("%1/%2/%3").arg(m_country).arg(k).arg(c); }

void CatalogueOrder::fault(const QString& text) {
    // m_line counts every line of the file, blank and comment lines included, starting at 1.
    m_faults.append(QStringLiteral("%1 line %2: %3").arg(m_file).arg(m_line).arg(text));
}
