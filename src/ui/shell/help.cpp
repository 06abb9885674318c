/*
 * Keeps the program's single help window and the F1 key that opens it. An application-wide filter
 * catches F1, finds the active window's help topic by walking up its parents, and shows that topic
 * in a window created on first use.
 */
#include "ui/shell/help.h"

#include "core/language.h"
#include "ui/shell/helpwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The QPointer turns null once the window is deleted at quit, so a later showHelpTopic creates a
// new window instead of using a deleted one.
QPointer<HelpWindow> g_window;

class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            const int topic = helpTopicOf(QApplication::activeWindow());
            if (topic > 0) {
                showHelpTopic(topic);
                // F1 is consumed only when a topic was found; otherwise the key goes on to the
                // widgets as usual.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QUrl helpTopicUrl(int topic) {
    QUrl url = QUrl::fromLocalFile(helpFilePath());
    url.setFragment(QString::number(topic));
    return url;
}

// The window lives until the event loop ends; closing it only hides it, so it keeps its history.
void showHelpTopic(int topic) {
    if (!g_window) {
        g_window = new HelpWindow;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete g_window; });
    }
    g_window->showTopic(topic);
}

HelpWindow* helpWindow() { return g_window; }

void helpFollowsLanguage() {
    if (g_window)
        g_window->followLanguage();
}

int helpTopicOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const int topic = widget->property("helpTopic").toInt();
        if (topic > 0)
            return topic;
    }
    return 0;
}

void installHelpKey(QApplication& application) { application.installEventFilter(new HelpKeyFilter(&application)); }
