/*
 * Keeps time-stamped copies of a file in a backups folder beside it and thins them into
 * generations. keepBackup makes a copy by hard link or plain copy, then removes whatever
 * keptBackups does not name. The same fixed-width UTC stamp names every copy, so name order is
 * save order. backupsOf, backupTime and restoreBackup all read copies back by that stamp. Whole
 * folders set aside get the same stamp as folder names.
 */
#include "files/backups.h"

#include "files/atomicfile.h"
#include "files/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <filesystem>
#include <system_error>

namespace {

const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmsszzz");

std::filesystem::path nativePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// The backups of one file, oldest first.
QStringList backupsOf(const QDir& folder, const QString& fileName) {
    QStringList copies;
    // A copy's name is the 18-character stamp, "_" and the file name: 24 characters for "a.dat".
    // The length check skips copies of another file that merely ends in "_a.dat", such as
    // "old_a.dat".
    const qsizetype length = kStampFormat.size() + 1 + fileName.size();
    for (const QString& name : folder.entryList({QStringLiteral("*_") + fileName}, QDir::Files, QDir::Name))
        if (name.size() == length)
            copies.append(name);
    return copies;
}

// The name of a new copy: the time of the save, or the first later millisecond whose name is free.
QString freeName(const QDir& folder, const QString& fileName) {
    QDateTime stamp = QDateTime::currentDateTimeUtc();
    QString name;
    // Moving on one millisecond at a time keeps the names unique and in save order when saves
    // share a millisecond.
    do {
        name = stamp.toString(kStampFormat) + QLatin1Char('_') + fileName;
        stamp = stamp.addMSecs(1);
    } while (folder.exists(name));
    return name;
}

bool makeFolder(const QString& path, QString& error) {
    std::error_code failure;
    std::filesystem::create_directories(nativePath(path), failure);
    if (failure)
        error = QStringLiteral("Cannot create the folder %1 (%2)").arg(path, QString::fromStdString(failure.message()));
    return !failure;
}

// The file is always replaced by a new one, never changed in place, so a second name for it keeps the old
// contents without copying them; where the file system has no such names, it is copied.
bool linkOrCopy(const QString& path, const QString& copy, QString& error) {
    std::error_code failure;
    std::filesystem::create_hard_link(nativePath(path), nativePath(copy), failure);
    // Any failure to link, whatever its cause, falls back to a full copy.
    if (!failure)
        return true;
    QFile original(path);
    if (original.copy(copy))
        return true;
    error = QStringLiteral("Cannot copy %1 to %2 (%3)").arg(path, copy, original.errorString());
    return false;
}

// The day (UTC) a copy was made, from its name; invalid for a name of another form.
QDate savedOn(const QString& name) { return QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")); }

} // namespace

QStringList keptBackups(const QStringList& oldestFirst, const QDateTime& now, int keep) {
    QStringList kept;
    QSet<QString> daysTaken, monthsTaken;
    const QDate today = now.toUTC().date();
    // Walks newest to oldest, so the first copy met of a day or month is that day's or month's
    // newest.
    for (qsizetype i = oldestFirst.size() - 1; i >= 0; --i) {
        const QString& name = oldestFirst[i];
        const QDate day = savedOn(name);
        // With 12 copies and keep 10, indices 11 down to 2 are the newest ten. Indices 1 and 0
        // stay only as the newest copy of a day or month.
        const bool newest = oldestFirst.size() - i <= keep;
        const bool past = day.isValid() && day <= today; // a name from a clock that was ahead is no generation
        const bool ofDay = past && day.daysTo(today) < 31 && !daysTaken.contains(day.toString(Qt::ISODate));
        const bool ofMonth =
            past && day.addMonths(12) > today && !monthsTaken.contains(day.toString(QStringLiteral("yyyy-MM")));
        if (!(newest || ofDay || ofMonth))
            continue;
        kept.prepend(name);
        // Every kept copy, the newest ones included, marks its day and month as taken. An older
        // copy of a day that a newer kept copy already covers is dropped.
        if (day.isValid()) {
            daysTaken.insert(day.toString(Qt::ISODate));
            monthsTaken.insert(day.toString(QStringLiteral("yyyy-MM")));
        }
    }
    return kept;
}

bool keepBackup(const QString& path, QString& error, int keep) {
    const QFileInfo file(path);
    if (!file.exists())
        return true;
    const QString folderPath = file.absolutePath() + QStringLiteral("/backups");
    if (!makeFolder(folderPath, error))
        return false;
    const QDir folder(folderPath);
    const QString copy = freeName(folder, file.fileName());
    if (!linkOrCopy(path, folder.filePath(copy), error))
        return false;
    const QStringList copies = backupsOf(folder, file.fileName());
    const QStringList kept = keptBackups(copies, QDateTime::currentDateTimeUtc(), keep);
    // The copy just made is never removed, even where keptBackups leaves it out; older copies go
    // only after it exists.
    for (const QString& name : copies)
        if (name != copy && !kept.contains(name))
            QFile::remove(folder.filePath(name));
    return true;
}

void informMissingBackup(UserMessages& messages, const QString& path, const QString& reason) {
    // Kept for the whole run, so each path is told at most once, however many of its saves go
    // without a backup.
    static QSet<QString> told;
    if (told.contains(path))
        return;
    told.insert(path);
    informWriteFailure(messages, QFileInfo(path).absolutePath() + QStringLiteral("/backups"),
                       QStringLiteral("The file was saved without a backup: %1").arg(reason));
}

QString makeSetAsideFolder(const QString& folder, const QString& why, QString& error) {
    const QString backups = folder + QStringLiteral("/backups");
    if (!makeFolder(backups, error))
        return QString();
    const QDir parent(backups);
    // Uses the same stamp as single-file copies. backupsOf lists files only, so the rotation never
    // sees these folders.
    const QString path = parent.filePath(freeName(parent, why));
    return makeFolder(path, error) ? path : QString();
}

QStringList backupsNewestFirst(const QString& path) {
    const QFileInfo file(path);
    const QDir folder(file.absolutePath() + QStringLiteral("/backups"));
    QStringList copies;
    for (const QString& name : backupsOf(folder, file.fileName()))
        copies.prepend(folder.filePath(name));
    return copies;
}

QString newestWholeBackup(const QString& path) {
    for (const QString& copy : backupsNewestFirst(path))
        if (!endsCutOff(copy))
            return copy;
    return QString();
}

QDateTime backupTime(const QString& backupPath) {
    QDateTime stamp = QDateTime::fromString(QFileInfo(backupPath).fileName().left(kStampFormat.size()), kStampFormat);
    // The stamp was written from UTC time, so it is marked UTC instead of being read as local
    // time.
    stamp.setTimeSpec(Qt::UTC);
    return stamp;
}

QString backupTimeText(const QString& backupPath) {
    return QLocale().toString(backupTime(backupPath).toLocalTime(), QLocale::ShortFormat);
}

bool restoreBackup(const QString& path, const QString& backup, QString& error) {
    QFile copy(backup);
    if (!copy.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read %1 (%2)").arg(backup, copy.errorString());
        return false;
    }
    const QByteArray bytes = copy.readAll();
    // The current file goes to backups/ first, so the restore itself can be undone. If that fails,
    // nothing is replaced. The backup is read whole into memory before the replace.
    return keepBackup(path, error) && replaceFileAtomically(path, bytes, error);
}
