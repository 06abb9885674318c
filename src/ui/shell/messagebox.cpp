#include "ui/shell/messagebox.h"

#include <QMessageBox>
#include <QQueue>
#include <QVector>

namespace messageBox {

namespace {

bool g_testMode = false;
QQueue<Answer> g_answers;
QVector<Shown> g_shown;

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton standardButton(Answer answer) {
    switch (answer) {
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Ok: break;
    }
    return QMessageBox::Ok;
}

Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Ok;
    }
}

} // namespace

Answer show(const QString& title, const QString& text, Buttons buttons, Answer defaultAnswer, QWidget* parent) {
    g_shown.append({title, text, buttons});
    if (g_testMode)
        return g_answers.isEmpty() ? Answer::Ok : g_answers.dequeue();
    QMessageBox box(buttons == Buttons::Ok ? QMessageBox::Information : QMessageBox::Question, title, text,
                    standardButtons(buttons), parent);
    box.setDefaultButton(standardButton(defaultAnswer));
    return answerOf(box.exec());
}

void queueAnswer(Answer answer) {
    g_testMode = true;
    g_answers.enqueue(answer);
}

void setTestMode(bool on) {
    g_testMode = on;
    if (!on)
        g_answers.clear();
}

const QVector<Shown>& shownBoxes() { return g_shown; }

void clearShownBoxes() { g_shown.clear(); }

} // namespace messageBox

void BoxMessages::inform(const QString& title, const QString& text) {
    messageBox::show(title, text, messageBox::Buttons::Ok, messageBox::Answer::Ok, m_parent);
}
