#pragma once

#include <QStringList>

class AtomicTextFile;
class Data;

// Where the system settings file lives unless the caller says otherwise: cbk_system.dat in the per-user
// configuration folder, since the program folder is often read-only and is replaced on reinstall.
QString defaultSystemDataPath();

// The data folder (collections, notes, reports) until the user chooses one: the per-user data folder.
QString defaultDataPath();

// The system settings file's lines into data, in order; false at the first value that does not convert (what was
// read before stays).
bool readSystemSettings(Data& data, const QStringList& lines);
// The header and the seven setting lines.
void writeSystemSettings(const Data& data, AtomicTextFile& file);
