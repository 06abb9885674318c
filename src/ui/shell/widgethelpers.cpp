#include "ui/shell/widgethelpers.h"

#include "files/fileerror.h"
#include "ui/shell/errorbox.h"

#include <QDesktopServices>
#include <QDir>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>

void openDocument(const QString& path) {
    if (path.trimmed().isEmpty())
        return;
    const QUrl url = QUrl::fromUserInput(path, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isValid())
        showError(QStringLiteral("openDocument"), FileError::InvalidFormat, path);
    else
        QDesktopServices::openUrl(url);
}

void fitTextScrollBar(QTextEdit* box) {
    if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && !box->property("fitsScrollBar").toBool())
        return;
    box->setProperty("fitsScrollBar", true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setTextWidth(box->viewport()->width());
    const double textHeight = box->document()->size().height();
    const bool overflows = textHeight > box->viewport()->height();
    box->setVerticalScrollBarPolicy(overflows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
