#pragma once

#include "reports/reportrun.h"

#include <array>

class countryCoinSet;

// The country and mint columns of the text tables, in characters; a longer text loses its left end.
inline constexpr int kTextCountryWidth = 12;
inline constexpr int kTextMintWidth = 16;

// A country as the text tables name it in language l: its name where it fits the country column once the
// umlauts are spelt out, else its short display name where the catalogue gives one.
QString textTableCountry(const countryCoinSet& country, int l);

// The monospace coin table shared by the offer list, the search list and the complete offer list: a country
// and a coin set column, in Profi mode a year and a mint column, and eight nominal cells of `cellWidth`
// characters (3 for the offer lists, 2 for the search list). Every line is innerWidth() + 2 characters long.
class TextCoinTable {
public:
    TextCoinTable(const ReportRun& run, int cellWidth);

    int innerWidth() const { return m_innerWidth; }

    // Top rule, title, contact and date rows, column headings and the nominal row with its rules.
    void writeHead(const QString& title);
    // One coin row and the cell rule under it. Year and mint are used in Profi mode only.
    void writeCoinRow(const QString& country, const QString& coinsetName, const QString& year, const QString& mint,
                      const std::array<QString, 8>& cells);
    // The heading row of the additional coins and its rule.
    void writeAdditionalHeading();
    // One additional-coin row and its rule: the short commemorative name in Standard mode, year and mint in
    // Profi mode, then the long motive title and one cell.
    void writeAdditionalRow(const QString& country, const QString& shortName, const QString& year,
                            const QString& mint, const QString& motive, const QString& cell);
    // The created-by row and the bottom rule.
    void writeFooter();

private:
    QString rule() const;
    QString infoRule() const;
    void writeInfoRow(const QString& labelKey, const QString& value);
    QString labelColumns(const QString& country, const QString& coinsetName, const QString& year,
                         const QString& mint) const;
    QString ruleColumns() const;
    QString cell(const QString& value) const;
    QString additionalRule() const;

    const ReportRun& m_run;
    int m_cellWidth;
    bool m_profi;
    int m_innerWidth;
};

// n times "-".
QString dashes(int n);
// n blanks.
QString blanks(int n);
