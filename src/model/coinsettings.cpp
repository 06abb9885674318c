/*
 * Converts between the hide switches stored in Data and the GeneralCoinSettings that the settings
 * window edits, and checks a variant against those switches. It also copies the per-variant hide
 * marks between the working (temporary) mark and the stored mark of every coin in the shown
 * countries. The direction of the copy is chosen by commit, so the same walk serves both applying
 * and discarding.
 */
#include "model/coinsettings.h"

#include "model/data.h"

namespace {

// The nominals are in cents, in the same order as hideNominal, and c.nominal() is compared in the
// same unit, so 200 is the 2-euro coin.
constexpr std::array<int, 8> kNominals = {1, 2, 5, 10, 20, 50, 100, 200};

// With commit, the stored mark takes the working mark. Without it, the working mark is reset from
// the stored one.
void transferCell(coin& c, int y, int s, bool commit) {
    if (commit)
        c.setHide(y, s, c.temporaryHide(y, s));
    else
        c.setTemporaryHide(y, s, c.hide(y, s));
}

void transferCoin(coin& c, bool professional, bool commit) {
    // Standard mode touches only the unknown cell (0,0). Profi mode touches every existing cell
    // from index 1 on, and leaves the unknown cell alone.
    if (!professional) {
        transferCell(c, 0, 0, commit);
        return;
    }
    for (int y = 1; y <= c.numberOfYears(); ++y)
        for (int s = 1; s <= c.numberOfStampPlaces(); ++s)
            if (c.exists(y, s))
                transferCell(c, y, s, commit);
}

} // namespace

GeneralCoinSettings GeneralCoinSettings::fromData(const Data& data) {
    GeneralCoinSettings settings;
    settings.hideNominal = {data.hide1Cent(), data.hide2Cent(),  data.hide5Cent(), data.hide10Cent(),
                            data.hide20Cent(), data.hide50Cent(), data.hide1Euro(), data.hide2Euro()};
    settings.hideCommemoratives = data.displayNoAdditionalcoins();
    // The stored switch says whether set-only variants are displayed, so the setting is its
    // inverse.
    settings.ignoreSetOnly = !data.displaySetOnly();
    settings.professional = data.professional();
    return settings;
}

void GeneralCoinSettings::storeNominals(Data& data) const {
    data.setHide1Cent(hideNominal[0]);
    data.setHide2Cent(hideNominal[1]);
    data.setHide5Cent(hideNominal[2]);
    data.setHide10Cent(hideNominal[3]);
    data.setHide20Cent(hideNominal[4]);
    data.setHide50Cent(hideNominal[5]);
    data.setHide1Euro(hideNominal[6]);
    data.setHide2Euro(hideNominal[7]);
}

bool GeneralCoinSettings::passesGeneralSettings(const coin& c, int y, int s) const {
    const int nominal = c.nominal();
    // The loop stops before the last entry, so 2-euro coins are decided at the next test, where
    // commemoratives answer to their own switch.
    for (size_t i = 0; i + 1 < kNominals.size(); ++i)
        if (nominal == kNominals[i] && hideNominal[i])
            return false;
    // For example, a 2-euro commemorative passes with hideNominal[7] set, unless
    // hideCommemoratives is also set.
    if (nominal == 200 && (c.isCommemorativeCoin() ? hideCommemoratives : hideNominal[7]))
        return false;
    // Set-only variants are rejected only when professional and ignoreSetOnly are both true.
    return !(professional && ignoreSetOnly && c.setOnly(y, s));
}

void transferHideMarks(Data& data, bool commit) {
    for (int d = 0; d < data.getNumberOfVisibleCountries(); ++d) {
        countryCoinSet* country = data.countryCoinSet(d);
        for (int k = 0; country && k < country->getNumberOfCoinSets(); ++k) {
            ::coinset& set = country->coinset(k);
            // The walk covers the 8 regular slots plus the set's additional 2-euro coins.
            for (int c = 0; c < 8 + set.getNumberOfAdditional2Euros(); ++c)
                if (coin* one = set.existingCoin(c))
                    transferCoin(*one, data.professional(), commit);
        }
    }
}
