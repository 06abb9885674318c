#include "ui/shell/help.h"

#include "core/language.h"
#include "ui/shell/widgethelpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            const int topic = helpTopicOf(QApplication::activeWindow());
            if (topic > 0) {
                showHelpTopic(topic);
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

void showHelpTopic(int topic) { openDocument(helpTopicUrl(topic).toString()); }

int helpTopicOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const int topic = widget->property("helpTopic").toInt();
        if (topic > 0)
            return topic;
    }
    return 0;
}

void installHelpKey(QApplication& application) { application.installEventFilter(new HelpKeyFilter(&application)); }
