/*
 * Opens documents through a replaceable opener or the desktop, and switches a text box's vertical
 * scroll bar by measuring its laid-out text.
 */
#include "ui/shell/widgethelpers.h"

#include "files/fileerror.h"
#include "ui/shell/errorbox.h"

#include <QDesktopServices>
#include <QDir>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>

namespace {

std::function<bool(const QUrl&)> g_opener;

} // namespace

bool openDocument(const QString& path) {
    if (path.trimmed().isEmpty())
        return false;
    // Relative paths resolve against the current directory and are read as local files, not as web
    // hosts.
    const QUrl url = QUrl::fromUserInput(path, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isValid()) {
        showError(QStringLiteral("openDocument"), FileError::InvalidFormat, path);
        return false;
    }
    return g_opener ? g_opener(url) : QDesktopServices::openUrl(url);
}

void setDocumentOpener(std::function<bool(const QUrl&)> opener) { g_opener = std::move(opener); }

void fitTextScrollBar(QTextEdit* box) {
    // A bar that was set always-off elsewhere is left alone; the property marks boxes this
    // function already manages, so it still refits them.
    if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && !box->property("fitsScrollBar").toBool())
        return;
    box->setProperty("fitsScrollBar", true);
    // The bar is hidden first, so the text is laid out at the full viewport width before its
    // height is measured.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setTextWidth(box->viewport()->width());
    const double textHeight = box->document()->size().height();
    const bool overflows = textHeight > box->viewport()->height();
    box->setVerticalScrollBarPolicy(overflows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
