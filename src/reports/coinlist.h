#pragma once

#include "reports/reportrun.h"

class coin;
class coinset;
class countryCoinSet;
class BBCodeList;
class HtmlTable;
class TextCoinTable;

// What the offer list, the search list and the complete offer list share: the walk over the visible countries,
// their coin sets and coins in display order, and the text table, HTML, extended HTML and BBCode layouts. A list
// says which rows it takes and what its cells hold.
class CoinList {
public:
    CoinList(const ReportRun& run, int cellWidth);
    virtual ~CoinList() = default;
    CoinList(const CoinList&) = delete;
    CoinList& operator=(const CoinList&) = delete;

    // Writes the list in the run's style.
    virtual void write();

protected:
    // Titles; the HTML title comes escaped.
    virtual QString textTitle() const = 0;
    virtual QString htmlTitle() const { return QString(); }
    // The row of a coin set (Standard mode) or of one variant of it (Profi mode; (0, 0) is the row of the copies
    // of unknown year and stamping place).
    virtual bool coinsetListed(const coinset& set) const = 0;
    virtual bool variantListed(const coinset& set, int y, int s) const = 0;
    // The cell of a regular coin; (y, s) is (0, 0) in Standard mode.
    virtual QString textCell(const coin& each, int y, int s) const = 0;
    virtual QString htmlCell(const coin&, int, int) const { return QString(); }
    // Whether the additional-coin section is written (additional coins shown at all is tested here).
    virtual bool additionalSection() const = 0;
    // An additional coin's variant or unknown cell (Profi mode) or the coin (Standard mode) and its cell.
    virtual bool additionalVariantListed(const coin& each, int y, int s) const = 0;
    virtual bool additionalCoinListed(const coin& each) const = 0;
    virtual QString additionalCell(qint32 copies) const = 0;

    // Extended HTML: the index entry and the heading of a country, and which countries get a table.
    virtual bool countryListed(countryCoinSet&) const { return false; }
    virtual QString anchorWord() const { return QString(); }
    virtual QString indexEntry(countryCoinSet&) const { return QString(); }
    virtual QString countryHeading(countryCoinSet&) const { return QString(); }
    virtual bool circulationListed(countryCoinSet&) const { return false; }
    virtual bool firstCoinsetAdditionalListed(const coinset&) const { return false; }
    virtual bool paddedIndexFooter() const { return false; }
    virtual QString profiMotiveCellTag() const;
    virtual QString standardAdditionalRowColour() const { return QString(); }

    // BBCode and plain text: the heading, a country's header and the lines of a coin set.
    virtual QString listHeading() const { return QString(); }
    virtual QString countryHeader(countryCoinSet& country) const;
    virtual QString standardLines(const coinset&, bool, bool, bool) const { return QString(); }
    virtual QString profLines(const coinset&, int, bool, bool, bool) const { return QString(); }

    void writeText();
    const ReportRun& m_run;
    QString countryName(countryCoinSet& country) const;
    bool profiRowListed(const coinset& set, int y, int s) const;
    QString cellColour(const coin& each, int y, int s) const;

private:
    void writeHtml();
    void writeExtendedHtml();
    void writeLists();

    void writeTextRows(TextCoinTable& table, countryCoinSet& country);
    void writeTextAdditionalRows(TextCoinTable& table, countryCoinSet& country);
    bool writeHtmlRows(HtmlTable& html, countryCoinSet& country, bool withCountry);
    void writeHtmlRow(HtmlTable& html, countryCoinSet* country, coinset& set, int y, int s);
    void writeHtmlAdditionalRows(HtmlTable& html, countryCoinSet& country);
    void writeIndex(HtmlTable& html);
    void writeCountryTable(HtmlTable& html, countryCoinSet& country);
    void writeExtendedAdditionalRows(HtmlTable& html, countryCoinSet& country, bool circulationRows);
    void writeCountryLists(BBCodeList& list, countryCoinSet& country);
    template <typename Visit> void forEachListedAdditional(countryCoinSet& country, Visit visit);
    qint32 additionalCopies(const coin& additional, int y, int s) const;

    int m_cellWidth;
};
