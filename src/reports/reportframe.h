#pragma once

#include "reports/reporttypes.h"

#include <QStringList>

class Data;
class Statistic;

// The lines of the report that the report flags of Data choose, in the run's style: for the HTML styles inside
// the document frame (a head declaring UTF-8, the BODY line and "</BODY>"). With the search and the offer list
// both chosen, a separator stands between them.
QStringList buildReport(Data& data, Statistic& statistic, const ReportParameters& parameters);

// reports/report.html for the HTML styles, reports/report.txt for the others, in the data directory.
QString reportFilePath(const Data& data, int style);

struct ReportFile {
    QString path; // the file written
    QString text; // its lines read back, each followed by CR LF
};

// Writes the chosen report into its file in the reports folder of the data directory (created when missing),
// replacing the file as a whole, and reads it back. A failure is a FileError naming the path.
ReportFile refreshReport(Data& data, Statistic& statistic, const ReportParameters& parameters);
ReportFile refreshReport(Data& data, Statistic& statistic);

// The lines as the report files hold them: UTF-8, each line ended by CR LF.
QByteArray reportBytes(const QStringList& lines);
