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

// The font made smaller where the widest line would not fit between the margins: a line cut off at the edge of
// the paper loses what the report says.
QFont fittingFont(QPrinter& printer, const QFont& font, const QStringList& lines, double margin) {
    const QFontMetricsF metrics(font, &printer);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const double available = printer.pageRect(QPrinter::DevicePixel).width() - 2 * margin;
    if (widest <= available || widest <= 0)
        return font;
    QFont smaller = font;
    smaller.setPointSizeF(font.pointSizeF() * available / widest);
    return smaller;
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

int printTextReport(QPrinter& printer, const QString& text, const QFont& font, int copies) {
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const double margin = devicePixels(printer, kMarginMillimetres);
    const QFont fitted = fittingFont(printer, font, lines, margin);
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
