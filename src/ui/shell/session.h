#pragma once

#include "files/collectionlock.h"
#include "model/data.h"

#include <QColor>
#include <QString>
#include <QStringList>

// What one run of the program holds besides the catalogue: the open collection's file name, who opened the
// data directory window, the shared highlight colours, and where the settings file lives.
struct Session {
    Data data;
    QString userFileName;
    // Who opened the data directory window: 1 the options window, 2 start-up (missing directory), 3 the chooser.
    int dataPathDialogMode = 1;
    // Shift went down on the splash or main window during start-up: the window keeps its default place.
    bool shiftPressed = false;
    // The options window's "show at start" box is forced on (several collections exist).
    bool showDialogAtStartForced = false;
    QColor setOnlyColour;
    QColor changeColour;
    QColor changeSetOnlyColour;
    QString systemSettingsPath;
    // The system settings file's lines as this run last read or wrote them.
    QStringList systemSettingsRead;
    // The collection is shown but never saved (its file was cut off and the collector chose to look only).
    bool readOnly = false;
    // This run's lock on the open collection (none while read-only); it goes with the session.
    CollectionLock lock;

    void setSharedColours();
    // The colour of a variant's cells: set-only variants and counts or values changed while changes are
    // tracked stand out; any other variant has none of its own (the grid's colour).
    QColor highlightColour(const coin& variant, int y, int m) const;
    QString collectionPath() const { return data.dataPath() + QLatin1Char('/') + userFileName; }
};
