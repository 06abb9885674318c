#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QMimeData;
class QPrinter;

// The report on paper, in a PDF file and on the clipboard.

// The font the report is printed in: the first of "Courier New", "Lucida Console", "Dark Courier" and
// "MS Mincho" that the system has as such, else the report box's own font; the size is the report box's.
QFont printFont(const QFont& reportBoxFont);

// A text report as it goes on paper: the font, made smaller where the widest line would not fit between the
// margins but never below 8 points (or the given size, when that is smaller), and the lines, split at CR LF, a
// line still too wide going on in the next (after its last blank in the second half of the width, else where the
// width ends).
struct TextReportLayout {
    QFont font;
    QStringList lines;
};
TextReportLayout layoutTextReport(QPrinter& printer, const QString& text, const QFont& font);

// Prints the lines of a text report (split at CR LF), one job per copy: every page starts 15 mm below the top of
// the printable area, every line 15 mm right of its left edge, and a line that would come nearer than 15 mm to the
// bottom starts a new page; font and lines as layoutTextReport gives them. The number
// of pages printed; 0 when the printer did not start.
int printTextReport(QPrinter& printer, const QString& text, const QFont& font, int copies);
// Prints an HTML report as it is rendered, in one job, with margins of 15 mm.
void printHtmlReport(QPrinter& printer, const QString& html);

// What the clipboard gets: the text; for an HTML report the HTML and, for programs that take only text, the
// text of the rendered report.
QMimeData* reportMimeData(const QString& text, bool html);
