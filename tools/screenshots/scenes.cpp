/*
 * Draws the scenes of the user guide from a running main window. It first counts a small
 * collection through the coin counter, then switches tabs, triggers actions and opens dialogs,
 * writing each view to a PNG file in the folder. drawAll fixes the order: the counting comes first
 * so every picture shows the counts, then the Standard-mode scenes, the reports and the options
 * dialog. Profi mode comes last because it switches the mode on and leaves it on.
 */
#include "scenes.h"

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/tabstrip.h"
#include "ui/dialogs/frmnumbers.h"
#include "ui/dialogs/frmoptions.h"
#include "ui/main/changenotifier.h"
#include "ui/main/coincounter.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/main/tabmodel.h"
#include "ui/shell/session.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace guideScenes {
namespace {

// Lets the windows lay themselves out and paint, then writes `widget` as it shows on the screen.
void draw(QWidget* widget, const QString& folder, const char* name) {
    // Five rounds of event processing with 40 ms waits, about 200 ms in all, give layout and
    // painting time to finish before grab().
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(40);
    }
    widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

template <typename T> T* find(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

void selectOuterTab(frmMain& window, int tab) { find<TabStrip>(&window, "tbsOptions")->setSelectedTab(tab); }

// Tabs are numbered from 1 to count(). If several captions match, the last one stays selected.
void selectInnerTab(frmMain& window, const QString& caption) {
    auto* inner = find<TabStrip>(&window, "tbsCountryPage");
    for (int tab = 1; tab <= inner->count(); ++tab)
        if (inner->caption(tab) == caption)
            inner->setSelectedTab(tab);
}

// What a new collector has counted on an evening: Belgium's first series and some 2-euro coins of others.
void countASmallCollection(frmMain& window) {
    CoinCounter& counter = window.counter();
    // These are Belgium's counts for coins 0 to 7. The zero for coin 5 is skipped, so no plus of 0
    // is made.
    const int belgium[] = {3, 2, 2, 1, 1, 0, 2, 4};
    for (int coin = 0; coin < 8; ++coin)
        if (belgium[coin] > 0)
            counter.plusStandard(0, 0, coin, belgium[coin]);
    // Countries 1 to 5 each get country % 3 + 1 copies of coin 7, that is 2, 3, 1, 2 and 3.
    for (int country = 1; country < 6; ++country)
        counter.plusStandard(country, 0, 7, country % 3 + 1);
}

void drawStandardScenes(frmMain& window, const QString& folder) {
    const TabModel tabs = window.tabModel();
    // Outer tab 1 is drawn as the start picture.
    selectOuterTab(window, 1);
    draw(&window, folder, "start");
    selectOuterTab(window, tabs.countryTab(0));
    find<CountryCoins>(&window, "fraCoins")->selectCoin(7);
    draw(&window, folder, "count_standard");
    selectOuterTab(window, tabs.nominalTab(7));
    draw(&window, folder, "nominal_page");
    find<QAction>(&window, "actFind")->trigger();
    QTest::keyClicks(find<QLineEdit>(&window, "txtSearch"), QStringLiteral("2 euro 2012"));
    draw(&window, folder, "search");
    // Escape ends the search before the charts window opens. That window is drawn on its own and
    // closed again.
    QTest::keyClick(find<QLineEdit>(&window, "txtSearch"), Qt::Key_Escape);
    find<QAction>(&window, "actCharts")->trigger();
    draw(find<QWidget>(&window, "frmCharts"), folder, "charts");
    find<QWidget>(&window, "frmCharts")->close();
}

void drawReports(frmMain& window, const QString& folder) {
    selectOuterTab(window, window.tabModel().reportsTab());
    find<QComboBox>(&window, "cboReportType")->setCurrentIndex(0);
    find<QPushButton>(&window, "cmdOK")->click();
    draw(&window, folder, "reports_offer_list");
}

void drawProfiScenes(frmMain& window, Session& session, const QString& folder) {
    // Both signals are sent so the window switches itself to Profi mode before the copies editor
    // for coin 7 of country 0 is drawn.
    session.data.setProfessional(true);
    Q_EMIT window.notifier().programModeChanged();
    Q_EMIT window.notifier().settingsChanged();
    selectOuterTab(window, window.tabModel().countryTab(0));
    frmNumbers editor(session, window.counter(), &window);
    editor.initialise(0, 0, 7);
    editor.show();
    draw(&editor, folder, "copies_editor");
    editor.close();
    // The years tab is found by its translated caption, so the lookup works in whatever language
    // the guide is drawn in.
    selectInnerTab(window, translate(QStringLiteral("YEARS_LIST")));
    draw(&window, folder, "years_table");
}

} // namespace

void drawAll(frmMain& window, Session& session, const QString& folder) {
    countASmallCollection(window);
    drawStandardScenes(window, folder);
    drawReports(window, folder);
    // The options dialog gets an empty function and is drawn as a window of its own.
    frmOptions options(session, std::function<bool(const QString&)>());
    options.show();
    draw(&options, folder, "options");
    options.close();
    drawProfiScenes(window, session, folder);
}

} // namespace guideScenes
