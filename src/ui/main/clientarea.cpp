/*
 * Keeps a page widget over a tab strip's client area. placeInClientArea reparents the page to the
 * strip, places it once, and installs a keeper that places it again whenever the strip is resized
 * or shown.
 */
#include "ui/main/clientarea.h"

#include "ui/controls/tabstrip.h"

#include <QEvent>

namespace {

class ClientAreaKeeper : public QObject {
public:
    // The keeper's parent is the strip, so the keeper is destroyed with it.
    ClientAreaKeeper(TabStrip* strip, QWidget* page) : QObject(strip), m_strip(strip), m_page(page) {}

    // Insets the page by 3 pixels on each side of the client rectangle.
    void place() { m_page->setGeometry(m_strip->clientRect().adjusted(3, 3, -3, -3)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_strip && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    TabStrip* m_strip;
    QWidget* m_page;
};

} // namespace

void placeInClientArea(TabStrip* strip, QWidget* page) {
    page->setParent(strip);
    auto* keeper = new ClientAreaKeeper(strip, page);
    strip->installEventFilter(keeper);
    keeper->place();
}
