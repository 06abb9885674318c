/*
 * Runs the print dialog, the print preview and the file dialogs, logging each by kind in g_shown.
 * In test mode a queued answer stands in for the window. Printer answers set up the printer and
 * then confirm or cancel. Save and open dialogs take names from one shared queue, in the order the
 * calls happen.
 */
#include "ui/shell/printing.h"

#include "ui/shell/answerqueue.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>

namespace printing {

namespace {

AnswerQueue<PrinterAnswer> g_printerAnswers;
AnswerQueue<QString> g_fileNames;
QStringList g_shown;

// The queued answer in test mode; nullopt when the real window is to be shown.
std::optional<bool> testAnswer(QPrinter& printer) {
    if (!g_printerAnswers.testMode())
        return std::nullopt;
    const std::optional<PrinterAnswer> answer = g_printerAnswers.next();
    // An empty queue counts as cancelled: the result is false rather than nullopt, so the real
    // window is never shown in test mode.
    return answer ? (*answer)(printer) : false;
}

} // namespace

bool askPrinter(QPrinter& printer, QWidget* parent) {
    g_shown.append(QStringLiteral("print"));
    if (const std::optional<bool> answer = testAnswer(printer))
        return *answer;
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint, QWidget* parent) {
    g_shown.append(QStringLiteral("preview"));
    if (const std::optional<bool> answer = testAnswer(printer)) {
        // The test preview paints onto the printer only when the answer confirms, as printing from
        // the real preview would.
        if (*answer)
            paint(printer);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    // paint is captured by reference; that reference lasts for this whole call, and the dialog
    // paints only while exec runs inside it.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* p) { paint(*p); });
    dialog.exec();
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
    g_shown.append(QStringLiteral("save"));
    if (g_fileNames.testMode())
        return g_fileNames.next().value_or(QString());
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString openFileName(QWidget* parent, const QString& caption, const QString& filter) {
    g_shown.append(QStringLiteral("open"));
    if (g_fileNames.testMode())
        return g_fileNames.next().value_or(QString());
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

void queuePrinterAnswer(PrinterAnswer answer) { g_printerAnswers.queue(std::move(answer)); }

void queueFileName(const QString& path) { g_fileNames.queue(path); }

void setTestMode(bool on) {
    g_printerAnswers.setTestMode(on);
    g_fileNames.setTestMode(on);
}

const QStringList& windowsShown() { return g_shown; }

void clearWindowsShown() { g_shown.clear(); }

} // namespace printing
