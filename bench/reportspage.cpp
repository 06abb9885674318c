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
    int target;
};

// From the page showing another report: choose the type and the style, refresh, and paint the page.
double switchMilliseconds(ReportsPage& page, const Switch& to, const Switch& from) {
    const auto choose = [&page](ReportType type, int style) {
        page.findChild<QComboBox*>(QStringLiteral("cboReportType"))->setCurrentIndex(int(type));
        page.findChild<QComboBox*>(QStringLiteral("cboReportStyle"))->setCurrentIndex(style);
        page.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        page.repaint();
        QApplication::processEvents();
    };
    choose(from.type, from.style);
    QElapsedTimer timer;
    timer.start();
    choose(to.type, to.style);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

void timeReportsPage(Data& data, QTextStream& out) {
    data.setProfessional(true);
    ChangeNotifier notifier;
    ReportsPage page(data, notifier);
    page.setUp();
    page.resize(1280, 800);
    page.show();
    const Switch offer{"offer text", ReportType::OfferList, StyleText, 50};
    const Switch switches[] = {{"search and offer, HTML", ReportType::SearchAndOfferList, StyleHtml, 150},
                               {"search and offer, extended HTML", ReportType::SearchAndOfferList, StyleHtmlExtended, 150},
                               {"search and offer, text", ReportType::SearchAndOfferList, StyleText, 50},
                               {"search and offer, plain text", ReportType::SearchAndOfferList, StylePlainText, 50}};
    out << "reports page, Profi mode: choose type and style, refresh, report shown (median of " << kRuns << " runs)\n";
    for (const Switch& to : switches) {
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run)
            times.push_back(switchMilliseconds(page, to, offer));
        std::sort(times.begin(), times.end());
        out << "  page switch to " << QString::fromLatin1(to.name).leftJustified(32) << " median "
            << QString::number(times[times.size() / 2], 'f', 1).rightJustified(7) << " ms   (target < " << to.target << ")\n";
        out.flush();
    }
}
