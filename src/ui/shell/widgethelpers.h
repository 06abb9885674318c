#pragma once

#include <QString>
#include <functional>

class QTextEdit;
class QUrl;

// Opens a file or web address with the system's default program; an address that is no address is reported
// with showError. False when nothing was opened: an empty or invalid address, or no program could be started
// for it (no browser, no desktop). A program that starts and then fails to show the document is not seen.
bool openDocument(const QString& path);

// Test seam: while set, documents go to `opener` instead of the system; an empty function gives them back to
// the system.
void setDocumentOpener(std::function<bool(const QUrl&)> opener);

// Shows the vertical scroll bar of a multi-line box exactly when its text does not fit.
void fitTextScrollBar(QTextEdit* box);
