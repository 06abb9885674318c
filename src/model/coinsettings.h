#pragma once

#include <array>

class Data;
class coin;

// The general switches of the coin settings as they stand in the window, before they are stored: which
// nominals, whether the 2-euro commemoratives, and (Profi mode) whether set-only variants are left out.
struct GeneralCoinSettings {
    // 1, 2, 5, 10, 20, 50 cent, 1 euro, 2 euro; the 2-euro switch spares the commemoratives.
    std::array<bool, 8> hideNominal{};
    bool hideCommemoratives = false;
    bool ignoreSetOnly = false;
    bool professional = false;

    static GeneralCoinSettings fromData(const Data& data);
    // Writes the eight nominal switches into the collection's settings.
    void storeNominals(Data& data) const;
    // Whether the variant survives these switches.
    bool passesGeneralSettings(const coin& c, int y, int s) const;
};

// For every variant of the shown countries (Profi: each existing year and mint; Standard: the one cell of
// each coin): with `commit` the working hide mark becomes the stored one, without it the working mark is
// put back to the stored one.
void transferHideMarks(Data& data, bool commit);
