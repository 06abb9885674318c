#include "ui/shell/session.h"

void Session::setSharedColours() {
    setOnlyColour = QColor(240, 240, 240);
    changeColour = QColor(255, 235, 175);
    changeSetOnlyColour = QColor(205, 185, 125);
}
