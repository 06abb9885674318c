/*
 * Shows message boxes and choice boxes through QMessageBox, mapping Buttons and Answer to Qt's
 * standard buttons and back. Every call is logged in g_shown first; in test mode the next queued
 * answer or choice is returned instead of a box. BoxMessages sends the core's messages straight
 * into boxes, while CollectedMessages gathers them into one text for a later box.
 */
#include "ui/shell/messagebox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QVector>

namespace messageBox {

namespace {

bool g_testMode = false;
QQueue<Answer> g_answers;
QQueue<int> g_choices;
QVector<Shown> g_shown;

// Ok and Choices both get a single Ok button here, because Choices boxes go through choose, which
// adds its own buttons.
QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
    case Buttons::Choices: break;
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

// Any result other than Cancel, Yes or No maps to Ok.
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
    g_shown.append({title, text, buttons, {}});
    if (g_testMode)
        return g_answers.isEmpty() ? Answer::Ok : g_answers.dequeue();
    // A box with only Ok is informational; every other set of buttons asks a question.
    QMessageBox box(buttons == Buttons::Ok ? QMessageBox::Information : QMessageBox::Question, title, text,
                    standardButtons(buttons), parent);
    box.setDefaultButton(standardButton(defaultAnswer));
    return answerOf(box.exec());
}

int choose(const QString& title, const QString& text, const QStringList& choices, QWidget* parent) {
    g_shown.append({title, text, Buttons::Choices, choices});
    if (g_testMode)
        return g_choices.isEmpty() ? static_cast<int>(choices.size()) - 1 : g_choices.dequeue();
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QVector<QAbstractButton*> buttons;
    for (const QString& caption : choices)
        buttons.append(box.addButton(caption, QMessageBox::ActionRole));
    if (!buttons.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
        box.setEscapeButton(buttons.last());
    }
    box.exec();
    // A box closed without a click that matches one of the buttons reports the last position.
    const qsizetype pressed = buttons.indexOf(box.clickedButton());
    return static_cast<int>(pressed < 0 ? buttons.size() - 1 : pressed);
}

void queueChoice(int position) {
    // Queuing also switches test mode on. setTestMode(false) switches it off and drops whatever is
    // left in both queues.
    g_testMode = true;
    g_choices.enqueue(position);
}

void queueAnswer(Answer answer) {
    g_testMode = true;
    g_answers.enqueue(answer);
}

void setTestMode(bool on) {
    g_testMode = on;
    if (!on) {
        g_answers.clear();
        g_choices.clear();
    }
}

const QVector<Shown>& shownBoxes() { return g_shown; }

void clearShownBoxes() { g_shown.clear(); }

} // namespace messageBox

void BoxMessages::inform(const QString& title, const QString& text) {
    messageBox::show(title, text, messageBox::Buttons::Ok, messageBox::Answer::Ok, m_parent);
}

void CollectedMessages::inform(const QString& title, const QString& text) {
    Q_UNUSED(title);
    m_texts.append(text);
}

QString CollectedMessages::take() {
    const QString text = m_texts.join(QStringLiteral("\n\n"));
    m_texts.clear();
    return text;
}
