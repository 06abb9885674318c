/*
 * Tests the intro page and the layout of the shipped main window. It covers the box of today's
 * changes and the totals start-up hands the intro page. It also covers the content documents, the
 * euro tab's name, version and map, the map's ratio and its credit, and the title double-click
 * that switches to English with no German text left. It ends with controls that must not overlap
 * and details that must stay in sight at several window sizes. germanOnlyTexts and visibleTexts
 * gather the texts compared, and expectNoOverlap and expectDetailsInSight check geometry across
 * pages chosen with selectTab.
 */
#include "core/language.h"
#include "stats/statistic.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/coincounter.h"
#include "ui/main/frmmain.h"
#include "ui/controls/grid.h"
#include "ui/controls/screen.h"
#include "ui/main/mainlayout.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/main/pages/detailspanel.h"
#include "ui/main/pages/intropage.h"
#include "ui/main/windowplacement.h"
#include "ui_main/startupfixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace {

TEST_F(ShippedMainWindow, TodaysChangesFollowACountAndStayAfterMidnight) {
    auto* today = find<QFrame>(QStringLiteral("fraOverviewToday"));
    EXPECT_FALSE(today->isVisibleTo(main)) << "nothing changed since the start";
    // The box takes the session's change colour even while hidden.
    EXPECT_EQ(today->palette().color(QPalette::Window), session->changeColour);
    // The count is made on a country tab; moving to tab 1 afterwards must bring the overview up to
    // date.
    selectTab(main->tabModel().countryTab(0));
    main->counter().plusStandard(0, 0, 7, 1); // one 2 euro coin
    selectTab(1);
    ASSERT_TRUE(today->isVisibleTo(main));
    EXPECT_EQ(text("lblToday"), QStringLiteral("+ 1 piece in the collection:"));
    EXPECT_EQ(text("lblTodaysCoins"), QStringLiteral("+ 1 coin\n"));
    EXPECT_EQ(text("lblTodaysNominalValue"), QStringLiteral("+ 2.00 Euro"));
    EXPECT_FALSE(find<QLabel>(QStringLiteral("lblTodaysCollector"))->isVisibleTo(main)) << "Standard mode";
    EXPECT_EQ(text("lblOverviewIntro"), QStringLiteral("1 piece in the collection:"));

    // The start values belong to the program run: a new day changes nothing until the next start.
    TodayGuard tomorrow(QDate::currentDate().addDays(1));
    // After the date moves on, a refresh still measures against the values of this run's start.
    main->refreshOverview();
    EXPECT_TRUE(today->isVisibleTo(main));
    EXPECT_EQ(text("lblToday"), QStringLiteral("+ 1 piece in the collection:"));
    // Taking the coin off again equals the start values, and the box hides without a tab change.
    main->counter().minusStandard(0, 0, 7, 1);
    EXPECT_FALSE(today->isVisibleTo(main)) << "back to the start values";
}

// The start hands the intro page the totals it has just counted, so that its first overview need not count
// again; a count made before the page shows must win over them.
TEST_F(ShippedMainWindow, TheStartsTotalsGiveWayToACountMadeBeforeTheIntroShows) {
    auto* intro = find<IntroPage>(QStringLiteral("fraIntro"));
    // Hidden first, so the totals are handed over and the count made while the page is not shown.
    intro->hide();
    // Totals counted before the extra coin, handed over as start-up would hand its own.
    Statistic asRead(session->data);
    asRead.calculateForAll();
    intro->setTotalsAsRead(asRead);
    // This count comes after the handed totals but before the page shows, so the page must show 1
    // piece, not the older totals.
    main->counter().plusStandard(0, 0, 7, 1);
    intro->show();
    EXPECT_EQ(text("lblOverviewIntro"), QStringLiteral("1 piece in the collection:"));

    intro->hide();
    // The same older totals again, with no count since the page last showed: the page keeps its 1
    // piece.
    intro->setTotalsAsRead(asRead);
    intro->show();
    EXPECT_EQ(text("lblOverviewIntro"), QStringLiteral("1 piece in the collection:"))
        << "nothing was due: the page kept what it showed";
    main->counter().minusStandard(0, 0, 7, 1);
}

// The shipped documents open where the catalogue names them, without an error box.
TEST_F(ShippedMainWindow, EveryContentDocumentOpens) {
    // Error boxes are recorded instead of shown, so each document can be checked for none.
    MessageBoxTestMode boxes;
    const int buttons = session->data.getNumberOfContentFiles(); // button 0 shows the program, the others a document
    // The program button plus at least three documents.
    ASSERT_GE(buttons, 4);
    auto* content = find<QTextEdit>(QStringLiteral("rtbContent"));
    for (int i = 1; i < buttons; ++i) {
        find<QAbstractButton>(QStringLiteral("cmdContent_%1").arg(i))->click();
        EXPECT_TRUE(messageBox::shownBoxes().isEmpty()) << "document " << i;
        EXPECT_TRUE(content->isVisibleTo(main)) << "document " << i;
        EXPECT_FALSE(content->toPlainText().trimmed().isEmpty()) << "document " << i;
    }
}

TEST_F(ShippedMainWindow, TheEuroTabShowsTheProgramsNameAndVersionOverTheMap) {
    const QString product = translate(QStringLiteral("PRODUCTNAME_TWK"));
    auto* version = find<QLabel>(QStringLiteral("lblIntroVersion"));
    // Once from a country tab and once from the reports tab, each after the notes button hid the
    // version: back on tab 1 the name, version and map must all show again.
    for (int before : {main->tabModel().countryTab(0), main->tabModel().reportsTab()}) {
        selectTab(before);
        find<QAbstractButton>(QStringLiteral("cmdGeneralNotes"))->click(); // hides the version
        selectTab(1);
        EXPECT_EQ(text("lblContent"), product) << "coming from tab " << before;
        EXPECT_TRUE(version->isVisibleTo(main));
        EXPECT_TRUE(version->text().startsWith(QStringLiteral("Version ")));
        EXPECT_TRUE(find<QLabel>(QStringLiteral("picMap"))->isVisibleTo(main));
    }
    setLanguage(0);
    main->changeLanguage();
    // After the switch to German the label must hold the German translation of the name.
    EXPECT_EQ(text("lblContent"), translate(QStringLiteral("PRODUCTNAME_TWK"))) << "a language change keeps the name";
}

TEST_F(ShippedMainWindow, TheMapKeepsItsRatioAndTheCreditShowsOverIt) {
    auto* map = find<QLabel>(QStringLiteral("picMap"));
    // The smallest window, a usual size and a very large one.
    for (const QSize size : {main->minimumSize(), QSize(1280, 800), QSize(2560, 1200)}) {
        main->resize(size);
        QCoreApplication::processEvents();
        ASSERT_GT(map->height(), 0);
        EXPECT_NEAR(double(map->width()) / map->height(), mainLayout::kMapRatio, 0.01) << size.width();
        EXPECT_FALSE(map->pixmap().isNull());
        // The pixmap is made at the label's contents size in device-independent pixels, so the
        // label neither stretches nor crops it.
        EXPECT_EQ(map->pixmap().deviceIndependentSize().toSize(), map->contentsRect().size());
    }
    auto* credit = find<QLabel>(QStringLiteral("lblMapCopyright"));
    EXPECT_FALSE(credit->isVisibleTo(main));
    QTest::mouseMove(map, map->rect().center());
    // A move event is also sent straight to the map, so the credit's showing does not rest on the
    // cursor move alone.
    QMouseEvent move(QEvent::MouseMove, QPointF(map->rect().center()), QPointF(map->mapToGlobal(map->rect().center())),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(map, &move);
    EXPECT_TRUE(credit->isVisibleTo(main));
    EXPECT_TRUE(map->rect().contains(credit->geometry()));
}

// Every text the translation table has in German but not in English.
QSet<QString> germanOnlyTexts() {
    QFile table(QStringLiteral(COINBROOK_SOURCE_DIR "/data/cbk_lang_1.dat"));
    EXPECT_TRUE(table.open(QIODevice::ReadOnly));
    QSet<QString> german;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // Only lines of the form "KEY <key> ..." hold texts; others are skipped.
        if (!line.startsWith("KEY "))
            continue;
        // The key is the first word after "KEY ": "KEY ABC rest" gives "ABC".
        const QString key = QString::fromUtf8(line.mid(4)).section(QLatin1Char(' '), 0, 0);
        const QString de = lookUpText(key, 0), en = lookUpText(key, 1);
        // Texts of three characters or fewer, and those the same in both languages, are left out,
        // since they would turn up in English text by chance.
        if (de.size() > 3 && de != en)
            german.insert(de);
    }
    return german;
}

// The texts a user sees in the window: labels, buttons, tab captions, line by line.
QStringList visibleTexts(QWidget* window) {
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window))
            texts += label->text().split(QLatin1Char('\n'));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window))
            texts += button->text();
    for (TabStrip* strip : window->findChildren<TabStrip*>())
        for (int t = 1; strip->isVisibleTo(window) && t <= strip->count(); ++t)
            texts += strip->caption(t);
    return texts;
}

TEST_F(ShippedMainWindow, TheTitleDoubleClickLeavesNoGermanText) {
    setLanguage(0);
    // German first: the double-click on the country page's title must then bring English.
    main->changeLanguage();
    selectTab(main->tabModel().countryTab(0));
    QTest::mouseDClick(find<QLabel>(QStringLiteral("lblEuroCoins")), Qt::LeftButton);
    ASSERT_EQ(language(), 1);
    const QSet<QString> german = germanOnlyTexts();
    // More than 100 texts, so the check rests on a filled table.
    ASSERT_GT(german.size(), 100);
    for (int t : {main->tabModel().countryTab(0), 1}) {
        selectTab(t);
        for (const QString& seen : visibleTexts(main))
            for (const QString& old : german)
                EXPECT_FALSE(seen.contains(old)) << "tab " << t << ": " << seen.toStdString();
    }
}

// Visible controls that stand side by side in one parent must not cover each other.
void expectNoOverlap(QWidget* parent, QWidget* window) {
    QList<QWidget*> shown;
    // Only direct children, visible within the window and not windows of their own, can cover each
    // other here.
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(window) && !child->isWindow())
            shown.append(child);
    // Each pair once, a before b: n controls give n(n - 1) / 2 checks.
    for (int a = 0; a < shown.size(); ++a)
        for (int b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
                << shown[a]->objectName().toStdString() << " and " << shown[b]->objectName().toStdString() << " in "
                << parent->objectName().toStdString();
}

// The details panel grows with the window: at a usual size its tabs show their whole captions and the copies
// table all its columns with their whole headers; at the designed size every tab is still in sight.
void expectDetailsInSight(QWidget* main, const QSize& size) {
    auto* panel = main->findChild<DetailsPanel*>(QStringLiteral("fraCoins2"));
    // The Qt tab bar inside the details tab strip, whose tab rects are checked.
    auto* bar = main->findChild<TabStrip*>(QStringLiteral("tbsCoinDetails"))->findChild<QTabBar*>();
    ASSERT_TRUE(bar->isVisible());
    for (int i = 0; i < bar->count(); ++i)
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << size.width() << ": tab " << i;
    // Below 1366 pixels wide only the tabs must be in sight; panel width and columns are checked
    // from there up.
    if (size.width() < 1366)
        return;
    EXPECT_GE(panel->width(), panel->wantedWidth()) << size.width();
    auto* copies = main->findChild<Grid*>(QStringLiteral("flxCopies"));
    double columns = 0;
    for (int column = 0; column < copies->columns(); ++column) {
        // Column widths are in twips; they are turned into pixels to compare with font metrics.
        columns += twipsToPixelsX(copies->columnWidth(column));
        // Row 0 holds the headers.
        EXPECT_GE(twipsToPixelsX(copies->columnWidth(column)), copies->fontMetrics().horizontalAdvance(copies->text(0, column)))
            << "header of column " << column;
    }
    QFont bold = copies->font();
    bold.setBold(true);
    // Row 1, column 0 is the label of the row of all copies, drawn bold, so it is measured with a
    // bold font.
    EXPECT_GE(twipsToPixelsX(copies->columnWidth(0)), QFontMetrics(bold).horizontalAdvance(copies->text(1, 0)))
        << "the bold label of the row of all copies";
    // All columns together must fit the viewport, with no horizontal scrolling.
    EXPECT_LE(columns, copies->viewport()->width()) << size.width();
}

TEST_F(ShippedMainWindow, AtTheDesignedAndLargerSizesNoControlsOverlapAndTheDetailsAreInSight) {
    main->counter().plusStandard(0, 0, 7, 1); // the box of today's changes shows too
    // Profi mode, announced to the window, shows more controls and so tests the layout harder.
    session->data.setProfessional(true);
    main->notifier().settingsChanged();
    for (const QSize size : {windowPlacement::kDesignedSize, QSize(1366, 768), QSize(3840, 2000)}) {
        main->resize(size);
        selectTab(1);
        expectNoOverlap(find<QWidget>(QStringLiteral("fraIntro")), main);
        selectTab(main->tabModel().countryTab(0));
        expectNoOverlap(find<QWidget>(QStringLiteral("fraCoins")), main);
        const int side = find<QLabel>(QStringLiteral("picCoin_0"))->width();
        // Pictures stay under kLargestPicture below 3000 pixels wide and reach it exactly above.
        EXPECT_TRUE(size.width() < 3000 ? side < mainLayout::kLargestPicture : side == mainLayout::kLargestPicture)
            << "pictures grow with the window up to their largest size: " << side;
        expectNoOverlap(find<QWidget>(QStringLiteral("fraCountryInner")), main);
        find<CountryCoins>(QStringLiteral("fraCoins"))->selectCoin(7);
        // Events are processed so the details panel fills for coin 7 before it is measured.
        QCoreApplication::processEvents();
        expectDetailsInSight(main, size);
        selectTab(main->tabModel().nominalTab(7));
        expectNoOverlap(find<QWidget>(QStringLiteral("fraCoinsAll")), main);
    }
    setLanguage(0); // German has the longest label of the row of all copies
    main->changeLanguage();
    selectTab(main->tabModel().countryTab(0));
    find<CountryCoins>(QStringLiteral("fraCoins"))->selectCoin(7);
    QCoreApplication::processEvents();
    expectDetailsInSight(main, main->size());
    // The minimum size must not exceed the designed size, or the window could not be made that
    // small.
    EXPECT_LE(main->minimumWidth(), windowPlacement::kDesignedSize.width()) << "the window can be made as small as designed";
    EXPECT_LE(main->minimumHeight(), windowPlacement::kDesignedSize.height());
}

} // namespace
