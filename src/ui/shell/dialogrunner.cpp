/*
 * Runs dialogs modally, or in test mode hands each dialog to the next queued answer instead of
 * showing it. The object name of every dialog is logged either way.
 */
#include "ui/shell/dialogrunner.h"

#include <QDialog>
#include <QQueue>

namespace dialogRunner {

namespace {

bool g_testMode = false;
QQueue<std::function<void(QDialog&)>> g_answers;
QStringList g_run;

} // namespace

int run(QDialog& dialog) {
    g_run.append(dialog.objectName());
    if (!g_testMode)
        return dialog.exec();
    // Preset to Rejected, so a dialog with no answer left, or with an answer that never ends it,
    // reports Rejected.
    dialog.setResult(QDialog::Rejected);
    if (!g_answers.isEmpty())
        g_answers.dequeue()(dialog);
    return dialog.result();
}

void queueAnswer(std::function<void(QDialog&)> answer) {
    g_testMode = true;
    g_answers.enqueue(std::move(answer));
}

void queueResult(int result) {
    queueAnswer([result](QDialog& dialog) { dialog.done(result); });
}

void setTestMode(bool on) {
    g_testMode = on;
    if (!on)
        g_answers.clear();
}

const QStringList& dialogsRun() { return g_run; }

void clearDialogsRun() { g_run.clear(); }

} // namespace dialogRunner
