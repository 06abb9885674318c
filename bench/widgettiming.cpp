/*
 * Shared helpers for the widget benchmarks. timeSteps runs a step repeatedly, lets the event loop
 * handle what the step posted, and returns the median and the worst time. printFigures prints them
 * as two lines. countEverything and openCountedCollection build the benchmark collection from the
 * shipped catalogue.
 */
#include "widgettiming.h"

#include "core/programpaths.h"
#include "files/quietload.h"
#include "model/data.h"
#include "ui/shell/session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

// runs must be at least one, because the sorted times are indexed: with the default 25 runs the
// median is at index 12 and the worst is the last.
Figures timeSteps(const std::function<void(int)>& step, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        step(run);
        QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

void printFigures(QTextStream& out, const char* what, const Figures& figures, int target, int width) {
    const QString name = QString::fromLatin1(what).leftJustified(width);
    out << name << " median " << QString::number(figures.median, 'f', 1).rightJustified(6) << " ms   (target < " << target
        << ")\n";
    out << name << " worst  " << QString::number(figures.worst, 'f', 1).rightJustified(6) << " ms   (no target)\n";
}

void countEverything(Data& data) {
    for (int i = 0; i < data.getNumberOfCountries(); ++i) {
        countryCoinSet* country = data.existingCountry(i);
        for (int k = 0; country && k < country->getNumberOfCoinSets(); ++k)
            for (int c = 0; c < country->coinset(k).coinSlots(); ++c) {
                coin* theCoin = country->coinset(k).existingCoin(c);
                // The loops run up to and including the counts. The year-0, mint-0 cell is set to
                // one even where exists does not report it.
                for (int y = 0; theCoin && y <= theCoin->numberOfYears(); ++y)
                    for (int s = 0; s <= theCoin->numberOfStampPlaces(); ++s)
                        if ((y == 0 && s == 0) || theCoin->exists(y, s))
                            theCoin->setNumbers(y, s, 1);
            }
    }
}

void openCountedCollection(Session& session, const QString& programFolder) {
    setProgramFolder(programFolder);
    session.setSharedColours();
    QuietLoad quiet;
    // An empty path opens a new collection on the catalogue.
    openCollection(session.data, QString(), quiet);
    countEverything(session.data);
}
