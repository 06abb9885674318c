/*
 * Draws a cell's coin picture: a held coin (count not zero) in mode 3, and any other case,
 * including a coin that is not found, in the user's missing-coin mode; then stretches the picture
 * to its box.
 */
#include "ui/main/pages/coinpicture.h"

#include "model/data.h"
#include "ui/pictures/picturerenderer.h"

void drawCellPicture(Data& data, QLabel* box, int displayIndex, int coinset, int coinIndex) {
    const countryCoinSet* country = data.countryCoinSet(displayIndex);
    const ::coinset* set = country ? country->existingCoinset(coinset) : nullptr;
    const coin* theCoin = set ? set->existingCoin(coinIndex) : nullptr;
    const int mode = theCoin && theCoin->number() != 0 ? 3 : data.missingCoinMode();
    drawCoinPicture(data, box, mode, displayIndex, coinset, coinIndex);
    stretchPicture(box);
}
