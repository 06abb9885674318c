#pragma once

#include <QString>

// Keeps a copy of the file at `path` in the folder backups/ beside it before the file is replaced. The copy is
// named by the moment of the save, then the file's own name (20260131-142501123_cbk_user2.dat), so the copies
// sort by the order of the saves whatever dates the file itself carries; when that name is taken (two saves in
// one millisecond) the next free millisecond counts on. Of each file's copies the `keep` newest names stay,
// and the copy just made always stays. Nothing happens when the file does not exist yet. False when the copy
// could not be made; `error` then says why.
bool keepBackup(const QString& path, QString& error, int keep = 10);
