#pragma once

#include <QPixmap>

// The plus and minus symbols of the count columns of the grids (imlSigns): a green plus, a red minus.
QPixmap signPicture(bool plus);
