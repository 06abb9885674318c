/*
 * Fills a professional-mode Data directly. It sets countries with a display index, coin sets with
 * nominals, year texts and mint names, and additional coins marked as existing in one year at
 * stamping place 1.
 */
#include "support/smallcatalogue.h"

SmallCatalogue::SmallCatalogue() { data.setProfessional(true); }

countryCoinSet& SmallCatalogue::country(int i, int displayIndex) {
    countryCoinSet& created = data.countryCoinSetDirect(i);
    created.setDisplayIndex(static_cast<qint16>(displayIndex));
    return created;
}

coinset& SmallCatalogue::addCoinset(int i, int k, const QStringList& years, int places) {
    // Nominals in cents, 1 cent to 2 euro, for slots 0..7.
    static const qint16 nominals[8] = {1, 2, 5, 10, 20, 50, 100, 200};
    coinset& set = data.countryCoinSetDirect(i).coinset(k);
    for (int c = 0; c < 8; ++c)
        set.coin(c).setNominal(nominals[c]);
    set.setYear(0, QStringLiteral("????"));
    for (int y = 1; y <= years.size(); ++y)
        set.setYear(y, years[y - 1]);
    // The loop includes s == places, so places = 2 names "Mint 0", "Mint 1" and "Mint 2".
    for (int s = 0; s <= places; ++s)
        set.setStampPlace(s, 0, QStringLiteral("Mint %1").arg(s));
    return set;
}

coin& SmallCatalogue::addAdditional(coinset& set, int c, int y, Kind kind) {
    coin& additional = set.coin(c);
    additional.setNominal(200);
    // Takes the set's year and place counts before marking the variant, so the coin spans the same
    // years and places as the set.
    additional.setNumberOfYears(set.numberOfYears());
    additional.setNumberOfStampPlaces(set.numberOfStampPlaces());
    additional.setSpecial(kind == Special);
    additional.setSecondCommemorative(kind == Second);
    additional.setExists(y, 1, true);
    // For example, year "2005" with Second gives "2 € (2005/2)", and with Special gives "2 €
    // (2005*)".
    const QString mark = kind == Special ? QStringLiteral("*") : kind == Second ? QStringLiteral("/2") : QString();
    additional.setCommemorativeCoinName(QStringLiteral("2 € (") + set.year(y) + mark + QLatin1Char(')'));
    return additional;
}
