/*
 * Builds a catalogue in memory against the report fixture's translations. The constructor sets
 * English for both languages and fixed report colours. addCountry appends countries in display
 * order, addCoinset fills a fresh coin set, and addVariant marks one year and mint of a coin as
 * held at face value. Commemoratives take the next free coin slot and get their variant through
 * addVariant, so the call order decides each one's index.
 */
#include "support/tinycatalogue.h"

#include "core/clock.h"
#include "core/language.h"
#include "support/recorder.h"

TinyCatalogue::TinyCatalogue() {
    // useProgramFolder also sets the languages, so language 1 has to be set after it, not before.
    useProgramFolder(QStringLiteral("reportcatalogue"));
    setLanguage(1);
    setSecondLanguage(1);
    data.setDisplaySetOnly(true);
    data.setAdditionalCoinsEnd(2026);
    data.setReportsTableColour(QStringLiteral("#E9E9F3"));
    data.setReportsTableSetsColour(QStringLiteral("#E1E1FF"));
    data.setReportsLegendColour(QStringLiteral("#BCBCDE"));
    data.setReportsHeadlineColour(QStringLiteral("#D7D7EC"));
    data.setReportsBorderColour(QStringLiteral("#8F8F8F"));
    data.setReportsReportColour(QStringLiteral("#E2E2E2"));
    data.setHtmlReportTableWidth(600);
}

countryCoinSet& TinyCatalogue::addCountry(const QString& name) {
    // m_countries is both the next country index and its display index, so countries show in the
    // order they were added.
    countryCoinSet& country = data.countryCoinSetDirect(m_countries);
    country.setName(1, name);
    country.setDisplayIndex(static_cast<qint16>(m_countries++));
    return country;
}

coinset& TinyCatalogue::addCoinset(countryCoinSet& country, const QString& name, const QStringList& years,
                                   const QStringList& mints) {
    // A country with no coin set yet takes slot 0; otherwise the new set goes at index
    // getNumberOfCoinSets().
    const bool first = !country.existingCoinset(0);
    coinset& set = country.coinset(first ? 0 : country.getNumberOfCoinSets());
    set.initialize();
    static const qint16 nominals[] = {1, 2, 5, 10, 20, 50, 100, 200};
    for (int c = 0; c < 8; ++c) {
        set.coin(c).initialize();
        set.coin(c).setNominal(nominals[c]);
    }
    set.setCoinsetName(1, name);
    set.setYear(0, QStringLiteral("????"));
    for (int y = 0; y < years.size(); ++y)
        set.setYear(y + 1, years[y]);
    // Mint 0 is the translated unknown mint, and the given mints follow from 1, so {"Rome"} puts
    // Rome at mint 1.
    set.setStampPlace(0, 1, translate(QStringLiteral("UNKNOWN")));
    for (int s = 0; s < mints.size(); ++s)
        set.setStampPlace(s + 1, 1, mints[s]);
    return set;
}

coin& TinyCatalogue::addVariant(coinset& set, int c, int y, int s, int copies) {
    coin& theCoin = set.coin(c);
    theCoin.setExists(y, s, true);
    theCoin.setNumbers(y, s, static_cast<qint16>(copies));
    theCoin.setNumbersInitial(y, s, static_cast<qint16>(copies));
    // The nominal is in cents: 200 gives a face value of 2.0.
    const double face = theCoin.nominal() / 100.0;
    // The same face value goes to the variant (y, s) and to (0, 0). For example, coin 7 at year 1,
    // mint 1 gets 2.0 in both places, for current, second and initial values.
    for (auto [yy, ss] : {std::pair{y, s}, std::pair{0, 0}}) {
        theCoin.setValue(yy, ss, face);
        theCoin.setValue2(yy, ss, face);
        theCoin.setValueInitial(yy, ss, face);
        theCoin.setValue2Initial(yy, ss, face);
    }
    return theCoin;
}

coin& TinyCatalogue::addCommemorative(coinset& set, int y, int s, Kind kind, const QString& motive, int copies) {
    // Asking for coin(coinSlots()) takes the slot just past the used ones and makes it used. With
    // the eight regular coins, the first commemorative is coin 8. This is why the variant below
    // uses coinSlots() - 1.
    coin& additional = set.coin(set.coinSlots());
    additional.initialize();
    additional.setNominal(200);
    // Copies the year and mint counts of slot 7, the 2 euro coin, so the commemorative spans the
    // same years and mints.
    additional.setNumberOfYears(set.coin(7).numberOfYears());
    additional.setNumberOfStampPlaces(set.coin(7).numberOfStampPlaces());
    additional.setSpecial(kind == Kind::Special);
    additional.setSecondCommemorative(kind == Kind::Second);
    // For example, year index 1 = "2025" with Kind::Second gives "2 € (2025/2)".
    const QString mark = kind == Kind::Second ? QStringLiteral("/2") : kind == Kind::Special ? QStringLiteral("*") : QString();
    additional.setCommemorativeCoinName(QStringLiteral("2 € (") + set.year(y) + mark + QLatin1Char(')'));
    additional.setMotiveTitel(1, motive);
    additional.setMotiveTitelLong(1, motive);
    const int index = set.coinSlots() - 1;
    // With the default of 0 copies, the variant exists but its number is 0.
    addVariant(set, index, y, s, copies);
    return additional;
}

coin& TinyCatalogue::addLaterCommemorative(coinset& set, int y, int s, int numberInYear, const QString& motive, int copies) {
    // The coin is created as Second first. Its name is then rebuilt from laterCoinMark(), which is
    // read only after setNumberInYear has stored the number.
    coin& later = addCommemorative(set, y, s, Kind::Second, motive, copies);
    later.setNumberInYear(static_cast<qint16>(numberInYear));
    later.setCommemorativeCoinName(QStringLiteral("2 € (") + set.year(y) + later.laterCoinMark() + QLatin1Char(')'));
    return later;
}
