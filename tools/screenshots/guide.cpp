// Draws the pictures of the user guide: guide_screenshots <language number> <folder>.
// The program starts as on a collector's first day (its own settings file and an empty data folder), goes
// through its real start-up with the first-start window answered, and counts a small collection with the
// program's own operations; then each window or task is drawn into a PNG file. Run it through
// scripts/guide-screenshots.

#include "core/language.h"
#include "core/programpaths.h"
#include "model/data.h"
#include "scenes.h"
#include "ui/main/changenotifier.h"
#include "ui/main/frmmain.h"
#include "ui/shell/dialogrunner.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"
#include "ui/shell/startup.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// A settings file that names the data folder, so that no window asks for it.
QString prepareSettings(const QTemporaryDir& dir) {
    const QString data = dir.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    const QString settings = dir.filePath(QStringLiteral("cbk_system.dat"));
    QFile file(settings);
    if (file.open(QIODevice::WriteOnly))
        file.write((QStringLiteral("SUD 0\r\nDPA ") + data + QStringLiteral("\r\n")).toUtf8());
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: guide_screenshots <language number> <folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    setProgramFolder(QStringLiteral(COINBROOK_GUIDE_PROGRAM));
    QTemporaryDir dir;
    Session session;
    session.systemSettingsPath = prepareSettings(dir);
    // The first-start window takes its defaults; no message box waits for an answer.
    dialogRunner::setTestMode(true);
    dialogRunner::queueResult(QDialog::Accepted);
    messageBox::setTestMode(true);
    StartUp startUp(session);
    if (!startUp.begin() || !startUp.mainWindow()) {
        QTextStream(stderr) << "the program did not start\n";
        return 1;
    }
    frmMain& window = *startUp.mainWindow();
    session.data.setUserName(QStringLiteral("Anna"));
    session.data.setProfessional(false);
    Q_EMIT window.notifier().programModeChanged();
    setLanguage(static_cast<qint16>(QString::fromLatin1(argv[1]).toInt()));
    window.changeLanguage();
    window.resize(1000, 720);
    window.show();
    guideScenes::drawAll(window, session, folder);
    return 0;
}
