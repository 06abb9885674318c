#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Who has a collection open: a small text file beside it, "lock_" before the collection's file name (the chooser
// lists every name that begins with cbk_user, so the lock's never does), naming the computer, the
// user and the process, with a heartbeat time the holder rewrites while the collection is open. In a synced
// folder the lock reaches the other computers too, so a second program sees that the collection is open.
struct LockHolder {
    QString host;
    QString user;
    qint64 pid = 0;
    QDateTime heartbeat; // UTC

    // The holder is this very process.
    bool isThisProcess() const;
    // A lock not kept alive: its heartbeat is older than kStaleAfter (or lies far in the future: a clock
    // that was wrong), or its process no longer runs on this computer.
    bool isStale(const QDateTime& now) const;

    // How often the holder rewrites the heartbeat, and when a lock is taken for abandoned.
    static constexpr qint64 kHeartbeatSeconds = 60;
    static constexpr qint64 kStaleAfterSeconds = 5 * 60;
};

// "lock_" before the collection's file name, in the collection's folder.
QString lockPath(const QString& collectionPath);

// The lock of the collection at `collectionPath`; none when there is no lock file or it cannot be read as one.
std::optional<LockHolder> readLock(const QString& collectionPath);

// The lock this process holds on one collection: taken by take(), kept alive by beat(), removed by release()
// and by the destructor, but only while the file still names this process.
class CollectionLock {
public:
    CollectionLock() = default;
    ~CollectionLock();
    CollectionLock(const CollectionLock&) = delete;
    CollectionLock& operator=(const CollectionLock&) = delete;

    // Writes the lock of this process for `collectionPath` (over any other). False with `error` when it could
    // not be written; the collection is then not locked.
    bool take(const QString& collectionPath, QString& error);
    // Rewrites the heartbeat; a lock file that meanwhile names another process is left to it.
    void beat();
    void release();
    bool held() const { return !m_path.isEmpty(); }

private:
    QString m_path;
};
