#pragma once

#include "reports/reportrun.h"

// The frame of the BBCode and plain text lists: the heading, and per country a header, its lines and a
// closing line. A country without lines is left out entirely.
class BBCodeList {
public:
    explicit BBCodeList(const ReportRun& run);

    void writeHeading(const QString& title);
    // Starts a country whose header will read `header`.
    void beginCountry(const QString& header);
    // Adds lines (joined by CR LF) to the current country; the first non-empty text writes the header.
    void addLines(const QString& lines);
    // Closes the current country when it wrote a header.
    void endCountry();

private:
    const ReportRun& m_run;
    bool m_bbCode;
    QString m_header;
    bool m_headerWritten = false;
};
