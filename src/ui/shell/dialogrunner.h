#pragma once

#include <QStringList>
#include <functional>

class QDialog;

// The one way the program runs one of its own windows modally. Tests queue what the user does in the next
// windows, so that no test ever blocks on a modal window; the name of every window run is logged for them.
namespace dialogRunner {

// Runs the window modally and returns its result (QDialog::Accepted or QDialog::Rejected).
int run(QDialog& dialog);

// Test seam: with answers queued, windows are not shown; each run hands the window to the next answer,
// which works it through its operations as the user would, and returns the window's result then. A run with
// no answer left returns Rejected, as closing the window by its frame does.
void queueAnswer(std::function<void(QDialog&)> answer);
// An answer that only ends the window with `result`.
void queueResult(int result);
void setTestMode(bool on);
const QStringList& dialogsRun();
void clearDialogsRun();

} // namespace dialogRunner
