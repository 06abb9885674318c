#pragma once

#include "core/usermessages.h"

#include <QString>
#include <QVector>

class QWidget;

// The one way the program shows a message box. Tests queue the answers of the next boxes, so that no test
// ever blocks on a modal window; every box shown is logged for them.
namespace messageBox {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Shown {
    QString title;
    QString text;
    Buttons buttons;
};

Answer show(const QString& title, const QString& text, Buttons buttons = Buttons::Ok,
            Answer defaultAnswer = Answer::Ok, QWidget* parent = nullptr);

// Test seam: with answers queued, boxes are not shown; each takes the next answer (Ok when none is left).
void queueAnswer(Answer answer);
void setTestMode(bool on);
const QVector<Shown>& shownBoxes();
void clearShownBoxes();

} // namespace messageBox

// What the core tells the user, shown in message boxes.
class BoxMessages : public UserMessages {
public:
    explicit BoxMessages(QWidget* parent = nullptr) : m_parent(parent) {}
    void inform(const QString& title, const QString& text) override;

private:
    QWidget* m_parent;
};
