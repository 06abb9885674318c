#pragma once

#include "import/importrow.h"

#include <QString>

// Reads a file for the import and tells its kind by its content, never by its name: an SQLite database, a zip
// archive (a spreadsheet or a collection program's file), or a text table with a header (Coinbrook's own,
// a catalogue site's or a program's export, or any other, read with `mapping`). A file that is none of these,
// cannot be read or is too large has no rows and an error that says so, in the program's language.
ImportSource readImportFile(const QString& path, const ColumnMapping& mapping = {});

// The largest file the import reads.
inline constexpr qint64 kMaxImportFileSize = 64 * 1024 * 1024;

// The name of a format as the import window and the command line show it.
QString formatName(ImportFormat format);
