/*
 * TabStrip wraps a QTabBar addressed by 1-based positions. An optional tab-list drop-down button
 * and a corner widget sit to the bar's right, and a client area below it is drawn as a tab-widget
 * frame. Tab pictures are ImageList indices stored as each tab's data and turned into icons when
 * the picture or the list changes. The user changing tab, a press on the selected tab and each
 * setSelectedTab call emit clicked. Changes made inside addTab, removeTab, clear and
 * setSelectedTab set m_changingTabs so that currentChanged stays quiet. placeBar lays the row out
 * again after any change that can alter widths.
 */
#include "ui/controls/tabstrip.h"

#include "ui/controls/imagelist.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <stdexcept>

namespace {

// The wheel does not change tabs: every change of tab rebuilds a page.
class StripBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    // A new picture or caption lays the tabs out anew, which scrolls the row back to its start; the resize
    // handling lays them out and then scrolls the selected tab into view again.
    void keepSelectedInView() {
        QResizeEvent same(size(), size());
        resizeEvent(&same);
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

} // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), m_bar(new StripBar(this)) {
    // The strip paints its own frame in paintEvent, so the bar's base line is not drawn. Tabs keep
    // their natural widths and scroll when the row is too narrow.
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    connect(m_bar, &QTabBar::currentChanged, this, &TabStrip::onCurrentChanged);
    // tabBarClicked is needed because pressing the tab already selected does not emit
    // currentChanged.
    connect(m_bar, &QTabBar::tabBarClicked, this, &TabStrip::onTabPressed);
}

TabStrip::TabStrip(const QString& name, QWidget* parent) : TabStrip(parent) { setObjectName(name); }

int TabStrip::count() const { return m_bar->count(); }

// Positions are 1-based. Adding passes count()+1 so a tab can go after the last one. Out-of-range
// positions throw, for example "tab position 0 outside 1..3".
void TabStrip::checkPosition(int position, int last) const {
    if (position < 1 || position > last)
        throw std::out_of_range("tab position " + std::to_string(position) + " outside 1.." +
                                std::to_string(last));
}

void TabStrip::addTab(int position, const QString& caption) {
    checkPosition(position, count() + 1);
    // Inserting into an empty bar makes the new tab current and emits currentChanged. The guard
    // keeps that from becoming a click, and the rollback restores the earlier value on exit.
    QScopedValueRollback<bool> changing(m_changingTabs, true);
    m_bar->insertTab(position - 1, caption);
    // A new tab records picture 0 but gets no icon until setTabImage or setImageList shows it.
    m_bar->setTabData(position - 1, 0);
    placeBar();
}

void TabStrip::removeTab(int position) {
    checkPosition(position, count());
    QScopedValueRollback<bool> changing(m_changingTabs, true);
    m_bar->removeTab(position - 1);
    placeBar();
}

void TabStrip::clear() {
    QScopedValueRollback<bool> changing(m_changingTabs, true);
    // Each removal can move the current index and emit currentChanged, which the guard silences.
    while (m_bar->count() > 0)
        m_bar->removeTab(m_bar->count() - 1);
    placeBar();
}

QString TabStrip::caption(int position) const {
    checkPosition(position, count());
    return m_bar->tabText(position - 1);
}

void TabStrip::setCaption(int position, const QString& caption) {
    checkPosition(position, count());
    m_bar->setTabText(position - 1, caption);
    // A new caption can change the tab's width, so the row is laid out again.
    placeBar();
}

int TabStrip::tabImage(int position) const {
    checkPosition(position, count());
    return m_bar->tabData(position - 1).toInt();
}

void TabStrip::setTabImage(int position, int image) {
    checkPosition(position, count());
    m_bar->setTabData(position - 1, image);
    showTabImage(position - 1);
}

void TabStrip::setImageList(const ImageList* list) {
    m_images = list;
    for (int i = 0; i < m_bar->count(); ++i)
        showTabImage(i);
}

void TabStrip::showTabImage(int index) {
    const int image = m_bar->tabData(index).toInt();
    // A null picture, including the case where no list is set, clears the icon.
    const QImage picture = m_images ? m_images->picture(image) : QImage();
    if (picture.isNull()) {
        m_bar->setTabIcon(index, QIcon());
        return;
    }
    // The bar has one icon size for all tabs, and it only grows to the largest picture in each
    // dimension: 16×16 then 20×12 gives 20×16.
    m_bar->setIconSize(m_bar->iconSize().expandedTo(picture.size()));
    m_bar->setTabIcon(index, QIcon(QPixmap::fromImage(picture)));
    placeBar();
}

// With no tabs, currentIndex is -1, so this gives 0.
int TabStrip::selectedTab() const { return m_bar->currentIndex() + 1; }

void TabStrip::setSelectedTab(int position) {
    checkPosition(position, count());
    {
        // The scope ends the guard before clicked is emitted. clicked is emitted even when the
        // position was already selected.
        QScopedValueRollback<bool> changing(m_changingTabs, true);
        m_bar->setCurrentIndex(position - 1);
    }
    Q_EMIT clicked();
}

void TabStrip::onCurrentChanged() {
    if (!m_changingTabs)
        Q_EMIT clicked();
}

// A press on the tab already selected changes nothing in the bar, yet it is a click.
void TabStrip::onTabPressed(int index) {
    if (!m_changingTabs && index >= 0 && index == m_bar->currentIndex())
        Q_EMIT clicked();
}

// The tabs' row keeps the height of a captioned tab while the strip is empty, so that the client area
// does not jump when the strip is rebuilt.
int TabStrip::barHeight() const {
    if (m_bar->count() > 0)
        return m_bar->sizeHint().height();
    return fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, m_bar);
}

// From the left: the tabs, the tab list button, the corner widget.
void TabStrip::placeBar() {
    const int cornerWidth = m_corner ? m_corner->sizeHint().width() : 0;
    const int listWidth = m_tabList ? m_tabList->sizeHint().width() : 0;
    const int tabsWidth = width() - cornerWidth - listWidth;
    m_bar->setGeometry(0, 0, tabsWidth, barHeight());
    // The cast holds because the constructor always creates m_bar as a StripBar.
    static_cast<StripBar*>(m_bar)->keepSelectedInView();
    if (m_tabList)
        m_tabList->setGeometry(tabsWidth, 0, listWidth, barHeight());
    if (m_corner)
        m_corner->setGeometry(width() - cornerWidth, 0, cornerWidth, barHeight());
    update();
}

QToolButton* TabStrip::tabListButton() {
    if (m_tabList)
        return m_tabList;
    // The button is created once, on first request, as a child of the strip; its menu is a child
    // of the button.
    m_tabList = new QToolButton(this);
    m_tabList->setObjectName(objectName() + QStringLiteral("List"));
    m_tabList->setArrowType(Qt::DownArrow);
    m_tabList->setAutoRaise(true);
    m_tabList->setPopupMode(QToolButton::InstantPopup);
    m_tabList->setMenu(new QMenu(m_tabList));
    connect(m_tabList->menu(), &QMenu::aboutToShow, this, &TabStrip::fillTabList);
    m_tabList->show();
    placeBar();
    return m_tabList;
}

QWidget* TabStrip::lastInTabOrder() {
    if (!m_tabList)
        return m_bar;
    // Puts the list button straight after the bar in the focus order.
    setTabOrder(m_bar, m_tabList);
    return m_tabList;
}

// The menu is filled as it opens, so that it always shows the tabs, captions and pictures as they stand.
void TabStrip::fillTabList() {
    QMenu* menu = m_tabList->menu();
    menu->clear();
    for (int i = 0; i < m_bar->count(); ++i) {
        QAction* entry = menu->addAction(m_bar->tabIcon(i), m_bar->tabText(i));
        entry->setCheckable(true);
        entry->setChecked(i == m_bar->currentIndex());
        // i is captured by value. The check covers tabs removed after the menu was filled.
        connect(entry, &QAction::triggered, this, [this, i] {
            if (i < count())
                setSelectedTab(i + 1);
        });
    }
}

void TabStrip::setCornerWidget(QWidget* corner) {
    m_corner = corner;
    // The strip becomes the widget's parent and so owns it.
    corner->setParent(this);
    corner->show();
    placeBar();
}

QRect TabStrip::clientRect() const {
    const int top = barHeight();
    // qMax keeps the height at zero or more when the strip is shorter than the bar.
    return QRect(0, top, width(), qMax(0, height() - top));
}

void TabStrip::setTabsShareWidth(bool share) {
    // With shared width there are no scroll buttons, and long captions are cut short with an
    // ellipsis so all tabs fit.
    m_bar->setUsesScrollButtons(!share);
    m_bar->setElideMode(share ? Qt::ElideRight : Qt::ElideNone);
    placeBar();
}

// The bar's natural width from its size hint, not its present geometry.
int TabStrip::tabsWidth() const { return m_bar->sizeHint().width(); }

// At least 200 pixels wide, with 100 pixels of client area below the tabs.
QSize TabStrip::sizeHint() const { return QSize(qMax(200, m_bar->sizeHint().width()), barHeight() + 100); }

void TabStrip::resizeEvent(QResizeEvent* event) {
    placeBar();
    QWidget::resizeEvent(event);
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = clientRect();
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_bar->size();
    // The bar's size and place let the style join the frame to the tabs above it.
    frame.tabBarRect = m_bar->geometry();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
