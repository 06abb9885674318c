/*
 * Each method builds a ReportRun over the shared Data and lines and hands it to one report class,
 * whose write appends that report. The run holds references, so every report appends straight to
 * the caller's lines in the order the methods are called.
 */
#include "reports/reportwriter.h"

#include "reports/completeofferlist.h"
#include "reports/offerlist.h"
#include "reports/searchlist.h"
#include "reports/statisticreport.h"

ReportWriter::ReportWriter(Data& data, Statistic& statistic, QStringList& lines)
    : m_data(data), m_statistic(statistic), m_lines(lines) {}

void ReportWriter::writeOfferList(int style, bool restriction, bool displayNumber, bool date, const QString& contact,
                                  bool eMail) {
    // The run and the list object live only during this call; the contact text is copied into the
    // run.
    const ReportRun run{m_data, m_lines, style, date, contact, eMail};
    OfferList(run, restriction, displayNumber).write();
}

void ReportWriter::writeSearchList(int style, bool date, const QString& contact, bool eMail) {
    const ReportRun run{m_data, m_lines, style, date, contact, eMail};
    SearchList(run).write();
}

void ReportWriter::writeCompleteOfferList(int style, bool displayNumber, bool date, const QString& contact, bool eMail) {
    const ReportRun run{m_data, m_lines, style, date, contact, eMail};
    CompleteOfferList(run, displayNumber).write();
}

void ReportWriter::writeStatisticReport(int style, bool date, const QString& contact, bool eMail) {
    const ReportRun run{m_data, m_lines, style, date, contact, eMail};
    // Only the statistic report also receives the Statistic.
    StatisticReport(run, m_statistic).write();
}
