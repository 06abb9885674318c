#include "ui/main/pages/reportprinter.h"

#include <QFontInfo>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>

namespace {

constexpr double kMarginMillimetres = 15.0;

double devicePixels(const QPrinter& printer, double millimetres) { return millimetres * printer.resolution() / 25.4; }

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
    int pages = 0;
    for (int copy = 0; copy < copies; ++copy) {
        QPainter painter;
        if (!painter.begin(&printer))
            return pages;
        painter.setFont(font);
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
