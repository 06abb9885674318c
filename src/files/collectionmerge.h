#pragma once

#include "files/collectionbaseline.h"

#include <QString>
#include <functional>
#include <vector>

// One thing changed on both sides, to different ends. The merged collection keeps this side's until the
// collector takes the other.
struct MergeConflict {
    QString place;  // the coin and cell, as the collector reads them
    QString what;   // which of its fields
    QString mine;
    QString theirs;
    std::function<void(Data&)> takeTheirs;
};

// Merges `theirs` (the collection as another run saved it since) into `mine`; both began as `loaded`.
// A count becomes theirs + (mine − loaded), kept within 0 … 999, so that copies counted on either side all
// stay. Values, hide marks, comments, the user name, the settings and the countries' order: the side that
// changed wins; where both changed a value, hide mark or comment to different ends, this side's stays and the
// conflict is returned. The settings changed on both sides keep this side's. The records of cells the catalogue
// does not list are taken from theirs (this run never changes them). The interface languages stay this run's.
std::vector<MergeConflict> mergeCollection(const CollectionBaseline& loaded, Data& mine, const Data& theirs);

// Reads the collection file at `path` as another run of the program would (the catalogue, then the
// collection) into `theirs`, a Data of its own, leaving this run's languages as they are. A FileError when it
// cannot be read.
void readTheirs(Data& theirs, const QString& path);

// The collection file at `path` was changed by someone else since `loaded` was taken: merges it into `mine`.
// Returns the conflicts; `theirsBaseline` becomes what the file holds now. A FileError when it cannot be read.
std::vector<MergeConflict> mergeFromFile(const CollectionBaseline& loaded, Data& mine, const QString& path,
                                         CollectionBaseline& theirsBaseline);

// The conflict copies (isConflictCopyOf) that sync programs left of the collection at `collectionPath` in its
// folder, oldest first.
QStringList conflictCopies(const QString& collectionPath);

// Merges a conflict copy into `mine` (the collection read from `collectionPath`). The copy and the collection
// both grew from an earlier state: the newest copy of the collection in backups/ saved before the conflict copy
// was last written, when there is one; else the collection as read (`loaded`), so that nothing of the copy is
// lost. A FileError when a file cannot be read.
std::vector<MergeConflict> mergeConflictCopy(const CollectionBaseline& loaded, Data& mine,
                                             const QString& collectionPath, const QString& copyPath);
