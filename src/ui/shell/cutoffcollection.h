#pragma once

class QWidget;
struct Session;

// Before a collection is opened: when its file was cut off (endsCutOff), says so and offers the newest whole
// backup (the cut-off file goes into backups/ first), opening it read-only, or cancelling. False when the
// collector cancels; true when the file is whole, the backup is in its place, or the session is read-only.
bool settleCutOffCollection(Session& session, QWidget* parent = nullptr);
