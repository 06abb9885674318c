#include "ui/shell/help.h"
#include "ui/shell/session.h"
#include "ui/shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coinbrook"));
    QApplication::setOrganizationName(QStringLiteral("Coinbrook"));
    installHelpKey(app);
    Session session;
    StartUp startUp(session);
    if (!startUp.begin())
        return 1;
    return QApplication::exec();
}
