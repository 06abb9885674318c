#pragma once

#include <QString>
#include <exception>

class FileError;
class QWidget;

// The error boxes. Each is titled "ERROR_OCCURRED" and shows the text of a leading key ("ERROR_GENERAL",
// "ERROR_EXIT", ...) above the "(source / number / description)" tail.

QString errorBoxText(const QString& headKey, const QString& source, int number, const QString& description);
void showErrorBox(const QString& headKey, const QString& source, int number, const QString& description,
                  QWidget* parent = nullptr);

// The general error box: "ERROR_GENERAL" above the tail.
void showError(const QString& source, int number, const QString& description);

// A broken data file: the box the file error carries (its own title and message).
void showFileError(const FileError& error);

// Any other exception that ends what was under way: the text of `headKey` above 7 "Out of memory" for a failed
// allocation, else 51 "Internal error (…)" with a short quote of what the exception says.
void showUnexpectedError(const QString& headKey, const QString& source, const std::exception& error);
