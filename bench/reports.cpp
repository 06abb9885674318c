// Writes every report type in every style it offers, in Profi and in Standard mode, for the large catalogue and
// collection of bench_load (25 countries × 3 coin sets × 26 years × 5 mints, 600 additional coins), and prints
// the median time of each, file work included; then the reports page switching to the largest reports. Run it from a Release build: bench_reports [folder], where the
// folder holds what bench_load [folder] wrote; without one, bench_load is run into a temporary folder first.

#include "bench/reportspage.h"
#include "core/programpaths.h"
#include "files/quietload.h"
#include "model/data.h"
#include "reports/reportframe.h"
#include "stats/statistic.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

namespace {

// Every figure is the median of seven runs; with seven sorted times the median is the fourth, at
// index 3.
constexpr int kRuns = 7;

// Returns at once when the folder already holds the collection file bench_load writes. Otherwise
// it runs bench_load from this executable's directory with the folder as its argument and waits up
// to 600000 ms (ten minutes). It succeeds only when the process finished in that time with status
// 0.
bool prepare(const QString& folder) {
    if (QFile::exists(folder + QStringLiteral("/collections/cbk_user.dat")))
        return true;
    QProcess load;
    load.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_load"), {folder});
    return load.waitForFinished(600000) && load.exitCode() == 0;
}

void loadCollection(Data& data, const QString& folder) {
    QuietLoad quiet;
    for (const char* name : {"cbk_lang_0.dat", "cbk_lang_1.dat"}) {
        const QString target = folder + QStringLiteral("/program/data/") + QLatin1String(name);
        // QFile::copy does not overwrite an existing file, so the old copy is removed first; the
        // copies then come from the translations folder fixed at build time.
        QFile::remove(target);
        QFile::copy(QStringLiteral(COINBROOK_BENCH_TRANSLATIONS "/") + QLatin1String(name), target);
    }
    setProgramFolder(folder + QStringLiteral("/program"));
    openCollection(data, folder + QStringLiteral("/collections/cbk_user.dat"), quiet);
    data.setDataPath(folder + QStringLiteral("/collections"));
    data.setReportsDisplayDate(true);
    data.setReportsDisplayContact(true);
    data.setReportsContactText(QStringLiteral("Bench"));
    data.setReportsDisplayNumber(true);
    // Member function pointers let the four statistic-list setters be switched on in one loop, so
    // that the statistic report carries all its tables.
    for (auto setList : {&Data::setReportsDisplayCollectionList, &Data::setReportsDisplayCountryList,
                         &Data::setReportsDisplayCoinsList, &Data::setReportsDisplayYearsList})
        (data.*setList)(true);
}

// Calls the step kRuns times, each timed in nanoseconds and converted to milliseconds. It then
// sorts the times and returns the middle one, so one slow run, such as a late disk flush, does not
// move the figure.
template <typename Step> double medianMilliseconds(Step step) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The temporary folder is created in any case but is used only when no folder is given; it is
    // removed when main returns.
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QTextStream out(stdout);
    if (!prepare(folder)) {
        out << "bench_reports: bench_load could not write the collection into " << folder << "\n";
        return 1;
    }
    Data data;
    loadCollection(data, folder);
    Statistic statistic(data);
    static const char* const types[] = {"offer list", "search list", "search and offer", "statistic (4 lists)", "complete offer"};
    static const char* const styles[] = {"text", "HTML", "extended HTML", "BBCode", "plain text"};
    out << "median of " << kRuns << " runs, in ms (target: each report < 30, the statistic report < 60)\n"
        << "  the lines alone, then with the file written (flushed to the disk) and read back\n";
    for (bool profi : {true, false}) {
        data.setProfessional(profi);
        out << (profi ? "Profi mode\n" : "Standard mode\n");
        // Every type up to CompleteOfferList and every style from StyleText to StylePlainText;
        // pairs that styleOffered refuses are skipped, not timed.
        for (int t = 0; t <= int(ReportType::CompleteOfferList); ++t)
            for (int style = StyleText; style <= StylePlainText; ++style) {
                if (!styleOffered(ReportType(t), style))
                    continue;
                // The type is chosen in the data first, because reportParametersOf reads its
                // parameters from there; only the style is then overridden in the copy.
                chooseReportType(data, ReportType(t));
                ReportParameters parameters = reportParametersOf(data);
                parameters.style = style;
                qsizetype lines = 0;
                // The first figure times buildReport alone and keeps its line count; the second
                // times refreshReport, which, as the header says, also writes, flushes and reads
                // back the file.
                const double built = medianMilliseconds([&] { lines = buildReport(data, statistic, parameters).size(); });
                const double written = medianMilliseconds([&] { refreshReport(data, statistic, parameters); });
                out << "  " << QString::fromLatin1(types[t]).leftJustified(20) << QString::fromLatin1(styles[style]).leftJustified(15)
                    << QString::number(built, 'f', 2).rightJustified(8) << QString::number(written, 'f', 2).rightJustified(9)
                    << "   " << lines << " lines\n";
            }
    }
    // Runs after both modes; timeReportsPage sets Profi mode again itself.
    timeReportsPage(data, out);
    return 0;
}
