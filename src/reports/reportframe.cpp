/*
 * Builds a whole report as a list of lines and stores it in the reports folder. buildReport frames
 * the HTML styles with a head and a BODY, then lets ReportWriter append either the statistic
 * report alone or the search, offer and complete offer lists in that order. refreshReport turns
 * the lines into bytes with reportBytes, replaces the file atomically and reads it back for
 * display. Each failing step throws a FileError naming the path.
 */
#include "reports/reportframe.h"

#include "files/atomicfile.h"
#include "files/fileerror.h"
#include "files/textfile.h"
#include "model/data.h"
#include "reports/reportwriter.h"

#include <QDir>
#include <QFile>

namespace {

void writeHtmlHead(Data& data, QStringList& lines) {
    lines << QStringLiteral("<HEAD>")
          << QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">")
          << QStringLiteral("</HEAD>") << QStringLiteral("<BODY BGCOLOR=") + data.reportsReportColour() + QLatin1Char('>');
}

// Between the search list and the offer list: two line breaks in the text and BBCode styles, one in plain text,
// a rule in HTML.
void writeSeparator(int style, QStringList& lines) {
    if (isHtmlStyle(style))
        lines << QStringLiteral("<P><HR></P>");
    else if (style == StylePlainText)
        lines << QString();
    else
        lines << QString() << QString();
}

} // namespace

QStringList buildReport(Data& data, Statistic& statistic, const ReportParameters& p) {
    QStringList lines;
    const bool html = isHtmlStyle(p.style);
    if (html)
        writeHtmlHead(data, lines);
    ReportWriter writer(data, statistic, lines);
    // The statistic flag excludes all other lists, while the search, offer and complete offer
    // lists can appear together.
    if (data.reportsStatisticReport()) {
        writer.writeStatisticReport(p.style, p.date, p.contact, p.eMail);
    } else {
        if (data.reportsSearchList())
            writer.writeSearchList(p.style, p.date, p.contact, p.eMail);
        if (data.reportsOfferList()) {
            // The separator is written only when a search list comes before the offer list; the
            // complete offer list follows without one.
            if (data.reportsSearchList())
                writeSeparator(p.style, lines);
            writer.writeOfferList(p.style, p.restriction, p.displayNumber, p.date, p.contact, p.eMail);
        }
        if (data.reportsOfferListComplete())
            writer.writeCompleteOfferList(p.style, p.displayNumber, p.date, p.contact, p.eMail);
    }
    if (html)
        lines << QStringLiteral("</BODY>");
    return lines;
}

QString reportFilePath(const Data& data, int style) {
    return data.dataPath() + (isHtmlStyle(style) ? QStringLiteral("/reports/report.html") : QStringLiteral("/reports/report.txt"));
}

QByteArray reportBytes(const QStringList& lines) {
    // The estimate counts UTF-16 units plus 2 for CR LF, and the reserve adds an eighth for
    // multi-byte UTF-8; it is only a reservation, and appending grows the array past it when
    // needed.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size + size / 8);
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

ReportFile refreshReport(Data& data, Statistic& statistic) {
    // The parameters are taken from the report settings stored in Data.
    return refreshReport(data, statistic, reportParametersOf(data));
}

ReportFile refreshReport(Data& data, Statistic& statistic, const ReportParameters& parameters) {
    const QString path = reportFilePath(data, parameters.style);
    // mkpath also succeeds when the folder already exists, so only a real failure throws
    // PathNotFound.
    if (!QDir().mkpath(data.dataPath() + QStringLiteral("/reports")))
        throw FileError(path, FileError::PathNotFound, QStringLiteral("Path not found"));
    QString error;
    // A report is written again at every refresh: it need not wait for the disk.
    if (!replaceFileAtomically(path, reportBytes(buildReport(data, statistic, parameters)), error, Durability::Written))
        throw FileError(path, FileError::WriteFailed, error);
    // The page shows what the file holds, lines ending in CR LF as written.
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        throw FileError(path, FileError::FileNotFound, QStringLiteral("File not found"));
    return ReportFile{path, decodeText(written.readAll())};
}
