/*
 * Runs a benchmark step repeatedly and reports its wall time and the calling thread's processor
 * time: the median of each and the worst wall time. Events are processed after each step, inside
 * the timed span, so the work the step queues counts toward it. It also sets up what the
 * benchmarks share: the offscreen platform, the shipped collection counted throughout, and the
 * shown main window.
 */
#include "benchsupport.h"

#include "core/programpaths.h"
#include "files/quietload.h"
#include "model/data.h"
#include "ui/main/frmmain.h"
#include "ui/shell/session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// Seconds times 1000 plus nanoseconds over a million; 2 s and 500000 ns give 2000.5 ms.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Sorts the caller's vector in place; for 25 runs it returns index 12, and for an even count the
// upper of the two middle values.
double median(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One decimal, padded to six characters, so 3.14159 prints as "   3.1".
QString milliseconds(double value) { return QString::number(value, 'f', 1).rightJustified(6); }

} // namespace

Figures time(const std::function<void(int)>& step, int runs, const std::function<void(int)>& prepare) {
    std::vector<double> times, cpu;
    for (int run = 0; run < runs; ++run) {
        if (prepare) {
            prepare(run);
            // Flushes what prepare queued, so that work does not land in the timed step.
            QCoreApplication::processEvents();
        }
        QElapsedTimer timer;
        const double cpuStart = threadMilliseconds();
        timer.start();
        step(run);
        QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(threadMilliseconds() - cpuStart);
    }
    const double worst = *std::max_element(times.begin(), times.end());
    return {median(times), worst, median(cpu)};
}

void print(QTextStream& out, const char* what, const Figures& figures, int target) {
    const QString name = QString::fromLatin1(what).leftJustified(32);
    out << name << " median " << milliseconds(figures.median) << " ms   (target < " << target << ")\n";
    out << name << " worst  " << milliseconds(figures.worst) << " ms   (no target)\n";
}

void printCpu(QTextStream& out, const char* what, const Figures& figures, int target) {
    out << QString::fromLatin1(what).leftJustified(32) << " cpu    " << milliseconds(figures.cpuMedian)
        << " ms   (target < " << target << ")\n";
}

void useOffscreenUnlessChosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void openCountedCollection(Session& session, const QString& programFolder) {
    setProgramFolder(programFolder);
    session.setSharedColours();
    QuietLoad quiet;
    openCollection(session.data, QString(), quiet);
    countEverything(session.data);
}

void showMainWindow(frmMain& window) {
    window.buildOuterTabs();
    window.resize(1280, 900);
    window.show();
}
