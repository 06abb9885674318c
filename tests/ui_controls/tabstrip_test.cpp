/*
 * Checks the tab strip: tab positions counted from 1 with no gaps, the click handling run when the
 * program or the user selects a tab, tab pictures taken from an image list, the menu button
 * listing every tab, and the layout of a crowded strip. CountedStrip connects to the clicked
 * signal and records how often it ran and which tab was selected while it ran. Pictures are
 * checked through the inner QTabBar, which counts from 0, so a strip position p is tab p − 1
 * there.
 */
#include "ui/controls/imagelist.h"
#include "ui/controls/tabstrip.h"
#include "support/qtprinters.h"

#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QStringList captions(const TabStrip& strip) {
    QStringList result;
    for (int i = 1; i <= strip.count(); ++i)
        result << strip.caption(i);
    return result;
}

QImage filled(const QColor& colour) {
    QImage image(16, 12, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The colour in the middle of a tab's icon; invalid when the tab has none.
QColor iconColour(TabStrip& strip, int position) {
    // Strip positions count from 1 and the tab bar counts from 0.
    const QIcon icon = strip.findChild<QTabBar*>()->tabIcon(position - 1);
    if (icon.isNull())
        return {};
    // (8, 6) is the centre of the 16×12 picture made by filled.
    return icon.pixmap(QSize(16, 12)).toImage().pixelColor(8, 6);
}

// A strip whose click handling counts its runs and notes the tab selected while it ran.
struct CountedStrip {
    CountedStrip() : strip(QStringLiteral("tbsOptions")) {
        // seen is read inside the handler, so it shows the tab already selected when the handler
        // runs.
        QObject::connect(&strip, &TabStrip::clicked, [this] {
            ++runs;
            seen = strip.selectedTab();
        });
        for (const char* caption : {"Euro", "Belgien", "Deutschland", "Berichte"})
            strip.appendTab(QString::fromLatin1(caption));
        strip.resize(400, 120);
    }
    TabStrip strip;
    int runs = 0;
    int seen = 0;
};

TEST(TabStrip, PositionsStayOneBasedWithoutGaps) {
    TabStrip strip;
    EXPECT_EQ(strip.selectedTab(), 0);
    strip.addTab(1, QStringLiteral("a"));
    strip.addTab(2, QStringLiteral("c"));
    // Each insertion moves the tabs at and after its position one place on: a; a c; a b c; then
    // first a b c.
    strip.addTab(2, QStringLiteral("b"));
    strip.addTab(1, QStringLiteral("first"));
    EXPECT_EQ(captions(strip), QStringList({"first", "a", "b", "c"}));
    strip.removeTab(2);
    EXPECT_EQ(captions(strip), QStringList({"first", "b", "c"}));
    strip.setCaption(3, QStringLiteral("C"));
    EXPECT_EQ(strip.caption(3), QStringLiteral("C"));
    // With three tabs, position 4 would append; 5 would leave a gap and is refused.
    EXPECT_THROW(strip.addTab(5, QStringLiteral("gap")), std::out_of_range);
    EXPECT_THROW(strip.removeTab(0), std::out_of_range);
    EXPECT_THROW(strip.caption(4), std::out_of_range);
    strip.clear();
    EXPECT_EQ(strip.count(), 0);
    EXPECT_EQ(strip.selectedTab(), 0);
}

TEST(TabStrip, SelectingByProgramRunsTheClickHandlingBeforeReturning) {
    CountedStrip s;
    EXPECT_EQ(s.runs, 0) << "adding tabs is no click";
    s.strip.setSelectedTab(3);
    EXPECT_EQ(s.runs, 1);
    EXPECT_EQ(s.seen, 3);
    s.strip.setSelectedTab(3);
    EXPECT_EQ(s.runs, 2) << "selecting the selected tab runs the handling again";
    s.strip.removeTab(3);
    s.strip.addTab(1, QStringLiteral("Neu"));
    // After clear no tab is left, so selecting position 1 below is out of range.
    s.strip.clear();
    EXPECT_EQ(s.runs, 2) << "changing the tabs is no click";
    EXPECT_THROW(s.strip.setSelectedTab(1), std::out_of_range);
}

TEST(TabStrip, UserClicksAndArrowKeysRunTheClickHandling) {
    CountedStrip s;
    s.strip.show();
    QTabBar* bar = s.strip.findChild<QTabBar*>();
    // Tab index 1 of the bar is strip position 2.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    EXPECT_EQ(s.runs, 1);
    EXPECT_EQ(s.seen, 2);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    EXPECT_EQ(s.runs, 2) << "a click on the selected tab is a click too";
    EXPECT_EQ(s.seen, 2);
    // The key is sent to the bar, which has the focus policy of a tab bar; moving right selects
    // position 3 and counts as a click.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(s.runs, 3);
    EXPECT_EQ(s.seen, 3);
    EXPECT_EQ(s.strip.selectedTab(), 3);
    // The client area starts below the tab row.
    EXPECT_GE(s.strip.clientRect().top(), bar->height());
}

TEST(TabStrip, TabPicturesComeFromTheAttachedImageList) {
    ImageList flags;
    flags.add(filled(Qt::red));
    flags.add(filled(Qt::green));
    flags.add(filled(Qt::blue));
    TabStrip strip;
    strip.appendTab(QStringLiteral("Belgien"));
    strip.appendTab(QStringLiteral("Deutschland"));
    strip.setTabImage(1, 2);
    // The picture number is stored before a list is attached and used once one is.
    EXPECT_FALSE(iconColour(strip, 1).isValid()) << "no list attached yet";
    strip.setImageList(&flags);
    EXPECT_EQ(iconColour(strip, 1), QColor(Qt::green));
    strip.setTabImage(2, 3);
    EXPECT_EQ(iconColour(strip, 2), QColor(Qt::blue));
    strip.removeTab(1);
    // The picture moves with its tab, so the former second tab keeps picture 3 at position 1.
    EXPECT_EQ(strip.tabImage(1), 3);
    EXPECT_EQ(iconColour(strip, 1), QColor(Qt::blue));
    // 0 means no picture.
    strip.setTabImage(1, 0);
    EXPECT_FALSE(iconColour(strip, 1).isValid());
    strip.setTabImage(1, 4);
    EXPECT_FALSE(iconColour(strip, 1).isValid()) << "a position beyond the list shows no picture";
}

// The list button names every tab, marks the selected one, and choosing an entry is a click on that tab.
TEST(TabStrip, TheTabListOffersEveryTabAndSelectsTheOneChosen) {
    CountedStrip s;
    QToolButton* list = s.strip.tabListButton();
    EXPECT_EQ(s.strip.tabListButton(), list) << "one button";
    s.strip.setSelectedTab(2);
    QMenu* menu = list->menu();
    // The menu is filled as it is about to show, so the signal is emitted by hand here instead of
    // opening it.
    Q_EMIT menu->aboutToShow();
    QStringList entries;
    for (QAction* entry : menu->actions())
        entries << entry->text();
    EXPECT_EQ(entries, captions(s.strip));
    // Entry 1 is position 2, the tab selected above.
    EXPECT_TRUE(menu->actions()[1]->isChecked());
    EXPECT_FALSE(menu->actions()[3]->isChecked());
    menu->actions()[3]->trigger();
    EXPECT_EQ(s.strip.selectedTab(), 4);
    // Two runs: one from setSelectedTab(2) and one from choosing the fourth entry.
    EXPECT_EQ(s.runs, 2);
    EXPECT_EQ(s.seen, 4);

    s.strip.appendTab(QStringLiteral("Neu"));
    Q_EMIT menu->aboutToShow();
    EXPECT_EQ(menu->actions().size(), 5) << "filled anew as it opens";
}

// Many tabs in a narrow strip: the list button stands between the tabs and the corner widget, and a new picture
// on a tab (a count changes the flags' colours) leaves the selected tab in view.
TEST(TabStrip, ANewPictureKeepsTheRowWhereItWasScrolled) {
    ImageList flags;
    flags.add(filled(Qt::red));
    flags.add(filled(Qt::green));
    TabStrip strip;
    strip.setImageList(&flags);
    for (int t = 1; t <= 30; ++t)
        strip.appendTab(QStringLiteral("Country %1").arg(t));
    QWidget corner;
    corner.setFixedWidth(80);
    strip.setCornerWidget(&corner);
    QToolButton* list = strip.tabListButton();
    strip.resize(400, 120);
    strip.show();
    QTabBar* bar = strip.findChild<QTabBar*>();
    // Bar, list button and corner widget sit side by side with no gap between them.
    EXPECT_EQ(list->geometry().left(), bar->geometry().right() + 1);
    EXPECT_EQ(corner.geometry().left(), list->geometry().right() + 1);
    strip.setSelectedTab(28);
    // Bar index 27 is tab 28, the selected one.
    const QRect shown = bar->tabRect(27);
    ASSERT_TRUE(bar->rect().contains(shown));
    // Pictures change on the selected tab and on tab 2, far to the left; processEvents lets the
    // bar lay itself out again before the check.
    for (const auto& [tab, image] : {std::pair{28, 1}, std::pair{2, 2}, std::pair{28, 2}, std::pair{2, 0}}) {
        strip.setTabImage(tab, image);
        QCoreApplication::processEvents();
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(27))) << "tab " << tab << ", picture " << image;
    }
}

} // namespace
