/*
 * Writes the frame of the BBCode and plain-text lists through the ReportRun. BBCode style wraps
 * the heading in [u], the country header in [b] and the country lines in [list]. The header waits
 * in m_header until addLines gets text, so the calls must run as beginCountry, addLines,
 * endCountry.
 */
#include "reports/bbcodelist.h"

#include "reports/reporttypes.h"

BBCodeList::BBCodeList(const ReportRun& run) : m_run(run), m_bbCode(run.style == StyleBBCode) {}

void BBCodeList::writeHeading(const QString& title) {
    m_run.write(m_bbCode ? QStringLiteral("[u]") + title + QStringLiteral(":[/u]") : title + QLatin1Char(':'));
    // An empty line follows the heading in both styles.
    m_run.write(QString());
}

void BBCodeList::beginCountry(const QString& header) {
    m_header = header;
    m_headerWritten = false;
}

void BBCodeList::addLines(const QString& lines) {
    if (lines.isEmpty())
        return;
    if (!m_headerWritten) {
        if (m_bbCode) {
            m_run.write(QStringLiteral("[b]") + m_header + QStringLiteral("[/b]"));
            m_run.write(QStringLiteral("[list]"));
        } else {
            m_run.write(m_header);
        }
        m_headerWritten = true;
    }
    m_run.writeLines(lines);
}

void BBCodeList::endCountry() {
    if (m_headerWritten)
        m_run.write(m_bbCode ? QStringLiteral("[/list]") : QString());
    m_headerWritten = false;
}
