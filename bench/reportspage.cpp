#include "bench/reportspage.h"

#include "model/data.h"
#include "reports/reporttypes.h"
#include "ui/main/changenotifier.h"
#include "ui/main/pages/reportspage.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextStream>
#include <algorithm>

namespace {

constexpr int kRuns = 7;

struct Switch {
    const char* name;
    ReportType type;
    int style;
    // The first screen, and the longest the page may not answer while the rest fills.
    int firstScreenTarget;
    int wholeTarget;
};

struct Times {
    double firstScreen;
    double whole;
    double longestPause;
};

// Chooses the type and the style, refreshes and paints the page: what the user sees first.
void choose(ReportsPage& page, ReportType type, int style) {
    page.findChild<QComboBox*>(QStringLiteral("cboReportType"))->setCurrentIndex(int(type));
    page.findChild<QComboBox*>(QStringLiteral("cboReportStyle"))->setCurrentIndex(style);
    page.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    page.repaint();
}

// Runs the event loop until an HTML report is wholly in the view, and paints the page; returns the longest time
// one turn of the event loop took meanwhile, the longest the page could not answer the user.
double finish(ReportsPage& page) {
    double longest = 0;
    do {
        QElapsedTimer turn;
        turn.start();
        QApplication::processEvents();
        longest = std::max(longest, turn.nsecsElapsed() / 1e6);
    } while (page.reportFilling());
    page.repaint();
    return longest;
}

// From the page showing another report: the time until the first screen of the new one is painted, and until
// the whole report is in the view.
Times switchMilliseconds(ReportsPage& page, const Switch& to, const Switch& from) {
    choose(page, from.type, from.style);
    finish(page);
    QElapsedTimer timer;
    timer.start();
    choose(page, to.type, to.style);
    const double firstScreen = timer.nsecsElapsed() / 1e6;
    const double longestPause = finish(page);
    return {firstScreen, timer.nsecsElapsed() / 1e6, longestPause};
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void printLine(QTextStream& out, const char* what, const char* name, double milliseconds, int target) {
    out << "  " << QString::fromLatin1(what).leftJustified(14) << QString::fromLatin1(name).leftJustified(32)
        << " median " << QString::number(milliseconds, 'f', 1).rightJustified(7) << " ms   (target < " << target
        << ")\n";
}

} // namespace

void timeReportsPage(Data& data, QTextStream& out) {
    data.setProfessional(true);
    ChangeNotifier notifier;
    ReportsPage page(data, notifier);
    page.setUp();
    page.resize(1280, 800);
    page.show();
    const Switch offer{"offer text", ReportType::OfferList, StyleText, 50, 50};
    const Switch switches[] = {
        {"search and offer, HTML", ReportType::SearchAndOfferList, StyleHtml, 150, 1500},
        {"search and offer, extended HTML", ReportType::SearchAndOfferList, StyleHtmlExtended, 150, 1500},
        {"search and offer, text", ReportType::SearchAndOfferList, StyleText, 50, 50},
        {"search and offer, plain text", ReportType::SearchAndOfferList, StylePlainText, 50, 50}};
    out << "reports page, Profi mode: choose type and style, refresh; first screen painted, and whole report in the "
           "view (median of "
        << kRuns << " runs)\n";
    for (const Switch& to : switches) {
        std::vector<double> first;
        std::vector<double> whole;
        std::vector<double> pauses;
        for (int run = 0; run < kRuns; ++run) {
            const Times times = switchMilliseconds(page, to, offer);
            first.push_back(times.firstScreen);
            whole.push_back(times.whole);
            pauses.push_back(times.longestPause);
        }
        printLine(out, "first screen", to.name, median(first), to.firstScreenTarget);
        printLine(out, "whole report", to.name, median(whole), to.wholeTarget);
        printLine(out, "longest pause", to.name, median(pauses), to.firstScreenTarget);
        out.flush();
    }
}
