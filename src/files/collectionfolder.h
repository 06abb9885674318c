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

// Files listed by the chooser: every name beginning with "cbk_user" except the two user guides.
bool isListedCollectionFile(const QString& fileName);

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

// Folder work on collection sets. Each returns the empty text when it worked, else the description of the
// first failure for the error box ("File not found (cbk_user*.dat)", "Permission denied (<file name>)").

// Removes the collection files of `folder`, and with `withNotes` the country notes too, before a copy replaces
// them. A folder without collection files is a failure.
QString removeCollectionSet(const QString& folder, bool withNotes);
// Copies the collection files of `source`, and with `withNotes` the country notes too, into `target`,
// replacing files of the same name. A source without collection files is a failure.
QString copyCollectionSet(const QString& source, const QString& target, bool withNotes);
// Deletes one collection file with its notes: the country notes of its user number (`userNumberString`,
// 0..30 each) and its general notes, so that a later collection of the same number starts without them.
QString deleteCollection(const QString& folder, const QString& fileName, const QString& userNumberString);

// Appends "/" to path when missing (the caller's text changes), then whether a directory named exactly
// `name` (same letter case) lies directly in it.
bool subdirectoryExists(QString& path, const QString& name);
