/*
 * Small helpers shared by the windows: reporting errors in the general box, handing documents to
 * the system, converting twips and pixels from the primary screen's logical DPI, and adjusting
 * text boxes, pictures and folder checks.
 */
#include "core/helpers.h"

#include "core/messagebox.h"
#include "files/fileerror.h"
#include "files/translations.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>

void showError(const QString& source, int number, const QString& description) {
    messageBox::show(translate(QStringLiteral("ERROR_OCCURRED")),
                     translate(QStringLiteral("ERROR_GENERAL")) + QStringLiteral("\n\n") +
                         errorDetails(source, number, description));
}

void openDocument(const QString& path) {
    // A relative path is resolved against the current directory; a URL that openUrl fails to open
    // is not reported.
    const QUrl url = QUrl::fromUserInput(path, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isValid())
        showError(QStringLiteral("openDocument"), FileError::InvalidFormat, path);
    else
        QDesktopServices::openUrl(url);
}

namespace {
double screenDpi(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, or with a non-positive DPI, 96 is assumed: 1440 / 96 gives 15 twips per
    // pixel, while 144 DPI gives 10.
    if (!screen)
        return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

double twipsPerPixelX() { return 1440.0 / screenDpi(true); }
double twipsPerPixelY() { return 1440.0 / screenDpi(false); }
double pixelsToTwipsX(double x) { return x * twipsPerPixelX(); }
double pixelsToTwipsY(double y) { return y * twipsPerPixelY(); }
double twipsToPixelsX(double x) { return x / twipsPerPixelX(); }
double twipsToPixelsY(double y) { return y / twipsPerPixelY(); }

void fitTextScrollBar(QTextEdit* box) {
    // A box that starts with its bar always off is left alone unless an earlier call set the
    // property, which marks boxes managed here.
    if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && !box->property("fitsScrollBar").toBool())
        return;
    box->setProperty("fitsScrollBar", true);
    // The bar is switched off first, so the text is wrapped to the viewport width without a bar
    // before its height is measured.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setTextWidth(box->viewport()->width());
    const double textHeight = box->document()->size().height();
    const bool overflows = textHeight > box->viewport()->height();
    box->setVerticalScrollBarPolicy(overflows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void stretchPicture(QLabel* box) {
    const QPixmap own = box->pixmap();
    if (own.isNull())
        return;
    // The aspect ratio is ignored on purpose, so the picture fills the label's contents rectangle
    // exactly.
    box->setPixmap(own.scaled(box->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool subdirectoryExists(QString& path, const QString& name) {
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // Hidden directories count too, and the comparison is case-sensitive even on file systems that
    // ignore case.
    const QStringList entries = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return entries.contains(name, Qt::CaseSensitive);
}
