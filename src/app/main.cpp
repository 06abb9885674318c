#include "core/language.h"
#include "files/fileerror.h"
#include "ui/shell/help.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"
#include "ui/shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coinbrook"));
    QApplication::setOrganizationName(QStringLiteral("Coinbrook"));
    installHelpKey(app);
    // What the start-up and the windows do not catch themselves ends the program with the error box, never
    // with an abort; nothing is saved.
    try {
        Session session;
        StartUp startUp(session);
        if (!startUp.begin())
            return 1;
        return QApplication::exec();
    } catch (const std::exception& error) {
        const UnexpectedError unexpected = describeUnexpected(error);
        messageBox::show(translate(QStringLiteral("ERROR_OCCURRED")),
                         errorDetails(QStringLiteral("Coinbrook"), unexpected.number, unexpected.description));
        return 1;
    }
}
