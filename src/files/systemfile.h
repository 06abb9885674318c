#pragma once

#include <QString>

// Where the system settings file lives unless the caller says otherwise: cbk_system.dat in the per-user
// configuration folder, since the program folder is often read-only and is replaced on reinstall.
QString defaultSystemDataPath();

// The data folder (collections, notes, reports) until the user chooses one: the per-user data folder.
QString defaultDataPath();
