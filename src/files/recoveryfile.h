#pragma once

#include "files/collectionbaseline.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <vector>

class Data;

// Crash recovery of a collection. While the program runs, the changes made since the collection file was last
// read or saved are kept in a small file beside it, in the records of the collection file: NUM, VAL, VA2, HID
// and DUC of each changed cell, CUC of each changed coin comment, and the head and setting lines that changed.
// The file names the state of the collection file it was made against, so that it is never applied to another.

// "recovery_" before the collection's file name, in the collection's folder. The chooser lists only names that
// begin with cbk_user, so it never offers the recovery file as a collection.
QString recoveryPath(const QString& collectionPath);

// A recovery file read: when it was written and the changes it holds, checked against the catalogue.
struct Recovery {
    enum class Found {
        None,      // there is no recovery file
        Belongs,   // made against the collection file as it is now; `written` and the changes are set
        Unusable,  // made against another state of the collection file, or not readable as a recovery file
    };
    Found found = Found::None;
    QDateTime written;
    std::vector<std::function<void(Data&)>> changes;
};

// The recovery file of the collection at `collectionPath`, checked against the file's present state and every
// record against the catalogue of `data`. Nothing is applied yet.
Recovery readRecovery(const Data& data, const QString& collectionPath);

// Applies the changes of a recovery file that belongs to the collection. The initial counts and values of the
// tracking period stay those of the collection file, so the changes show as changes.
void applyRecovery(Data& data, const Recovery& recovery);

// Writes the recovery file in one step (replacing the old one; the operating system has it before this returns,
// which keeps it through a crash of the program). False with `error` when it could not be written.
bool writeRecovery(const QString& collectionPath, const QByteArray& text, QString& error);

// Applies record and head lines as a recovery file holds them (NUM, VAL, VA2, HID, DUC, CUC, LAN, LA2, USE, CDI
// and the setting lines) to `data`. A FileError, with nothing applied, when a line is not such a record.
void applyRecordLines(Data& data, const QStringList& lines);

// Removes the recovery file; true when there is none afterwards.
bool removeRecovery(const QString& collectionPath);

// Moves the recovery file into backups/ beside it (named by the time, as the collection's copies are), so that
// changes the collector did not restore are not lost for good. True when there is no recovery file afterwards.
bool setRecoveryAside(const QString& collectionPath);
