/*
 * Writes the HTML table markup of the reports into the run's lines, one tag or text per entry.
 * Colours and the table width are read from the report settings of Data on every call. Callers
 * pair tableStart with tableEnd, and rowStart or plainRowStart with rowEnd. The title, info,
 * legend and footer rows are built from cell, which writes a whole cell as three entries. Texts
 * from translations or the user go through escapeHtml before they are written, while content given
 * to cell or valueCell is written as markup.
 */
#include "reports/htmltable.h"

#include "core/language.h"
#include "model/data.h"
#include "reports/reporttext.h"

#include <QUrl>

HtmlTable::HtmlTable(const ReportRun& run) : m_run(run) {}

QString HtmlTable::headlineColour() const { return m_run.data.reportsHeadlineColour(); }
QString HtmlTable::legendColour() const { return m_run.data.reportsLegendColour(); }
QString HtmlTable::tableColour() const { return m_run.data.reportsTableColour(); }
QString HtmlTable::tableSetsColour() const { return m_run.data.reportsTableSetsColour(); }

void HtmlTable::tableStart(bool extended) {
    // The border part carries the closing '>' of the start tag, so each branch only puts its own
    // prefix before it; in the extended style a width setting of 800 gives "<TABLE WIDTH=800
    // BORDER=1 ALIGN=CENTER BORDERCOLOR=...>".
    const QString border = QStringLiteral("BORDER=1 ALIGN=CENTER BORDERCOLOR=") + m_run.data.reportsBorderColour() + QLatin1Char('>');
    if (extended)
        m_run.write(QStringLiteral("<TABLE WIDTH=") + QString::number(m_run.data.htmlReportTableWidth()) + QLatin1Char(' ') + border);
    else
        m_run.write(QStringLiteral("<TABLE ") + border);
}

void HtmlTable::tableEnd() { m_run.write(QStringLiteral("</TABLE>")); }

void HtmlTable::rowStart(const QString& colour) { m_run.write(QStringLiteral("<TR BGCOLOR=") + colour + QLatin1Char('>')); }

void HtmlTable::plainRowStart() { m_run.write(QStringLiteral("<TR>")); }

void HtmlTable::rowEnd() { m_run.write(QStringLiteral("</TR>")); }

// The start tag, the content and the end tag become three entries, so three lines in the file; the
// content is not escaped here.
void HtmlTable::cell(const QString& startTag, const QString& content) {
    m_run.write(startTag);
    m_run.write(content);
    m_run.write(QStringLiteral("</TD>"));
}

void HtmlTable::titleRow(const QString& content, int span) {
    rowStart(headlineColour());
    // The span fills %1; a span of 9 gives "<TD COLSPAN=9 ALIGN=CENTER>".
    cell(QStringLiteral("<TD COLSPAN=%1 ALIGN=CENTER>").arg(span), content);
    rowEnd();
}

QString HtmlTable::contactValue() const {
    // The contact is escaped once and then used as both the mailto target and the link text; with
    // eMail off only the escaped text is returned.
    const QString contact = escapeHtml(m_run.contact);
    if (!m_run.eMail)
        return contact;
    return QStringLiteral("<A HREF=\"mailto:") + contact + QStringLiteral("\">") + contact + QStringLiteral("</A>");
}

void HtmlTable::infoRows(int labelSpan, int valueSpan) {
    // A labelSpan of 0 or less writes the label cell without COLSPAN, while the value cell always
    // spans valueSpan columns.
    const QString labelTag = labelSpan > 0 ? QStringLiteral("<TD COLSPAN=%1 ALIGN=CENTER>").arg(labelSpan)
                                           : QStringLiteral("<TD ALIGN=CENTER>");
    const QString valueTag = QStringLiteral("<TD COLSPAN=%1 ALIGN=RIGHT>").arg(valueSpan);
    auto infoRow = [&](const QString& key, const QString& value) {
        rowStart(headlineColour());
        cell(labelTag, translate(key));
        cell(valueTag, value);
        rowEnd();
    };
    // An empty contact writes no contact row, and the date flag alone decides the date row, which
    // comes after the contact row.
    if (!m_run.contact.isEmpty())
        infoRow(QStringLiteral("CONTACT"), contactValue());
    if (m_run.date)
        infoRow(QStringLiteral("DATE"), reportDate());
}

void HtmlTable::legendRows(bool withCountry, bool compactBlanks) {
    const QString centred = QStringLiteral("<TD ALIGN=CENTER>");
    rowStart(legendColour());
    if (withCountry)
        cell(centred, translate(QStringLiteral("COUNTRY")));
    cell(centred, translate(QStringLiteral("SET")));
    // Profi mode adds the year and stamping place headings, so the second row needs two more blank
    // cells.
    if (m_run.profi()) {
        cell(centred, translate(QStringLiteral("YEAR")));
        cell(centred, escapeHtml(translate(QStringLiteral("STAMPING_PLACE"))));
    }
    // The six Cent and two Euro columns cover the eight nominals of the second row.
    cell(QStringLiteral("<TD COLSPAN=6 ALIGN=CENTER>"), QStringLiteral("Cent"));
    cell(QStringLiteral("<TD COLSPAN=2 ALIGN=CENTER>"), QStringLiteral("Euro"));
    rowEnd();

    rowStart(legendColour());
    // One blank cell for each heading column before the nominals: set, plus country when wanted,
    // plus two in Profi mode; with a country in Profi mode that gives 4.
    const int labelColumns = (withCountry ? 2 : 1) + (m_run.profi() ? 2 : 0);
    for (int i = 0; i < labelColumns; ++i) {
        // compactBlanks writes each blank cell as one entry instead of the three that cell writes.
        if (compactBlanks)
            m_run.write(QStringLiteral("<TD>&nbsp;</TD>"));
        else
            cell(QStringLiteral("<TD>"), QStringLiteral("&nbsp;"));
    }
    for (int nominal : reportNominals(m_run.data)) {
        const QString label = nominalLabel(nominal);
        // A one-character label gets a leading non-breaking space: "5" becomes "&nbsp;5", while
        // "10" stays as it is.
        cell(centred, QStringLiteral("<B>") + (label.size() == 1 ? QStringLiteral("&nbsp;") : QString()) + label +
                          QStringLiteral("</B>"));
    }
    rowEnd();
}

void HtmlTable::labelCell(const QString& text) {
    // The label cell takes the legend colour as its background and pads the bold, escaped text
    // with non-breaking spaces.
    cell(QStringLiteral("<TD ALIGN=RIGHT BGCOLOR=") + legendColour() + QLatin1Char('>'),
         QStringLiteral("<B>&nbsp;") + escapeHtml(text) + QStringLiteral("&nbsp;</B>"));
}

void HtmlTable::valueCell(const QString& value, const QString& colour) {
    cell(QStringLiteral("<TD ALIGN=RIGHT BGCOLOR=") + colour + QLatin1Char('>'),
         value.isEmpty() ? QStringLiteral("&nbsp;") : value);
}

bool isPublishedAddress(const QString& address) {
    // The host is compared in lower case; an address without a host gives an empty host and is
    // never linked.
    const QString host = QUrl(address).host().toLower();
    if (host.isEmpty())
        return false;
    for (const char* reserved : {"example.org", "example.com", "example.net"})
        if (host == QLatin1String(reserved) || host.endsWith(QLatin1Char('.') + QLatin1String(reserved)))
            return false;
    // The reserved top-level name "example" and every host under it are refused as well.
    return !host.endsWith(QStringLiteral(".example")) && host != QStringLiteral("example");
}

void HtmlTable::footerRow(int span, bool padded) {
    const QString address = translate(QStringLiteral("LINK"));
    const QString name = translate(QStringLiteral("LINK_SHORT"));
    // Only a published address becomes a link that opens in a new window; otherwise only the short
    // name is written, escaped.
    const QString link = isPublishedAddress(address) ? QStringLiteral("<A HREF=\"") + address +
                                                            QStringLiteral("\" target=\"_blank\">") + name + QStringLiteral("</A>")
                                                      : escapeHtml(name);
    // Only the CREATED_BY text and its space are escaped; the link is appended afterwards because
    // it is already markup.
    const QString createdBy = escapeHtml(translate(QStringLiteral("CREATED_BY")) + QLatin1Char(' ')) + link;
    titleRow(padded ? QStringLiteral("&nbsp;") + createdBy + QStringLiteral("&nbsp;") : createdBy, span);
}

void HtmlTable::anchor(const QString& name) {
    // Only the opening tag is written; the caller writes the text and the closing tag, and passes
    // a name that is already escaped, as countryAnchor gives.
    m_run.write(QStringLiteral("<A NAME=\"") + name + QStringLiteral("\">"));
}

QString countryAnchor(const QString& word, const QString& countryName) {
    // The umlauts are transliterated before escaping, so "offer" with "Österreich" gives
    // "offerOesterreich"; the index links and the anchors must both use this function to match.
    return escapeHtml(word + transliterateUmlauts(countryName));
}
