/*
 * Builds the later-coins fixture. Each country gets one coin set whose eight regular coins exist
 * once in every year at mint index 1. Commemoratives are then appended in a fixed order, so their
 * coin slots match the constants in the header.
 */
#include "support/latercoins.h"

namespace {

using Kind = TinyCatalogue::Kind;

// Year indices run from 1 to years.size(), because index 0 holds the placeholder year. c covers
// the eight regular slots 0..7.
coinset& withRegularCoins(TinyCatalogue& tiny, const QString& country, const QStringList& years, const QString& mint) {
    coinset& set = tiny.addCoinset(tiny.addCountry(country), QStringLiteral("Series"), years, {mint});
    for (int y = 1; y <= years.size(); ++y)
        for (int c = 0; c < 8; ++c)
            tiny.addVariant(set, c, y, 1, 1);
    return set;
}

} // namespace

LaterCoinsCatalogue::LaterCoinsCatalogue()
    : holySee(withRegularCoins(tiny, QStringLiteral("Holy See"), {QStringLiteral("2024"), QStringLiteral("2025")},
                               QStringLiteral("Rome"))),
      other(withRegularCoins(tiny, QStringLiteral("Other"), {QStringLiteral("2025")}, QStringLiteral("Paris"))) {
    // The call order decides the slots: Plain 8, Third 9, Second 10, Special 11. Year index 2 is
    // "2025" and 1 is "2024". Reordering these calls breaks kPlain..kSpecial.
    tiny.addCommemorative(holySee, 2, 1, Kind::Plain, QStringLiteral("Plain"));
    tiny.addLaterCommemorative(holySee, 2, 1, 3, QStringLiteral("Third"));
    tiny.addLaterCommemorative(holySee, 2, 1, 2, QStringLiteral("Second"));
    tiny.addCommemorative(holySee, 1, 1, Kind::Special, QStringLiteral("Special"));
    tiny.addCommemorative(other, 1, 1, Kind::Plain, QStringLiteral("Other plain"));
    tiny.addLaterCommemorative(other, 1, 1, 2, QStringLiteral("Other second"));
}
