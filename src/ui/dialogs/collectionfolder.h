#pragma once

#include <QDateTime>
#include <optional>
#include <QString>
#include <QVector>

// The collection files of a data directory: names, numbers, the list entries of the chooser.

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
