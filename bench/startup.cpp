// Starts the program as a user does (chooser off, one Profi collection in which every variant is counted, the
// shipped catalogue) and measures from the process start to the main window's first paint; in the same run a
// bare Qt program that shows one empty window of the same size. Prints both medians, their ratio and the
// program's peak memory, offscreen and, when DISPLAY is set, on that display too.
// Run it from a Release build: bench_startup [runs]; bench_startup --prepare DIR writes the home it uses.

#include "fullcollection.h"
#include "core/programpaths.h"
#include "files/datafiles.h"
#include "files/quietload.h"
#include "model/data.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kDefaultRuns = 12;
constexpr double kRatioTarget = 2.5;
constexpr double kMemoryTarget = 150.0;

// The bare program: one empty window; its first paint is reported like the program's.
int bareWindow(int argc, char** argv, int width, int height) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(width, height);
    struct FirstPaint : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                std::printf("painted\n");
                std::fflush(stdout);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
            return false;
        }
    } filter;
    window.installEventFilter(&filter);
    window.show();
    return QApplication::exec();
}

// A home with the settings file (chooser off) and one full Profi collection in the default data folder.
void prepareHome(const QString& home) {
    const QString config = home + QStringLiteral("/config/Coinbrook/Coinbrook");
    const QString dataFolder = home + QStringLiteral("/data/Coinbrook/Coinbrook");
    QDir().mkpath(config);
    QDir().mkpath(dataFolder);
    QFile settings(config + QStringLiteral("/cbk_system.dat"));
    settings.open(QIODevice::WriteOnly);
    settings.write((QStringLiteral("SUD 0\r\nDPA ") + dataFolder + QStringLiteral("\r\n")).toUtf8());
    settings.close();
    Data data;
    QuietLoad quiet;
    openCollection(data, QString(), quiet);
    countEverything(data);
    data.setProfessional(true);
    data.setUserName(QStringLiteral("Bench"));
    data.setTrackChanges(true);
    saveUserData(data, dataFolder + QStringLiteral("/cbk_user.dat"), quiet);
}

struct Run {
    double milliseconds = -1;
    long peakKilobytes = 0;
    QString line;
};

// Spawns the command with its output on a pipe and times it to its first line.
Run timeToFirstLine(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    Run run;
    char buffer[256];
    const ssize_t got = spawned == 0 ? read(pipeEnds[0], buffer, sizeof buffer - 1) : -1;
    if (got > 0) {
        run.milliseconds = timer.nsecsElapsed() / 1e6;
        run.line = QString::fromLatin1(buffer, int(got)).trimmed();
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (spawned == 0)
        wait4(child, &status, 0, &usage);
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

std::vector<std::string> environmentWith(const QString& home, const QString& platform) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("HOME=") && !entry.startsWith("XDG_") && !entry.startsWith("QT_QPA_PLATFORM="))
            environment.push_back(entry.toStdString());
    }
    environment.push_back("HOME=" + home.toStdString());
    environment.push_back("XDG_CONFIG_HOME=" + (home + QStringLiteral("/config")).toStdString());
    environment.push_back("XDG_DATA_HOME=" + (home + QStringLiteral("/data")).toStdString());
    environment.push_back("QT_QPA_PLATFORM=" + platform.toStdString());
    return environment;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void measure(QTextStream& out, const QString& self, const QString& home, const QString& platform, int runs) {
    const std::vector<std::string> environment = environmentWith(home, platform);
    std::vector<double> program, bare;
    long peak = 0;
    QString size = QStringLiteral("1000x720");
    for (int r = 0; r < runs; ++r) {
        const Run run = timeToFirstLine({COINBROOK_BENCH_EXECUTABLE, "--exit-after-first-paint"}, environment);
        if (run.milliseconds < 0) {
            out << platform << ": the program did not paint its window\n";
            return;
        }
        program.push_back(run.milliseconds);
        peak = std::max(peak, run.peakKilobytes);
        size = run.line.section(QLatin1Char(' '), 1, 1);
        const Run plain = timeToFirstLine({self.toStdString(), "--bare", size.toStdString()}, environment);
        bare.push_back(plain.milliseconds);
    }
    const double p = median(program), b = median(bare);
    out << platform << ", " << runs << " runs, window " << size << ":\n";
    out << "  program to first paint median  " << QString::number(p, 'f', 1) << " ms   (no target)\n";
    out << "  bare window first paint median " << QString::number(b, 'f', 1) << " ms   (no target)\n";
    out << "  ratio                          " << QString::number(p / b, 'f', 2) << "   (target <= " << kRatioTarget << ")\n";
    out << "  program peak memory            " << QString::number(peak / 1024.0, 'f', 1) << " MB   (target <= "
        << kMemoryTarget << ")\n";
    out.flush();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--bare") {
        const QList<QByteArray> size = QByteArray(argv[2]).split('x');
        return bareWindow(argc, argv, size.value(0).toInt(), size.value(1).toInt());
    }
    QCoreApplication app(argc, argv);
    setProgramFolder(QStringLiteral(COINBROOK_BENCH_PROGRAM));
    // --prepare DIR: only writes the home (config/ and data/ for XDG_CONFIG_HOME and XDG_DATA_HOME), to look at.
    if (argc == 3 && QByteArray(argv[1]) == "--prepare") {
        prepareHome(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : kDefaultRuns;
    QTemporaryDir home;
    prepareHome(home.path());
    QTextStream out(stdout);
    const QString self = QCoreApplication::applicationFilePath();
    measure(out, self, home.path(), QStringLiteral("offscreen"), runs);
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        measure(out, self, home.path(), QStringLiteral("xcb"), runs);
    return 0;
}
