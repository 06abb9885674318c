#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

// The collection files of a data directory: names, numbers, the list entries of the chooser, and the work on
// whole collection sets (copying them into another directory, replacing or deleting them).

// 1 for cbk_user.dat; otherwise the text between "cbk_user" and ".dat" read as a whole number. Nothing
// when a name carries no number there (cbk_user_old.dat).
std::optional<int> collectionNumberOf(const QString& fileName);
QString collectionFileName(int number);

// Files listed by the chooser: every name beginning with "cbk_user" except the two user guides and the conflict
// copies of collections.
bool isListedCollectionFile(const QString& fileName);

// Whether `fileName` is a sync program's conflict copy of the file `collectionFileName`: "name (conflicted copy
// 2026-12-13 101500).ext" and "name (… conflicted copy …).ext", as Nextcloud and Dropbox name them, or
// "name.sync-conflict-20261213-101500-ABCDEFG.ext", as Syncthing does. An empty `collectionFileName` stands for
// any collection file.
bool isConflictCopyOf(const QString& fileName, const QString& collectionFileName = QString());

// The user name of a collection file; sets `language` and `secondLanguage` from its LAN and LA2 lines on the
// way. "$$$" for an empty name, the empty text when the file holds no USE line.
QString readCollectionUserName(const QString& path);

// "(" + modification time as yyyy-MM-dd HH:mm:ss + ")" + two blanks + user name.
QString collectionEntryText(const QDateTime& modified, const QString& userName);
// The name part of an entry text: after the first ")" and the two blanks behind it.
QString entryUserName(const QString& entryText);

// 2: collection files and country notes; 1: collection files only; 0: no collection file. The user guides
// count as collection files here.
int inspectDataFolder(const QString& path);

// The data directory for labels: "..." and its last 72 characters when it is longer than 75.
QString shortenedDataPath(const QString& path);

struct CollectionEntry {
    QString text;
    QString fileName;
    QDateTime modified;
};

// Lists the collection files of `folder` in the order of the directory listing; `newest` is the file
// modified strictly latest (the first of equal times).
QVector<CollectionEntry> listCollections(const QString& folder, QString* newest);

// Whether two spellings name the same folder (a trailing slash, a ".." segment, a symbolic link): their real
// paths are compared, or their cleaned absolute paths where a folder does not exist.
bool isSameFolder(const QString& first, const QString& second);

// Folder work on collection sets. Nothing is deleted: every file that is displaced goes into a folder of its
// own under backups/, named by the time, from where it can be moved back.
struct FolderChange {
    // Empty when it worked, else the first failure with the system's reason ("No space left on device
    // (cbk_user2.dat)").
    QString failure;
    // Its error number: 53 when there was nothing to copy or move, else 75 (FileError's numbers).
    int number = 0;
    // Where displaced files went; empty when none was displaced.
    QString setAside;
    // Whether files in the folder changed even though it failed.
    bool changed = false;
};

// Copies the collection files of `source`, and with `withNotes` its country notes, into `target`. Each file is
// copied under a temporary name first and compared byte by byte with its source; only when every copy is whole
// are the files of `target` that they replace (and with `replacing` all its collection files and country notes)
// set aside into backups/, and the copies take their names. A source without collection files is a failure.
FolderChange copyCollectionSet(const QString& source, const QString& target, bool withNotes, bool replacing);
// Sets one collection file aside with its notes: the country notes of its user number (`userNumberString`,
// 0..30 each) and its general notes, so that a later collection of the same number starts without them. Either
// all of them move or none does.
FolderChange deleteCollection(const QString& folder, const QString& fileName, const QString& userNumberString);

// Appends "/" to path when missing (the caller's text changes), then whether a directory named exactly
// `name` (same letter case) lies directly in it.
bool subdirectoryExists(QString& path, const QString& name);
