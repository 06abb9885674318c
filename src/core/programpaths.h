#pragma once

#include <QString>

// The program folder holds data/ and pics/; by default the folder of the executable.
QString programFolder();
void setProgramFolder(const QString& folder);

// program folder + "/" + a path taken from a data file (which may use either kind of slash).
QString programPath(const QString& relative);
