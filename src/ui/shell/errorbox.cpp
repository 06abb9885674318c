/*
 * Builds and shows the error boxes. Each variant funnels into showErrorBox, which titles the box
 * with the translated ERROR_OCCURRED text and puts the translated leading key above the
 * errorDetails tail. The exception is showFileError, which shows the file error's own title and
 * message.
 */
#include "ui/shell/errorbox.h"

#include "core/language.h"
#include "files/fileerror.h"
#include "ui/shell/messagebox.h"

QString errorBoxText(const QString& headKey, const QString& source, int number, const QString& description) {
    return translate(headKey) + QStringLiteral("\n\n") + errorDetails(source, number, description);
}

void showErrorBox(const QString& headKey, const QString& source, int number, const QString& description,
                  QWidget* parent) {
    messageBox::show(translate(QStringLiteral("ERROR_OCCURRED")), errorBoxText(headKey, source, number, description),
                     messageBox::Buttons::Ok, messageBox::Answer::Ok, parent);
}

void showError(const QString& source, int number, const QString& description) {
    showErrorBox(QStringLiteral("ERROR_GENERAL"), source, number, description);
}

void showFileError(const FileError& error) { messageBox::show(error.title(), error.message()); }

void showUnexpectedError(const QString& headKey, const QString& source, const std::exception& error) {
    // describeUnexpected turns the exception into the number and description that the tail shows.
    const UnexpectedError unexpected = describeUnexpected(error);
    showErrorBox(headKey, source, unexpected.number, unexpected.description);
}
