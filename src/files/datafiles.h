#pragma once

#include <QString>
#include <QStringList>

class CatalogueLoadObserver;
class CollectionLoadObserver;
class Data;
class UserMessages;

// The file operations on the catalogue object: the catalogue files, a collection's language, the collection
// and the system settings. Each works through Data's public interface.

// Reads one catalogue file into data; a FileError when it fails.
void loadData(Data& data, const QString& path, CatalogueLoadObserver& observer);

// Sets the interface language from a collection file's first LAN line; a FileError when it fails.
void determineLanguage(const QString& path);

// Reads a collection file into the catalogue. A FileError naming the file and the line when it fails.
// Returns the number of countries the collection knows (1 + the last country a record named).
qint16 loadUserData(Data& data, const QString& path, CollectionLoadObserver& observer);

// Writes the whole collection, replacing the file in one step (a symbolic link's target) and keeping the old
// one in backups/. A failure is told through `messages` and leaves the old file as it was; the result says
// whether it worked. A save that could keep no backup still saves, and tells so once per run and file.
bool saveUserData(const Data& data, const QString& path, UserMessages& messages);

// Reads the system settings (after the temporary files that a cut-off save left beside them are removed); a
// missing or broken file stops the reading and shows the chooser. A data folder
// that is still unknown afterwards becomes the default one.
void loadSystemData(Data& data, const QString& path);
bool saveSystemData(const Data& data, const QString& path, UserMessages& messages);

// The system settings file's lines as they are now (none for a missing file): what a later save compares with.
QStringList systemSettingsLines(const QString& path);
// Before the system settings are saved: another program (a second window) may have saved them since they were
// read as `asRead`. Each setting it changed there that this run left as read is taken into `data`, so that the
// save writes both sides' changes and never one it did not read.
void takeSystemSettingsChangedElsewhere(Data& data, const QString& path, const QStringList& asRead);
