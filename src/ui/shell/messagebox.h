#pragma once

#include "core/usermessages.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

// The one way the program shows a message box. Tests queue the answers of the next boxes, so that no test
// ever blocks on a modal window; every box shown is logged for them.
namespace messageBox {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, Choices };
enum class Answer { Ok, Cancel, Yes, No };

struct Shown {
    QString title;
    QString text;
    Buttons buttons;
    // The captions of a box with the program's own buttons (Buttons::Choices).
    QStringList choices;
};

Answer show(const QString& title, const QString& text, Buttons buttons = Buttons::Ok,
            Answer defaultAnswer = Answer::Ok, QWidget* parent = nullptr);

// A warning with the program's own buttons, `choices` from left to right: the first is the default, the last
// is also what Esc or closing the box chooses. The position of the button chosen.
int choose(const QString& title, const QString& text, const QStringList& choices, QWidget* parent = nullptr);

// Test seam: with answers queued, boxes are not shown; each takes the next answer (Ok when none is left).
void queueAnswer(Answer answer);
// The next box with the program's own buttons takes button `position`; with none queued it takes the last.
void queueChoice(int position);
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

// What the core tells the user, kept to be shown together in one box.
class CollectedMessages : public UserMessages {
public:
    void inform(const QString& title, const QString& text) override;
    bool isEmpty() const { return m_texts.isEmpty(); }
    // The texts told so far, one paragraph each; the collection starts empty again.
    QString take();

private:
    QStringList m_texts;
};
