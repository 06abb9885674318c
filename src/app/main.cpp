#include "core/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coinbrook"));
    MessageBoxes messages;
    if (!prepareStartUp(messages))
        return 1;
    return 0;
}
