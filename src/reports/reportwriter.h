#pragma once

#include <QString>
#include <QStringList>

class Data;
class Statistic;

// The report writers. Each appends the lines of its report, in the given style, to `lines`; a style that a
// report does not offer writes nothing. `contact` is empty when no contact row is wanted.
class ReportWriter {
public:
    ReportWriter(Data& data, Statistic& statistic, QStringList& lines);

    void writeOfferList(int style, bool restriction, bool displayNumber, bool date, const QString& contact, bool eMail);
    void writeSearchList(int style, bool date, const QString& contact, bool eMail);
    void writeCompleteOfferList(int style, bool displayNumber, bool date, const QString& contact, bool eMail);
    void writeStatisticReport(int style, bool date, const QString& contact, bool eMail);

private:
    Data& m_data;
    Statistic& m_statistic;
    QStringList& m_lines;
};
