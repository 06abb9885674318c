/*
 * Loads the translation tables before any window exists, and turns a file error during that load
 * into one message to the user.
 */
#include "core/startup.h"

#include "files/fileerror.h"
#include "files/translations.h"

#include <QMessageBox>

void MessageBoxes::inform(const QString& title, const QString& text) {
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

bool prepareStartUp(UserMessages& messages) {
    try {
        initialiseTranslations();
    } catch (const FileError& error) {
        messages.inform(translate(QStringLiteral("ERROR_OCCURRED")),
                        translate(QStringLiteral("ERROR_GENERAL")) + QStringLiteral("\n\n") +
                            errorDetails(error.source(), error.number(), error.description()));
        return false;
    }
    return true;
}
