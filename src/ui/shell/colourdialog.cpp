/*
 * Runs the system colour dialog, or in test mode returns the next queued colour instead. An
 * invalid colour from the real dialog and an empty queue both mean cancelled.
 */
#include "ui/shell/colourdialog.h"

#include "ui/shell/answerqueue.h"

#include <QColorDialog>

namespace colourDialog {

namespace {

AnswerQueue<std::optional<QColor>> g_answers;

} // namespace

std::optional<QColor> pick(const QColor& initial, QWidget* parent) {
    if (g_answers.testMode())
        return g_answers.next().value_or(std::nullopt);
    const QColor colour = QColorDialog::getColor(initial, parent);
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

void queueAnswer(std::optional<QColor> colour) { g_answers.queue(colour); }

void setTestMode(bool on) { g_answers.setTestMode(on); }

} // namespace colourDialog
