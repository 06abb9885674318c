#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

// The print dialog, the print preview and the file dialogs for saving and opening, each run through a seam: tests queue
// what the user does in the next window, so that no test ever blocks on a modal window.
namespace printing {

// What the user does in a print or preview window: sets up the printer (printer, copies, an output file) and
// confirms (true) or cancels (false).
using PrinterAnswer = std::function<bool(QPrinter&)>;

// Shows the print dialog for the printer; false when the user cancels.
bool askPrinter(QPrinter& printer, QWidget* parent);
// Shows the print preview; `paint` draws the document on the printer it is given, for the preview and for
// printing from it.
void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint, QWidget* parent);
// Asks for the name of a file to write; empty when the user cancels.
QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter);
// Asks for a file to read; empty when the user cancels.
QString openFileName(QWidget* parent, const QString& caption, const QString& filter);

// Test seam. A print dialog or preview with no answer left counts as cancelled (the preview paints nothing);
// a save or open dialog with no answer left as cancelled. Both file dialogs take their answers from one queue.
void queuePrinterAnswer(PrinterAnswer answer);
void queueFileName(const QString& path);
void setTestMode(bool on);
// The windows used since the last clear, by kind: "print", "preview", "save", "open".
const QStringList& windowsShown();
void clearWindowsShown();

} // namespace printing
