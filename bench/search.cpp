// Drives the search field of the main window offscreen on the shipped catalogue with a long-time collector's
// collection (every variant counted once, Profi mode, so that every variant is a hit of its own) and prints:
//   a typed letter until the result list shows its first hits, in each of the six shipped languages (after a
//   language change the words are read again when Ctrl+F puts the focus in the field: timed apart);
//   the core search alone for a letter;
//   filling the charts window from the statistics.
// Each figure is wall time; the main ones also as the thread's processor time, which holds on a busy machine.
// Run it from a Release build: bench_search.

#include "benchsupport.h"
#include "core/language.h"
#include "model/data.h"
#include "stats/coinsearch.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/chartspage.h"
#include "ui/shell/session.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

namespace {

const qint16 kShippedLanguages[] = {0, 1, 2, 4, 5, 6};
const char kLetters[] = "aeinorstlucdmbgkpvwz";

void useLanguage(frmMain& window, qint16 l) {
    setLanguage(l);
    setSecondLanguage(l == 1 ? 0 : 1);
    window.changeLanguage();
}

} // namespace

int main(int argc, char** argv) {
    QTextStream out(stdout);
    useOffscreenUnlessChosen();
    QApplication app(argc, argv);
    Session session;
    openCountedCollection(session, QStringLiteral(COINBROOK_BENCH_PROGRAM));
    Data& data = session.data;
    data.setProfessional(true);
    frmMain window(session);
    showMainWindow(window);
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lstSearchResults"));
    const int letters = int(sizeof kLetters) - 1;
    out << "6 languages x " << letters << " letters, " << window.tabModel().visibleCountries()
        << " countries, Profi mode, every variant counted\n";

    QApplication::setActiveWindow(&window);
    auto* find = window.findChild<QAction*>(QStringLiteral("actFind"));
    const auto elapsed = [](const std::function<void()>& step) {
        QElapsedTimer timer;
        timer.start();
        step();
        QCoreApplication::processEvents();
        return timer.nsecsElapsed() / 1e6;
    };
    double slowestFind = 0, slowestFirst = 0;
    for (const qint16 l : kShippedLanguages) {
        useLanguage(window, l);
        field->clear();
        window.setFocus();
        QCoreApplication::processEvents();
        slowestFind = std::max(slowestFind, elapsed([&] { find->trigger(); }));
        slowestFirst = std::max(slowestFirst, elapsed([&] { QTest::keyClick(field, 'a'); }));
        const Figures typed = time([&](int run) { QTest::keyClick(field, kLetters[run % letters]); }, letters,
                                   [&](int) { field->clear(); });
        const QByteArray what = "typed letter, language " + QByteArray::number(l);
        print(out, what.constData(), typed, 10);
        printCpu(out, what.constData(), typed, 10);
    }
    out << "results listed for the last letter: " << list->topLevelItemCount() << "\n";
    out << "Ctrl+F after a language change (words read again), slowest " << QString::number(slowestFind, 'f', 1)
        << " ms   (no target)\n";
    out << "first letter after it, slowest " << QString::number(slowestFirst, 'f', 1) << " ms   (target < 10)\n";

    CoinSearch search(data);
    search.rebuild();
    print(out, "core search for a letter", time([&](int run) { search.find(QString(QLatin1Char(kLetters[run % letters])), SearchFilter::All, 100); }), 10);

    ChartsPage charts(data, window.notifier());
    charts.resize(1000, 700);
    charts.show();
    QCoreApplication::processEvents();
    const Figures filled = time([&](int) { charts.fill(); });
    print(out, "charts filled, Profi", filled, 100);
    printCpu(out, "charts filled, Profi", filled, 100);
    return 0;
}
