#pragma once

#include <QString>
#include <QWidget>

class ImageList;
class QTabBar;
class QToolButton;

// A strip of tabs above a client area. Tabs are numbered from 1 without gaps. The strip only chooses:
// the window places its page containers in clientRect() and brings the right one into view in its
// handler of clicked().
//
// clicked() is the strip's click handling. It runs for every click of the user on a tab (also on the
// selected one), for every tab chosen with the keyboard, and inside setSelectedTab() before that call
// returns. Adding, removing and clearing tabs never run it.
//
// Positions outside the strip throw std::out_of_range.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    explicit TabStrip(QWidget* parent = nullptr);
    TabStrip(const QString& name, QWidget* parent = nullptr);

    int count() const;
    // Inserts a tab at position 1 … count() + 1; the tabs from that position on move up by one.
    void addTab(int position, const QString& caption);
    void appendTab(const QString& caption) { addTab(count() + 1, caption); }
    void removeTab(int position);
    void clear();

    QString caption(int position) const;
    void setCaption(int position, const QString& caption);

    // The picture of a tab: its position in the attached image list, 0 for none.
    int tabImage(int position) const;
    void setTabImage(int position, int image);
    // The list stays owned by the caller and must outlive the strip; attaching a list shows the pictures
    // already chosen for the tabs.
    void setImageList(const ImageList* list);
    const ImageList* imageList() const { return m_images; }

    // The position of the tab selected last by the user or the program; 0 while the strip is empty.
    int selectedTab() const;
    // Selects the tab and runs the click handling before returning, as a user's click does.
    void setSelectedTab(int position);

    // The area below the tabs, in the strip's own coordinates.
    QRect clientRect() const;
    // A widget at the right end of the tabs' row (the search field); the tabs take the rest of the row.
    void setCornerWidget(QWidget* corner);
    // A button at the end of the tabs, before the corner widget, whose menu lists every tab with its picture
    // and selects the one chosen as a click on it does: no tab is out of reach while the row scrolls. Made on
    // the first call; the caller gives it its tooltip.
    QToolButton* tabListButton();
    // The last control of the strip in the order of the Tab key: the list button when it has one, else the tabs.
    QWidget* lastInTabOrder();

    // With `share`, the tabs share the strip's width and their captions are shortened where the strip is too
    // narrow, so that every tab stays in sight; without it (at first) they keep their full captions and the
    // strip scrolls.
    void setTabsShareWidth(bool share);
    // The width the tabs take with their full captions.
    int tabsWidth() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void checkPosition(int position, int last) const;
    int barHeight() const;
    void placeBar();
    void showTabImage(int index);
    void onCurrentChanged();
    void onTabPressed(int index);
    void fillTabList();

    QTabBar* m_bar;
    const ImageList* m_images = nullptr;
    QWidget* m_corner = nullptr;
    QToolButton* m_tabList = nullptr;
    bool m_changingTabs = false;
};
