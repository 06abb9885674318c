#pragma once

#include <QString>

class QTextEdit;

// Opens a file or web address with the system's default program; a failure to ask the system is reported
// with showError, a document the system cannot open is not. An empty address opens nothing.
void openDocument(const QString& path);

// Shows the vertical scroll bar of a multi-line box exactly when its text does not fit.
void fitTextScrollBar(QTextEdit* box);
