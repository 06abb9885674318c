/*
 * Fills in the session's three highlight colours and picks a variant cell's colour from them.
 */
#include "ui/shell/session.h"

#include "model/coin.h"

void Session::setSharedColours() {
    setOnlyColour = QColor(240, 240, 240);
    changeColour = QColor(255, 235, 175);
    changeSetOnlyColour = QColor(205, 185, 125);
}

QColor Session::highlightColour(const coin& variant, int y, int m) const {
    // Edits count only while the data tracks changes; an untracked edit leaves the cell plain or
    // set-only grey.
    const bool changed = data.trackChanges() && variant.editedInThisSession(y, m);
    if (variant.setOnly(y, m))
        return changed ? changeSetOnlyColour : setOnlyColour;
    return changed ? changeColour : QColor();
}
