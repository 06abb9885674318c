// Drives the main window offscreen in Profi mode on the shipped catalogue with every variant counted once, on
// the country with the most years and mints, and prints median and worst of each action:
//   selecting a coin until the details panel shows its copies table and pictures;
//   a count typed into the years table until every view that shows it (table, coin cells, details, icons)
//   follows;
//   filling the years table.
// Run it from a Release build: bench_details.

#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/main/pages/yearstable.h"
#include "ui/shell/session.h"
#include "benchsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>

namespace {

constexpr int kRuns = 25;

// The shown country whose first coin set has the most years times mints.
int largestCountry(Data& data) {
    int best = 0;
    int most = -1;
    for (int d = 0; d < data.getNumberOfVisibleCountries(); ++d) {
        const coinset& set = data.countryCoinSet(d)->coinset(0);
        if (set.numberOfYears() * set.numberOfStampPlaces() > most) {
            most = set.numberOfYears() * set.numberOfStampPlaces();
            best = d;
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenUnlessChosen();
    QApplication app(argc, argv);
    Session session;
    openCountedCollection(session, QStringLiteral(COINBROOK_BENCH_PROGRAM));
    Data& data = session.data;
    data.setProfessional(true);
    data.setTabIconMode(3);
    data.setInnerTabIconMode(3);
    data.setTrackChanges(true);
    frmMain window(session);
    showMainWindow(window);
    window.notifier().settingsChanged();
    auto* tabs = window.findChild<TabStrip*>(QStringLiteral("tbsOptions"));
    const TabModel model = window.tabModel();
    const int d = largestCountry(data);
    const coinset& set = data.countryCoinSet(d)->coinset(0);
    QTextStream out(stdout);
    out << kRuns << " runs each, " << data.countryCoinSet(d)->name(1) << ": " << set.numberOfYears() << " years x "
        << set.numberOfStampPlaces() << " mints, every variant counted\n";

    tabs->setSelectedTab(model.countryTab(d));
    auto* inner = window.findChild<TabStrip*>(QStringLiteral("tbsCountryPage"));
    inner->setSelectedTab(1);
    auto* coins = window.findChild<CountryCoins*>(QStringLiteral("fraCoins"));
    print(out, "select a coin, details shown", time([&](int run) { coins->selectCoin(run % 2 ? 6 : 7); }), 30);

    inner->setSelectedTab(inner->count());
    auto* table = window.findChild<YearsTable*>(QStringLiteral("fraYears"));
    auto* grid = window.findChild<Grid*>(QStringLiteral("flxYears"));
    auto* edit = grid->findChild<QLineEdit*>(QStringLiteral("txtEdit"));
    int row = 1;
    while (row < table->yearsRowInfo().size() - 1 && table->yearsRowInfo()[row].y < 1)
        ++row;
    print(out, "years table edit, views follow", time([&](int run) {
              grid->setCurrentCell(row, 11);
              QTest::keyClick(grid, run % 2 ? '2' : '3');
              QTest::keyClick(edit, Qt::Key_Return);
          }), 16);
    print(out, "years table filled", time([&](int) { table->initialiseYearsTable(); }), 50);
    return 0;
}
