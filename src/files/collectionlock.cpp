/*
 * Keeps the lock file beside a collection. take() writes the host, user, process id and a UTC
 * heartbeat as tagged CRLF lines through an atomic replace, and remembers the collection path.
 * beat() rewrites the file while it is absent or still names this process, and release(), which
 * the destructor also calls, removes it only in that case. readLock parses the tagged lines back
 * into a LockHolder, and isStale judges that holder by the heartbeat's age and, on this host, by
 * whether its process still exists.
 */
#include "files/collectionlock.h"

#include "files/atomicfile.h"
#include "files/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QStringList>

#include <cerrno>
#include <csignal>

namespace {

QString thisHost() { return QSysInfo::machineHostName(); }

// Tries USER, then LOGNAME, and only when both are empty falls back to the name of the home
// directory.
QString thisUser() {
    for (const char* variable : {"USER", "LOGNAME"})
        if (const QString user = qEnvironmentVariable(variable); !user.isEmpty())
            return user;
    return QDir::home().dirName();
}

// Signal 0 sends nothing and only checks the process. EPERM means it exists but belongs to another
// user, so it still counts as running. A pid of 0 or below would address process groups, so it is
// refused.
bool processRuns(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

bool writeLock(const QString& path, QString& error) {
    const QStringList lines{QStringLiteral("HST ") + thisHost(), QStringLiteral("USR ") + thisUser(),
                            QStringLiteral("PID %1").arg(QCoreApplication::applicationPid()),
                            QStringLiteral("BEA ") + QDateTime::currentDateTimeUtc().toString(Qt::ISODate)};
    return replaceFileAtomically(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), error,
                                 Durability::Written);
}

} // namespace

bool LockHolder::isThisProcess() const {
    return host == thisHost() && pid == QCoreApplication::applicationPid();
}

bool LockHolder::isStale(const QDateTime& now) const {
    // secsTo is negative for a heartbeat in the future. For example, a beat at 10:00 seen at 10:06
    // gives 360 > 300, which is stale, and one at 10:06 seen at 10:00 gives −360, which is also
    // stale.
    const qint64 age = heartbeat.secsTo(now);
    if (!heartbeat.isValid() || age > kStaleAfterSeconds || age < -kStaleAfterSeconds)
        return true;
    // A pid only means something on the computer that wrote it, so other hosts' locks go stale by
    // age alone.
    return host == thisHost() && !processRuns(pid);
}

QString lockPath(const QString& collectionPath) {
    const QFileInfo collection(collectionPath);
    return collection.dir().filePath(QStringLiteral("lock_") + collection.fileName());
}

std::optional<LockHolder> readLock(const QString& collectionPath) {
    const std::optional<QStringList> lines = readTextLines(lockPath(collectionPath));
    if (!lines)
        return std::nullopt;
    LockHolder holder;
    for (const QString& line : *lines) {
        QString tag, rest;
        // Lines without a tag, and unknown tags, are skipped. A later line with the same tag
        // overwrites an earlier one.
        if (!splitTaggedLine(line, tag, rest))
            continue;
        if (tag == QLatin1String("HST"))
            holder.host = rest;
        else if (tag == QLatin1String("USR"))
            holder.user = rest;
        else if (tag == QLatin1String("PID"))
            holder.pid = rest.toLongLong();
        else if (tag == QLatin1String("BEA"))
            holder.heartbeat = QDateTime::fromString(rest, Qt::ISODate);
    }
    // Without a host or a positive pid, the file is treated as no lock at all.
    if (holder.host.isEmpty() || holder.pid <= 0)
        return std::nullopt;
    return holder;
}

CollectionLock::~CollectionLock() { release(); }

bool CollectionLock::take(const QString& collectionPath, QString& error) {
    // Releasing first removes this process's lock on any collection held before.
    release();
    if (!writeLock(lockPath(collectionPath), error))
        return false;
    m_path = collectionPath;
    return true;
}

void CollectionLock::beat() {
    // A lock file someone deleted is written again; one taken over by another process is left
    // untouched.
    const std::optional<LockHolder> holder = held() ? readLock(m_path) : std::nullopt;
    QString error;
    if (held() && (!holder || holder->isThisProcess()))
        writeLock(lockPath(m_path), error);
}

void CollectionLock::release() {
    if (!held())
        return;
    const std::optional<LockHolder> holder = readLock(m_path);
    if (holder && holder->isThisProcess())
        QFile::remove(lockPath(m_path));
    // The path is forgotten even when the file named someone else, so held() turns false either
    // way.
    m_path.clear();
}
