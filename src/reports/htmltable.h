#pragma once

#include "reports/reportrun.h"

// The pieces of the HTML reports, one tag or one text a line.
class HtmlTable {
public:
    explicit HtmlTable(const ReportRun& run);

    // The table start of the plain HTML style, or of the extended style with the table width.
    void tableStart(bool extended);
    void tableEnd();
    void rowStart(const QString& colour);
    void plainRowStart();
    void rowEnd();
    // A start tag, the content and "</TD>".
    void cell(const QString& startTag, const QString& content);

    // A headline-coloured row with one centred cell over `span` columns.
    void titleRow(const QString& content, int span);
    // The contact and date rows (each when wanted): the label over `labelSpan` columns (no COLSPAN when 0),
    // the value right-aligned over `valueSpan` columns.
    void infoRows(int labelSpan, int valueSpan);
    // The legend rows of the coin tables: the column headings (with or without the country column), then the
    // nominal row with a blank cell per label column; `compactBlanks` writes each blank cell on one line.
    void legendRows(bool withCountry, bool compactBlanks);
    // A label cell of a data row; the text is escaped here.
    void labelCell(const QString& text);
    // A value cell; an empty value is written as a non-breaking space.
    void valueCell(const QString& value, const QString& colour);
    // The created-by row over `span` columns; `padded` puts non-breaking spaces around the line.
    void footerRow(int span, bool padded = false);
    // The opening of an anchor the extended index links to.
    void anchor(const QString& name);

    QString headlineColour() const;
    QString legendColour() const;
    QString tableColour() const;
    QString tableSetsColour() const;

private:
    QString contactValue() const;

    const ReportRun& m_run;
};

// The anchor of a country in the extended style: the word and the transliterated country name, escaped as an
// attribute value.
QString countryAnchor(const QString& word, const QString& countryName);

// Whether an address is a real one to link to: not one of the domains reserved for examples, which the texts
// carry until the project has its own home page (a forum post must not link there).
bool isPublishedAddress(const QString& address);
