#pragma once

#include "ui/shell/dialogrunner.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/printing.h"
#include "ui/shell/qttexts.h"
#include "ui/shell/widgethelpers.h"

#include <QList>
#include <QUrl>

// While it lives, message boxes are not shown: each takes the next queued answer (Ok when none is left) and
// is logged; the log starts empty. Afterwards boxes are shown again and the queue and log are empty.
class MessageBoxTestMode {
public:
    MessageBoxTestMode() {
        messageBox::setTestMode(true);
        messageBox::clearShownBoxes();
    }
    ~MessageBoxTestMode() {
        messageBox::setTestMode(false);
        messageBox::clearShownBoxes();
    }
    MessageBoxTestMode(const MessageBoxTestMode&) = delete;
    MessageBoxTestMode& operator=(const MessageBoxTestMode&) = delete;
};

// While it lives, the program's own modal windows are not shown: each run hands the window to the next queued
// answer (Rejected when none is left) and is logged; the log starts empty. Afterwards windows are shown again
// and the queue and log are empty.
class DialogTestMode {
public:
    DialogTestMode() {
        dialogRunner::setTestMode(true);
        dialogRunner::clearDialogsRun();
    }
    ~DialogTestMode() {
        dialogRunner::setTestMode(false);
        dialogRunner::clearDialogsRun();
    }
    DialogTestMode(const DialogTestMode&) = delete;
    DialogTestMode& operator=(const DialogTestMode&) = delete;
};

// While it lives, the print, preview and save windows are not shown: each takes the next queued answer (cancel
// when none is left) and is logged; the log starts empty. Afterwards they are shown again.
class PrintingTestMode {
public:
    PrintingTestMode() {
        printing::setTestMode(true);
        printing::clearWindowsShown();
    }
    ~PrintingTestMode() {
        printing::setTestMode(false);
        printing::clearWindowsShown();
    }
    PrintingTestMode(const PrintingTestMode&) = delete;
    PrintingTestMode& operator=(const PrintingTestMode&) = delete;
};

// Qt's own texts follow the language inside; afterwards Qt speaks English again, as at the start of a test.
class QtTextsGuard {
public:
    QtTextsGuard() = default;
    ~QtTextsGuard() { clearQtTexts(); }
    QtTextsGuard(const QtTextsGuard&) = delete;
    QtTextsGuard& operator=(const QtTextsGuard&) = delete;
};

// While it lives, documents and web addresses go to the opener instead of the system: it logs each address
// and answers whether a program could be started for it.
class DocumentOpenerGuard {
public:
    explicit DocumentOpenerGuard(bool starts) {
        setDocumentOpener([this, starts](const QUrl& url) {
            opened.append(url);
            return starts;
        });
    }
    ~DocumentOpenerGuard() { setDocumentOpener({}); }
    DocumentOpenerGuard(const DocumentOpenerGuard&) = delete;
    DocumentOpenerGuard& operator=(const DocumentOpenerGuard&) = delete;

    QList<QUrl> opened;
};
