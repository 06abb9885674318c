// The main window's side of a collection changed elsewhere: the views follow a merge or reload, the status line
// says so, and the conflict copies a sync program left beside the collection are offered at the start.

#include "core/language.h"
#include "files/backups.h"
#include "files/collectionmerge.h"
#include "files/fileerror.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/coincounter.h"
#include "ui/main/collectionsync.h"
#include "ui/main/frmmain.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QUndoStack>

namespace {

// How long a message stays in the status line.
constexpr int kStatusMilliseconds = 15000;

} // namespace

// An undo puts a coin's counts back as they were before the step, which would take away what the merge
// brought: the steps before it are forgotten.
void frmMain::collectionChangedElsewhere(const QString& message) {
    m_counter->undoStack().clear();
    const int selected = tbsOptions->selectedTab();
    m_state.ADDITIONAL_COINS = m_session.data.displayNoAdditionalcoins() ? 0 : 1;
    buildOuterTabs();
    loadFlagAnimations(nullptr);
    Q_EMIT m_notifier.countriesChanged();
    Q_EMIT m_notifier.programModeChanged();
    Q_EMIT m_notifier.settingsChanged();
    tbsOptions->setSelectedTab(selected <= tabModel().count() ? selected : 1);
    changeTitel();
    showStatus(message);
}

void frmMain::showStatus(const QString& message) {
    lblStatus->setText(message);
    lblStatus->setVisible(true);
    QTimer::singleShot(kStatusMilliseconds, lblStatus, [label = lblStatus, message] {
        if (label->text() == message)
            label->setVisible(false);
    });
}

// Each copy merged goes into backups/, so that it is not offered again; a copy not merged stays where it is.
void frmMain::offerConflictCopies() {
    const QString path = m_session.collectionPath();
    for (const QString& copy : conflictCopies(path)) {
        const QString text = translate(QStringLiteral("CONFLICT_COPY_FOUND"))
                                 .replace(QLatin1Char('$'), QDir::toNativeSeparators(copy));
        if (messageBox::show(translate(QStringLiteral("INFORMATION_TITLE")), text, messageBox::Buttons::YesNo,
                             messageBox::Answer::Yes, this) != messageBox::Answer::Yes)
            continue;
        try {
            m_sync->mergeCopy(copy);
        } catch (const FileError& error) {
            showFileError(error);
            continue;
        }
        QString backupError;
        if (keepBackup(copy, backupError))
            QFile::remove(copy);
    }
}
