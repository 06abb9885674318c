#pragma once

#include <QString>

// Keeps a copy of the file at `path` in the folder backups/ beside it before the file is replaced. The copy is
// named by the moment the file was last written, then its own name (20260131-142501123_cbk_user2.dat), so
// the copies sort by age; only the newest `keep` copies of each file stay. Nothing happens when the file does
// not exist yet. False when the copy could not be made.
bool keepBackup(const QString& path, int keep = 10);
