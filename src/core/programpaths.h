#pragma once

#include <QString>

// The program folder holds data/, pics/, docs/ and help/. Unless set, it is the folder that
// locateProgramFolder finds for the executable, or the executable's own folder when it finds none.
QString programFolder();
void setProgramFolder(const QString& folder);

// program folder + "/" + a path taken from a data file (which may use either kind of slash). A path that would
// lead outside the program folder (absolute, or climbing out with "..") names no file: the result is empty.
QString programPath(const QString& relative);

// Where the shipped files of an executable in executableFolder lie: beside it (a build tree, an unpacked copy)
// or in ../share/coinbrook (an installed program), whichever holds the catalogue, the first place first.
// Empty when neither does.
QString locateProgramFolder(const QString& executableFolder);

// The places locateProgramFolder looks in, in its order.
QStringList programFolderCandidates(const QString& executableFolder);

// What the program says when neither place holds the catalogue: both places by name. Plain English, since the
// translations lie beside the catalogue and are missing too.
QString missingCatalogueMessage(const QString& executableFolder);

// The program's version as it states it: "major.minor.patch".
QString programVersion();
