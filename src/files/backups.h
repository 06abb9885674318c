#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class UserMessages;

// Keeps a copy of the file at `path` in the folder backups/ beside it before the file is replaced. The copy is
// named by the moment of the save, then the file's own name (20260131-142501123_cbk_user2.dat), so the copies
// sort by the order of the saves whatever dates the file itself carries; when that name is taken (two saves in
// one millisecond) the next free millisecond counts on. Of each file's copies those that keptBackups names
// stay, and the copy just made always stays. Nothing happens when the file does not exist yet. False when the
// copy could not be made; `error` then says why.
bool keepBackup(const QString& path, QString& error, int keep = 10);

// The generations of a file's copies that stay (their names, oldest first, as backups/ holds them): the `keep`
// newest, and of older ones the newest copy of each of the last 31 days and of each of the last 12 months
// before `now` (UTC). So a file has at most keep + 43 copies, whatever the number of saves.
QStringList keptBackups(const QStringList& oldestFirst, const QDateTime& now, int keep = 10);

// The copies in backups/ of the file at `path`, newest first (their paths).
QStringList backupsNewestFirst(const QString& path);

// The newest copy in backups/ of the file at `path` that is whole (see endsCutOff); the empty text when
// there is none.
QString newestWholeBackup(const QString& path);
// The moment (UTC) a copy in backups/ was made, from its name; invalid for a name of another form.
QDateTime backupTime(const QString& backupPath);
// That moment in local time, as the collector reads it (the locale's short date and time).
QString backupTimeText(const QString& backupPath);
// Puts the copy `backup` in the place of the file at `path`: the file itself is kept in backups/ first
// (keepBackup), then replaced in one step by the copy's bytes. False with `error` when a step fails; the file
// then stays as it was.
bool restoreBackup(const QString& path, const QString& backup, QString& error);

// Tells once per run and file that `path` was saved without a backup, and why.
void informMissingBackup(UserMessages& messages, const QString& path, const QString& reason);

// A new, empty folder in backups/ of `folder` for files taken out of it whole (a deleted collection, the
// collections a copy replaced), named by the moment and `why` (20260131-142501123_deleted), so that it sorts
// among the backups and no rotation of single files' copies ever removes it. The empty text with `error` when
// it cannot be made.
QString makeSetAsideFolder(const QString& folder, const QString& why, QString& error);
