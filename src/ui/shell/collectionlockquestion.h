#pragma once

class QWidget;
struct Session;

// Before a collection is opened (and after settleCutOffCollection): when another program holds its lock and
// keeps it alive, says who and asks to open it read-only, to open it anyway, or to cancel. A stale lock (no
// heartbeat for minutes, or its process gone on this computer) is taken over without a question. Unless the
// session is read-only, the session's lock is taken; a lock that cannot be written (a read-only folder) leaves
// the collection unlocked. False when the collector cancels.
bool settleCollectionLock(Session& session, QWidget* parent = nullptr);
