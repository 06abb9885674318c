// The main window's part in the import: the window from the intro page and Ctrl+I, a backup of the collection file
// before anything changes, and the import as one step of the undo stack.

#include "core/language.h"
#include "files/backups.h"
#include "ui/controls/named.h"
#include "ui/dialogs/frmimport.h"
#include "ui/main/coincounter.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/intropage.h"
#include "ui/shell/dialogrunner.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"

#include <QAction>
#include <QFileInfo>

void frmMain::setUpImport() {
    m_import = named(new QAction(this), "actImport");
    m_import->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(m_import, &QAction::triggered, this, &frmMain::showImport);
    connect(m_intro, &IntroPage::importClicked, this, &frmMain::showImport);
    addAction(m_import);
    captionImport();
    connect(&m_notifier, &ChangeNotifier::languageChanged, this, &frmMain::captionImport);
}

void frmMain::captionImport() {
    m_import->setText(translate(QStringLiteral("IMPORT_TITLE")) + QStringLiteral("\t") +
                      m_import->shortcut().toString(QKeySequence::NativeText));
}

void frmMain::showImport() {
    frmImport dialog(m_session.data, this);
    if (dialogRunner::run(dialog) != QDialog::Accepted)
        return;
    const QString path = m_session.collectionPath();
    QString error;
    if (!m_session.readOnly && QFileInfo::exists(path) && !keepBackup(path, error)) {
        messageBox::show(translate(QStringLiteral("IMPORT_TITLE")), translate(QStringLiteral("IMPORT_NO_BACKUP")).arg(error));
        return;
    }
    m_counter->importCounts(dialog.changes(), dialog.mode(),
                            translate(QStringLiteral("IMPORT_UNDO")).arg(QFileInfo(dialog.fileName()).fileName()));
}
