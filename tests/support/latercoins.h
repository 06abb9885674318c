#pragma once

#include "support/tinycatalogue.h"

// A catalogue with a year of three national commemoratives. "Holy See" (one coin set, 2024 and 2025 at
// "Rome", every regular coin once in both years) has in 2025 a plain coin and two later ones, stored out of
// their order: coin 9 is number 3 ("Third"), coin 10 number 2 ("Second"); in 2024 a special one (coin 11).
// "Other" (2025 at "Paris") has a plain coin and a later one numbered 2. No commemorative is in the collection.
struct LaterCoinsCatalogue {
    LaterCoinsCatalogue();

    static constexpr int kPlain = 8;
    static constexpr int kThird = 9;
    static constexpr int kSecond = 10;
    static constexpr int kSpecial = 11;

    TinyCatalogue tiny;
    Data& data = tiny.data;
    coinset& holySee;
    coinset& other;
};
