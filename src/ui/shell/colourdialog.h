#pragma once

#include <QColor>
#include <optional>

class QWidget;

// The system's colour dialog, run through a seam: tests queue the colour the user picks next (none: cancelled),
// so that no test ever blocks on a modal window.
namespace colourDialog {

// The colour picked, starting from `initial`; nothing when the user cancels.
std::optional<QColor> pick(const QColor& initial, QWidget* parent);

void queueAnswer(std::optional<QColor> colour);
void setTestMode(bool on);

} // namespace colourDialog
