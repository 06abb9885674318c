#include "core/heap.h"
#include "core/programpaths.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/help.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"
#include "ui/shell/startup.h"
#include "ui/main/frmmain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <optional>

namespace {

// --help and --version are answered on standard output before any window (or display) is needed; the status to
// end with when one of them was asked. Other arguments are left to QApplication (-platform, -style, ...).
std::optional<int> answerCommandLine(int& argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("coinbrook"));
    QCoreApplication::setApplicationVersion(programVersion());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Coinbrook: the catalogue of euro coins and your collections."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(QCoreApplication::arguments());
    const bool asked = parser.isSet(help) || parser.isSet(version);
    if (asked)
        std::fputs(qPrintable((parser.isSet(help) ? parser.helpText()
                                                  : QStringLiteral("coinbrook %1\n").arg(programVersion()))),
                   stdout);
    return asked ? std::optional<int>(0) : std::nullopt;
}

// Without the catalogue nothing can start: one box (and one line for a terminal) naming where it was looked for.
bool catalogueFound() {
    const QString executable = QCoreApplication::applicationDirPath();
    if (!locateProgramFolder(executable).isEmpty())
        return true;
    const QString message = missingCatalogueMessage(executable);
    std::fputs(qPrintable(QStringLiteral("coinbrook: %1\n").arg(message)), stderr);
    messageBox::show(QStringLiteral("Coinbrook"), message);
    return false;
}

// For bench_startup: with --exit-after-first-paint the main window's first paint is reported on standard output
// ("painted WIDTHxHEIGHT") and the program ends without saving anything.
class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            const auto* window = static_cast<QWidget*>(watched);
            std::printf("painted %dx%d\n", window->width(), window->height());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[]) {
    prepareHeapForStart();
    if (const auto status = answerCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coinbrook"));
    QApplication::setOrganizationName(QStringLiteral("Coinbrook"));
    if (!catalogueFound())
        return 1;
    installHelpKey(app);
    // What the start-up and the windows do not catch themselves ends the program with the error box, never
    // with an abort; nothing is saved.
    try {
        Session session;
        StartUp startUp(session);
        if (!startUp.begin())
            return 1;
        // The window is shown at the end of begin(); it paints once the event loop runs.
        FirstPaintExit firstPaint;
        if (QCoreApplication::arguments().contains(QStringLiteral("--exit-after-first-paint")) && startUp.mainWindow())
            startUp.mainWindow()->installEventFilter(&firstPaint);
        return QApplication::exec();
    } catch (const std::exception& error) {
        showUnexpectedError(QStringLiteral("ERROR_EXIT"), QStringLiteral("Coinbrook"), error);
        return 1;
    }
}
