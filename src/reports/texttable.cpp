/*
 * Draws the monospace coin tables. TextCoinTable fixes its inner width once, from the cell width
 * and the mode, and every rule and row is composed to fill exactly that width. A caller writes
 * writeHead first, then coin rows, optionally the additional heading and its rows, and writeFooter
 * last. Each row method writes the matching rule under its line. The free helpers choose the
 * country label and build runs of dashes or blanks.
 */
#include "reports/texttable.h"

#include "core/language.h"
#include "model/countrycoinset.h"
#include "reports/reporttext.h"

namespace {
// The year column of 6 and the mint column of 18, each followed by a '+', give 26.
constexpr int kProfiExtra = 26;       // the year and mint columns
// The Profi label columns are 57 characters up to their last '|', against 31 in Standard. This
// gives blank counts of 53 and 27 in writeAdditionalHeading.
constexpr int kAdditionalProfi = 29;  // blanks of the additional heading beyond 24
constexpr int kAdditionalStandard = 3;
} // namespace

QString textTableCountry(const countryCoinSet& country, int l) {
    const QString name = country.name(l);
    const QString shortName = country.shortDisplayName(l);
    // The name is kept when it fits after transliteration, or when there is no short name;
    // otherwise the short display name replaces it.
    return transliterateUmlauts(name).size() <= kTextCountryWidth || shortName.isEmpty() ? name : shortName;
}

QString dashes(int n) { return QString(n, QLatin1Char('-')); }
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

TextCoinTable::TextCoinTable(const ReportRun& run, int cellWidth)
    : m_run(run), m_cellWidth(cellWidth), m_profi(run.profi()),
      m_innerWidth(29 + (m_profi ? kProfiExtra : 0) + 8 * (cellWidth + 3)) {}

QString TextCoinTable::rule() const { return QLatin1Char('+') + dashes(m_innerWidth) + QLatin1Char('+'); }

QString TextCoinTable::infoRule() const {
    // 14 dashes for the label, one '+' and innerWidth − 15 dashes fill exactly the inner width.
    return QLatin1Char('+') + dashes(14) + QLatin1Char('+') + dashes(m_innerWidth - 15) + QLatin1Char('+');
}

QString TextCoinTable::ruleColumns() const {
    QString line = QLatin1Char('+') + dashes(14) + QLatin1Char('+') + dashes(14) + QLatin1Char('+');
    if (m_profi)
        line += dashes(6) + QLatin1Char('+') + dashes(18) + QLatin1Char('+');
    return line;
}

void TextCoinTable::writeInfoRow(const QString& labelKey, const QString& value) {
    m_run.write(infoRule());
    // "| " + 12 + " | " + value + " |" must be innerWidth + 2 long, so the value gets innerWidth −
    // 17.
    m_run.write(QStringLiteral("| ") + centerText(translate(labelKey), 12) + QStringLiteral(" | ") +
                alignRight(value, m_innerWidth - 17) + QStringLiteral(" |"));
}

void TextCoinTable::writeHead(const QString& title) {
    const int group = m_cellWidth + 3;
    m_run.write(rule());
    m_run.write(QStringLiteral("| ") + centerText(transliterateUmlauts(title), m_innerWidth - 2) + QStringLiteral(" |"));
    if (!m_run.contact.isEmpty())
        writeInfoRow(QStringLiteral("CONTACT"), transliterateUmlauts(m_run.contact));
    if (m_run.date)
        writeInfoRow(QStringLiteral("DATE"), reportDate());
    // Six cells and the five '+' between them make 6 × group − 1 dashes under Cent, and two cells
    // make 2 × group − 1 under Euro.
    m_run.write(ruleColumns() + dashes(6 * group - 1) + QLatin1Char('+') + dashes(2 * group - 1) + QLatin1Char('+'));

    QString headings = QStringLiteral("| ") + centerText(translate(QStringLiteral("COUNTRY")), 12) + QStringLiteral(" | ") +
                       centerText(translate(QStringLiteral("SET")), 12) + QStringLiteral(" | ");
    if (m_profi)
        headings += centerText(translate(QStringLiteral("YEAR")), 5) + QStringLiteral("| ") +
                    centerText(transliterateUmlauts(translate(QStringLiteral("STAMPING_PLACE"))), 16) + QStringLiteral(" | ");
    // Each heading is centred in its span minus the two blanks around it.
    m_run.write(headings + centerText(QStringLiteral("Cent"), 6 * group - 3) + QStringLiteral(" | ") +
                centerText(QStringLiteral("Euro"), 2 * group - 3) + QStringLiteral(" |"));

    QString cellRule = ruleColumns();
    for (int c = 0; c < 8; ++c)
        cellRule += dashes(m_cellWidth + 2) + QLatin1Char('+');
    m_run.write(cellRule);
    QString nominals = QStringLiteral("| ") + blanks(12) + QStringLiteral(" | ") + blanks(12) + QStringLiteral(" |");
    if (m_profi)
        nominals += blanks(6) + QStringLiteral("| ") + blanks(16) + QStringLiteral(" |");
    // One label cell per nominal from reportNominals, in the same order as the coin cells below.
    for (int nominal : reportNominals(m_run.data))
        nominals += cell(nominalLabel(nominal));
    m_run.write(nominals);
    m_run.write(cellRule);
}

QString TextCoinTable::cell(const QString& value) const {
    // A cell is cellWidth + 3 characters: a blank, the right-aligned value and " |".
    return QLatin1Char(' ') + alignRight(value, m_cellWidth) + QStringLiteral(" |");
}

QString TextCoinTable::labelColumns(const QString& country, const QString& coinsetName, const QString& year,
                                    const QString& mint) const {
    const QString countryText = alignRight(transliterateUmlauts(country), kTextCountryWidth);
    if (!m_profi)
        return QStringLiteral("| ") + countryText + QStringLiteral(" | ") + alignRight(transliterateUmlauts(coinsetName), 12) +
               QStringLiteral(" |");
    // In Profi mode the set column is 13 wide with no leading blank, where Standard mode has 12
    // after a blank. Both give 31 characters for country and set, so the cells line up in both
    // modes.
    return QStringLiteral("| ") + countryText + QStringLiteral(" |") + alignRight(transliterateUmlauts(coinsetName), 13) +
           QStringLiteral(" |") + centerText(year, 6) + QStringLiteral("| ") +
           alignRight(transliterateUmlauts(mint), kTextMintWidth) +
           QStringLiteral(" |");
}

void TextCoinTable::writeCoinRow(const QString& country, const QString& coinsetName, const QString& year,
                                 const QString& mint, const std::array<QString, 8>& cells) {
    QString line = labelColumns(country, coinsetName, year, mint);
    // The cell rule is built in the same loop as the cells, so it has one segment per cell.
    QString cellRule = ruleColumns();
    for (const QString& value : cells) {
        line += cell(value);
        cellRule += dashes(m_cellWidth + 2) + QLatin1Char('+');
    }
    m_run.write(line);
    m_run.write(cellRule);
}

QString TextCoinTable::additionalRule() const {
    // The motive spans seven cells, 7 × (cellWidth + 3) − 1 dashes, and the last cell keeps its
    // own segment.
    return ruleColumns() + dashes(7 * m_cellWidth + 20) + QLatin1Char('+') + dashes(m_cellWidth + 2) + QLatin1Char('+');
}

void TextCoinTable::writeAdditionalHeading() {
    const int blankCount = 24 + (m_profi ? kAdditionalProfi : kAdditionalStandard);
    const QString heading = transliterateUmlauts(translate(QStringLiteral("ADDITIONAL_COINS")));
    // Only cell widths of 3 and 2 are laid out: the heading spans the first seven cells and the
    // blanks sit over the last one. With width 3 this is 1 + 39 + 3 + 3 + 2 = 48 = 8 × 6
    // characters; with width 2, 33 + 3 + 2 + 2 = 40 = 8 × 5.
    if (m_cellWidth == 3)
        m_run.write(QStringLiteral("| ") + blanks(blankCount) + QStringLiteral(" | ") + centerText(heading, 39) +
                    QStringLiteral(" | ") + blanks(3) + QStringLiteral(" |"));
    else
        m_run.write(QStringLiteral("| ") + blanks(blankCount) + QStringLiteral(" |") + centerText(heading, 33) +
                    QStringLiteral(" | ") + blanks(2) + QStringLiteral(" |"));
    m_run.write(additionalRule());
}

void TextCoinTable::writeAdditionalRow(const QString& country, const QString& shortName, const QString& year,
                                       const QString& mint, const QString& motive, const QString& cellValue) {
    QString line =
        QStringLiteral("| ") + alignRight(transliterateUmlauts(country), kTextCountryWidth) + QStringLiteral(" | ");
    // In Profi mode the set column is left blank in favour of year and mint, which keeps the
    // 57-character label width of the coin rows.
    if (m_profi)
        line += blanks(12) + QStringLiteral(" |") + centerText(year, 6) + QStringLiteral("| ") +
                alignRight(transliterateUmlauts(mint), kTextMintWidth) + QStringLiteral(" |");
    else
        line += alignRight(shortName, 12) + QStringLiteral(" |");
    // The motive has no leading blank, so 7 × cellWidth + 19 plus " |" equals seven cell widths,
    // and the single cell sits under the last nominal.
    m_run.write(line + alignRight(transliterateUmlauts(motive), 7 * m_cellWidth + 19) + QStringLiteral(" |") +
                cell(cellValue));
    m_run.write(additionalRule());
}

void TextCoinTable::writeFooter() {
    // Uses the same created-by text as the statistic report, centred across the whole inner width.
    const QString createdBy = translate(QStringLiteral("CREATED_BY")) + QLatin1Char(' ') + translate(QStringLiteral("LINK_SHORT"));
    m_run.write(QStringLiteral("| ") + centerText(transliterateUmlauts(createdBy), m_innerWidth - 2) + QStringLiteral(" |"));
    m_run.write(rule());
}
