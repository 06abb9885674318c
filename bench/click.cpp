// Drives the main window offscreen on the shipped catalogue with a long-time collector's collection (every
// variant of every coin counted once) and prints median and worst of each action:
//   a plus click on a country page's coin, until count, picture, tab icons and model follow (Standard mode,
//   which sums every variant, and Profi mode through the copies editor's plus sign);
//   switching to another country tab and to another nominal tab, until the page is filled;
//   opening the copies editor for a 2-euro coin with all its years and mints;
//   the recovery file's write after a change (what its timer does a moment after the last change), with one coin
//   changed since the save and with every count changed since the save.
// Run it from a Release build: bench_click.

#include "benchsupport.h"
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/tabstrip.h"
#include "ui/dialogs/frmnumbers.h"
#include "ui/main/coincounter.h"
#include "ui/main/collectionrecovery.h"
#include "ui/main/frmmain.h"
#include "ui/shell/session.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

constexpr int kRuns = 25;

QPushButton* button(frmMain& window, const QString& name) { return window.findChild<QPushButton*>(name); }

// The recovery file of a collection in a scratch folder, written after a change made outside the time.
void timeRecovery(QTextStream& out, frmMain& window, Data& data) {
    QTemporaryDir folder;
    CollectionRecovery& recovery = window.recovery();
    recovery.begin(folder.filePath(QStringLiteral("cbk_user.dat")));
    print(out, "recovery write after a change", time([&](int) { recovery.writeNow(); }, 25, [&](int run) {
              window.counter().plusStandard(0, 0, run % 8, 1);
          }), 50);
    countEverything(data, 2); // as a whole evening of counting since the last save leaves it
    print(out, "recovery write, every count new", time([&](int) { recovery.writeNow(); }), 50);
    QFile file(recoveryPath(recovery.path()));
    out << QStringLiteral("recovery file, every count new").leftJustified(32) << " size   " << file.size() / 1024 << " KB\n";
    recovery.discard();
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenUnlessChosen();
    QApplication app(argc, argv);
    Session session;
    openCountedCollection(session, QStringLiteral(COINBROOK_BENCH_PROGRAM));
    Data& data = session.data;
    data.setMissingCoinMode(4);
    data.setTabIconMode(3);
    data.setInnerTabIconMode(3);
    frmMain window(session);
    showMainWindow(window);
    auto* tabs = window.findChild<TabStrip*>(QStringLiteral("tbsOptions"));
    const TabModel model = window.tabModel();
    QTextStream out(stdout);
    out << kRuns << " runs each, " << model.visibleCountries() << " countries, every variant counted\n";

    tabs->setSelectedTab(model.countryTab(0));
    QPushButton* plus = button(window, QStringLiteral("cmdCoinPlus_7"));
    QPushButton* minus = button(window, QStringLiteral("cmdCoinMinus_7"));
    print(out, "plus click, Standard", time([&](int run) { QTest::mouseClick(run % 2 ? minus : plus, Qt::LeftButton); }), 16);

    data.setProfessional(true);
    tabs->setSelectedTab(model.countryTab(1));
    frmNumbers editor(session, window.counter(), &window);
    editor.initialise(1, 0, 7);
    editor.show();
    auto* grid = editor.findChild<Grid*>(QStringLiteral("flxNumbers"));
    QCoreApplication::processEvents();
    int row = grid->topRow();
    while (row < grid->rows() - 1 && grid->text(row, 0).trimmed().isEmpty())
        ++row;
    const QPoint sign = grid->cellRect(row, 5).center() - QPoint(grid->frameWidth(), grid->frameWidth());
    print(out, "plus click, Profi copies editor", time([&](int) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, sign); }), 16);
    editor.close();

    print(out, "country tab switch", time([&](int run) { tabs->setSelectedTab(model.countryTab(run % model.visibleCountries())); }), 50);
    print(out, "nominal tab switch", time([&](int run) { tabs->setSelectedTab(model.nominalTab(run % 8)); }), 50);
    print(out, "open copies editor (2 euro)", time([&](int run) {
              frmNumbers opened(session, window.counter(), &window);
              opened.initialise(run % model.visibleCountries(), 0, 7);
              opened.show();
              QCoreApplication::processEvents();
          }), 50);
    timeRecovery(out, window, data);
    return 0;
}
