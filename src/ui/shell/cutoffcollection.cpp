/*
 * Settles a collection whose file ends cut off before the session uses it. The collector chooses
 * to restore the newest whole backup, open the file read-only, or cancel. A failed restore reports
 * its error and asks again.
 */
#include "ui/shell/cutoffcollection.h"

#include "core/language.h"
#include "files/backups.h"
#include "files/textfile.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"

#include <QDir>

namespace {

QString questionText(const QString& path, const QString& backup) {
    const QString cut = translate(QStringLiteral("COLLECTION_CUT_OFF")).replace(QLatin1Char('$'), QDir::toNativeSeparators(path));
    if (backup.isEmpty())
        return cut + QStringLiteral("\n\n") + translate(QStringLiteral("COLLECTION_CUT_OFF_NO_BACKUP"));
    return cut + QStringLiteral("\n\n") +
           translate(QStringLiteral("COLLECTION_CUT_OFF_BACKUP")).replace(QLatin1Char('$'), backupTimeText(backup));
}

} // namespace

bool settleCutOffCollection(Session& session, QWidget* parent) {
    const QString path = session.collectionPath();
    if (!endsCutOff(path))
        return true;
    for (;;) {
        // Looked up again on each pass, so the question after a failed restore offers whatever
        // backup exists on disk at that point.
        const QString backup = newestWholeBackup(path);
        QStringList choices{translate(QStringLiteral("OPEN_READ_ONLY")), translate(QStringLiteral("CANCEL"))};
        if (!backup.isEmpty())
            choices.prepend(translate(QStringLiteral("RESTORE_BACKUP")));
        // With a backup the buttons are Restore 0, Read-only 1, Cancel 2; without one they are
        // Read-only 0, Cancel 1. So readOnly - 1 is Restore, or -1 when there is no backup.
        const int readOnly = backup.isEmpty() ? 0 : 1;
        const int choice = messageBox::choose(translate(QStringLiteral("ERROR_OCCURRED")), questionText(path, backup),
                                              choices, parent);
        if (choice == readOnly) {
            session.readOnly = true;
            return true;
        }
        // Cancel, Esc and closing the box all end here.
        if (choice != readOnly - 1)
            return false;
        QString error;
        if (restoreBackup(path, backup, error))
            return true;
        messageBox::show(translate(QStringLiteral("ERROR_OCCURRED")),
                         translate(QStringLiteral("RESTORE_FAILED")).replace(QLatin1Char('$'), error),
                         messageBox::Buttons::Ok, messageBox::Answer::Ok, parent);
    }
}
