#pragma once

#include "model/data.h"

#include <QStringList>

// A catalogue built by hand for the model tests. Countries get the display index given; coin sets have the
// years given and `places` stamping places, and their eight regular coins carry their nominals but exist
// nowhere until a test says so.
struct SmallCatalogue {
    SmallCatalogue();

    countryCoinSet& country(int i, int displayIndex);
    coinset& addCoinset(int i, int k, const QStringList& years, int places);
    // An additional coin of coin set `set` that exists in year index y at stamping place 1.
    enum Kind { Plain, Special, Second };
    coin& addAdditional(coinset& set, int c, int y, Kind kind);

    Data data;
};
