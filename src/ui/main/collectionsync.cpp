#include "ui/main/collectionsync.h"

#include "core/language.h"
#include "files/fileerror.h"
#include "files/textfile.h"
#include "ui/dialogs/frmmerge.h"
#include "ui/main/collectionrecovery.h"
#include "ui/shell/dialogrunner.h"
#include "ui/shell/session.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>

CollectionSync::CollectionSync(Session& session, CollectionRecovery& recovery, QWidget* window)
    : QObject(window), m_session(session), m_recovery(recovery), m_window(window) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    m_heartbeat.setInterval(int(LockHolder::kHeartbeatSeconds * 1000));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CollectionSync::fileChanged);
    connect(&m_settle, &QTimer::timeout, this, &CollectionSync::settle);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { m_session.lock.beat(); });
}

void CollectionSync::begin() {
    if (m_session.lock.held())
        m_heartbeat.start();
    if (m_recovery.active())
        watch();
}

// A file replaced by a rename is watched no more (the watch stays on the file that was replaced): its path is
// watched anew, and again when it reappears.
void CollectionSync::watch() {
    const QString path = m_recovery.path();
    if (m_watcher.files().contains(path))
        m_watcher.removePath(path);
    if (QFileInfo::exists(path))
        m_watcher.addPath(path);
}

void CollectionSync::fileChanged() {
    watch();
    m_settle.start();
}

// The program's own save left the file as the baseline knows it: nothing to do. A file still being written (cut
// off) or a modal window open waits for the next moment.
void CollectionSync::settle() {
    const QString path = m_recovery.path();
    if (!m_recovery.active() || !QFileInfo::exists(path) || !m_recovery.baseline().fileChanged(path))
        return;
    if (endsCutOff(path) || QApplication::activeModalWidget()) {
        m_settle.start();
        return;
    }
    const bool unsaved = !m_recovery.baseline().changes(m_session.data, QDateTime::currentDateTime()).isEmpty();
    try {
        merge(path);
    } catch (const FileError&) {
        return; // an unreadable file is not merged; the next save keeps it in backups/ and writes this side's
    }
    Q_EMIT changedElsewhere(translate(unsaved ? QStringLiteral("COLLECTION_MERGED") : QStringLiteral("COLLECTION_RELOADED")));
}

bool CollectionSync::mergeBeforeSave() {
    const QString path = m_recovery.path();
    if (!m_recovery.active() || !m_recovery.baseline().fileChanged(path) || !QFileInfo::exists(path))
        return false;
    try {
        merge(path);
    } catch (const FileError&) {
        return false; // the save keeps the unreadable file in backups/
    }
    return true;
}

void CollectionSync::mergeCopy(const QString& copyPath) {
    std::vector<MergeConflict> conflicts =
        mergeConflictCopy(m_recovery.baseline(), m_session.data, m_recovery.path(), copyPath);
    chooseConflicts(conflicts);
    m_recovery.changed();
    Q_EMIT changedElsewhere(translate(QStringLiteral("COLLECTION_MERGED")));
}

void CollectionSync::merge(const QString& path) {
    CollectionBaseline fileNow;
    std::vector<MergeConflict> conflicts = mergeFromFile(m_recovery.baseline(), m_session.data, path, fileNow);
    m_recovery.rebase(std::move(fileNow));
    chooseConflicts(conflicts);
}

void CollectionSync::chooseConflicts(std::vector<MergeConflict>& conflicts) {
    if (conflicts.empty())
        return;
    frmMerge window(conflicts, m_window);
    dialogRunner::run(window);
    const std::vector<bool> theirs = window.theirsChosen();
    for (size_t i = 0; i < conflicts.size(); ++i)
        if (theirs[i])
            conflicts[i].takeTheirs(m_session.data);
    m_recovery.changed();
}
