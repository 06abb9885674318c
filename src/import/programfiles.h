#pragma once

#include "import/importrow.h"

#include <QString>

// The readers of files that are not text tables. Each gives the rows the file holds, or an error in the
// program's language; none changes the file.

// A collection program's SQLite database, opened read-only: the rows of its coins table whose status says the
// collector owns the coin (owned, duplicate, replacement); a missing quantity is one coin. A database of a newer
// layout than this reader knows, or one that cannot be read (locked, encrypted, not such a database), is refused.
ImportSource readOpenNumismat(const QString& path);
// The newest layout of that database the reader knows.
inline constexpr int kNewestOpenNumismatSchema = 6;

// A zip archive: a collection program's file with its XML inside (one row per entry, a quantity field when
// there is one), or a spreadsheet (its first sheet read as a table with a header).
ImportSource readZipFile(const QString& path);
