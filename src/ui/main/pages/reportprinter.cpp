#include "ui/main/pages/reportprinter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>

namespace {

constexpr double kMarginMillimetres = 15.0;

double devicePixels(const QPrinter& printer, double millimetres) { return millimetres * printer.resolution() / 25.4; }

// The smallest size a report is shrunk to: below it a printed report is no longer readable.
constexpr double kSmallestPointSize = 8.0;

// The font made smaller where the widest line would not fit between the margins, but not below a readable
// size; lines still too wide at that size are wrapped (wrappedLines).
QFont fittingFont(QPrinter& printer, const QFont& font, const QStringList& lines, double available) {
    const QFontMetricsF metrics(font, &printer);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest <= available || widest <= 0)
        return font;
    const double floor = std::min(font.pointSizeF(), kSmallestPointSize);
    QFont smaller = font;
    smaller.setPointSizeF(std::max(floor, font.pointSizeF() * available / widest));
    return smaller;
}

// The number of characters of line, from start, that fit into the width; at least one, so that every line ends.
qsizetype fittingLength(const QFontMetricsF& metrics, const QString& line, qsizetype start, double available) {
    qsizetype fits = 1;
    qsizetype tooLong = line.size() - start;
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        (metrics.horizontalAdvance(line.mid(start, middle)) <= available ? fits : tooLong) = middle;
    }
    return fits;
}

// Every line that is wider than the space between the margins goes on in the next line, broken after its last
// blank that fits where there is one in the second half of the width, else where the width ends: a line cut off
// at the edge of the paper loses what the report says.
QStringList wrappedLines(const QFontMetricsF& metrics, const QStringList& lines, double available) {
    QStringList wrapped;
    for (const QString& line : lines) {
        qsizetype start = 0;
        while (line.size() - start > 0 && metrics.horizontalAdvance(line.mid(start)) > available) {
            qsizetype length = fittingLength(metrics, line, start, available);
            const qsizetype blank = line.lastIndexOf(QLatin1Char(' '), start + length - 1);
            if (blank > start + length / 2)
                length = blank - start + 1;
            wrapped << line.mid(start, length);
            start += length;
        }
        wrapped << line.mid(start);
    }
    return wrapped;
}

} // namespace

QFont printFont(const QFont& reportBoxFont) {
    for (const char* candidate : {"Courier New", "Lucida Console", "Dark Courier", "MS Mincho"}) {
        QFont font(QString::fromLatin1(candidate));
        font.setPointSizeF(reportBoxFont.pointSizeF());
        // The system substitutes a font it lacks; only one it has under that name counts as accepted.
        if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0)
            return font;
    }
    return reportBoxFont;
}

TextReportLayout layoutTextReport(QPrinter& printer, const QString& text, const QFont& font) {
    const double available = printer.pageRect(QPrinter::DevicePixel).width() - 2 * devicePixels(printer, kMarginMillimetres);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const QFont fitted = fittingFont(printer, font, lines, available);
    return {fitted, wrappedLines(QFontMetricsF(fitted, &printer), lines, available)};
}

int printTextReport(QPrinter& printer, const QString& text, const QFont& font, int copies) {
    const double margin = devicePixels(printer, kMarginMillimetres);
    const auto [fitted, lines] = layoutTextReport(printer, text, font);
    int pages = 0;
    for (int copy = 0; copy < copies; ++copy) {
        QPainter painter;
        if (!painter.begin(&printer))
            return pages;
        painter.setFont(fitted);
        const double lineHeight = painter.fontMetrics().height();
        const double bottom = printer.pageRect(QPrinter::DevicePixel).height() - margin;
        double y = margin;
        ++pages;
        for (const QString& line : lines) {
            if (y + lineHeight > bottom) {
                printer.newPage();
                ++pages;
                y = margin;
            }
            painter.drawText(QPointF(margin, y + painter.fontMetrics().ascent()), line);
            y += lineHeight;
        }
        painter.end();
    }
    return pages;
}

void printHtmlReport(QPrinter& printer, const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    printer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                           QPageLayout::Millimeter);
    document.print(&printer);
}

QMimeData* reportMimeData(const QString& text, bool html) {
    auto* mime = new QMimeData;
    if (!html) {
        mime->setText(text);
        return mime;
    }
    QTextDocument rendered;
    rendered.setHtml(text);
    mime->setHtml(text);
    mime->setText(rendered.toPlainText());
    return mime;
}
