/*
 * Counts every existing variant of every coin, and each coin's whole-coin cell, with one number.
 */
#include "fullcollection.h"

#include "model/data.h"

void countEverything(Data& data, qint16 count) {
    for (int i = 0; i < data.getNumberOfCountries(); ++i) {
        countryCoinSet* country = data.existingCountry(i);
        for (int k = 0; country && k < country->getNumberOfCoinSets(); ++k)
            for (int c = 0; c < country->coinset(k).coinSlots(); ++c) {
                coin* theCoin = country->coinset(k).existingCoin(c);
                // Years and mints run from 0 inclusive, and cell (0, 0) is set whether or not
                // exists reports it.
                for (int y = 0; theCoin && y <= theCoin->numberOfYears(); ++y)
                    for (int s = 0; s <= theCoin->numberOfStampPlaces(); ++s)
                        if ((y == 0 && s == 0) || theCoin->exists(y, s))
                            theCoin->setNumbers(y, s, count);
            }
    }
}
