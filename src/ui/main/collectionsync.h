#pragma once

#include "files/collectionmerge.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class CollectionRecovery;
class QWidget;
struct Session;

// The open collection when another program changes its file (the same collection open on another computer in a
// synced folder, or in a second window): the file is watched, and what changed there is merged with what changed
// here (files/collectionmerge.h), the conflicts chosen by the collector in frmMerge. With nothing unsaved here the
// merge is a plain reload. Before every save the file is checked the same way, so no save ever writes over
// changes it did not read. The program's own saves (a new file renamed over the old) are not taken for changes.
// While the collection is open the lock's heartbeat is rewritten every minute.
class CollectionSync : public QObject {
    Q_OBJECT
public:
    // How long the file must be quiet after a change before it is read (a sync program writes in steps).
    static constexpr int kSettleMilliseconds = 700;

    CollectionSync(Session& session, CollectionRecovery& recovery, QWidget* window);

    // Starts watching the collection file and the lock's heartbeat; once the collection is read and its
    // recovery begun.
    void begin();
    // Before a save: merges the file when it changed since it was read or saved. True when it did.
    bool mergeBeforeSave();
    // Merges another copy of the collection (a sync program's conflict copy) into the open one, measured
    // against the collection file as it was read; the conflicts are chosen by the collector. A FileError when the
    // copy cannot be read.
    void mergeCopy(const QString& copyPath);

Q_SIGNALS:
    // The collection changed through a merge or reload; `message` says which, for the status line.
    void changedElsewhere(const QString& message);

private:
    void fileChanged();
    void settle();
    // Merges the collection file as it is now; later changes are measured against it.
    void merge(const QString& path);
    void chooseConflicts(std::vector<MergeConflict>& conflicts);
    void watch();

    Session& m_session;
    CollectionRecovery& m_recovery;
    QWidget* m_window;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_heartbeat;
};
