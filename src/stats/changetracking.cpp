/*
 * Builds a snapshot of the collection totals at the start of a tracking period and turns the
 * differences between the current totals and that snapshot into signed, translated phrases for the
 * intro page's box of today's changes. takeTrackerSnapshot runs calculateForAll and copies its
 * Initial totals. todayChanges recalculates and hands over to todayChangesOfTotals, which fills
 * the texts only while tracking is on and some compared total differs. Nominal values are whole
 * cents and are divided by 100 before they are formatted as euros.
 */
#include "stats/changetracking.h"

#include "core/clock.h"
#include "core/language.h"
#include "model/data.h"
#include "stats/numbertexts.h"
#include "stats/statistic.h"

#include <QLocale>
#include <cmath>

// Profi mode is switched on only for the calculation, so countVariants also fills the Initial
// variant count. The old mode is restored before the results are read. Afterwards the statistic
// still holds totals counted in Profi mode, so a caller in Standard mode must recalculate before
// it reads the current totals.
TrackerSnapshot takeTrackerSnapshot(Data& data, Statistic& statistic) {
    const bool professional = data.professional();
    data.setProfessional(true);
    statistic.calculateForAll();
    data.setProfessional(professional);
    TrackerSnapshot snapshot;
    snapshot.allInCollection = statistic.allInCollectionInitial();
    snapshot.coinsInCollection = statistic.coinsInCollectionInitial();
    snapshot.variantsInCollection = statistic.variantsInCollectionInitial();
    snapshot.nominalValue = statistic.nominalValueInitial();
    snapshot.value = statistic.valueInitial();
    snapshot.value2 = statistic.value2Initial();
    return snapshot;
}

// The snapshot is all zero, so every piece collected during the period shows up as a change.
TrackerSnapshot startTrackingNewCollection(Data& data) {
    data.setTrackChanges(true);
    data.setTrackChangesPeriod(0);
    data.setTrackChangesDate(today());
    return {};
}

// For example, -3 gives "- 3 " and the plural, and -1 gives "- 1 " and the singular. Counts above
// one are grouped in the interface locale's format.
QString changePhrase(qint64 difference, const QString& singular, const QString& plural) {
    if (difference == 0)
        return QStringLiteral("+/- 0 ") + plural;
    const QString sign = difference > 0 ? QStringLiteral("+ ") : QStringLiteral("- ");
    // The difference of two qint32 totals fits in qint64, so negating it cannot overflow.
    const qint64 amount = difference > 0 ? difference : -difference;
    if (amount == 1)
        return sign + QStringLiteral("1 ") + singular;
    return sign + countText(amount, interfaceLocale()) + QLatin1Char(' ') + plural;
}

// The test against 0.0 is exact. For example, -2.5 gives "- " and the euro text of 2.5.
QString moneyChange(double difference) {
    if (difference == 0.0)
        return QStringLiteral("+/- 0");
    const QString sign = difference > 0 ? QStringLiteral("+ ") : QStringLiteral("- ");
    return sign + euroText(std::fabs(difference), interfaceLocale());
}

QString coinWord(const QString& key) {
    const QString text = translate(key);
    // Language 0 keeps the translation's capitalisation, and every other language lower-cases it.
    return language() == 0 ? text : text.toLower();
}

namespace {

// In Standard mode only coins, pieces and nominal value are compared. Profi mode also compares
// variants and value 1, and compares value 2 only while its columns are shown. The money values
// are compared exactly.
bool anythingChanged(const Data& data, const Statistic& now, const TrackerSnapshot& start) {
    const bool standardChange = now.coinsInCollection() != start.coinsInCollection ||
                                now.allInCollection() != start.allInCollection || now.nominalValue() != start.nominalValue;
    if (!data.professional())
        return standardChange;
    return standardChange || now.variantsInCollection() != start.variantsInCollection || now.value() != start.value ||
           (!data.hideValue2Columns() && now.value2() != start.value2);
}

// The value-1 label is the bare translation of "VALUE" while the value-2 columns are hidden, and
// "VALUE1:" otherwise. The value-2 texts are filled only while those columns are shown.
void fillCollectorValues(const Data& data, const Statistic& now, const TrackerSnapshot& start, TodayChanges& changes) {
    const QString valueWord = translate(QStringLiteral("VALUE"));
    changes.collectorShown = true;
    changes.collectorLabel = translate(QStringLiteral("COLLECTOR_VALUE")) + QLatin1Char(':');
    changes.value1Label = data.hideValue2Columns() ? valueWord : valueWord + QStringLiteral("1:");
    changes.value1 = moneyChange(now.value() - start.value);
    changes.value2Shown = !data.hideValue2Columns();
    if (changes.value2Shown) {
        changes.value2Label = valueWord + QStringLiteral("2:");
        changes.value2 = moneyChange(now.value2() - start.value2);
    }
}

} // namespace

// Recalculates the current totals so that they can be compared with the snapshot.
TodayChanges todayChanges(Data& data, Statistic& statistic, const TrackerSnapshot& start) {
    statistic.calculateForAll();
    return todayChangesOfTotals(data, statistic, start);
}

TodayChanges todayChangesOfTotals(const Data& data, const Statistic& statistic, const TrackerSnapshot& start) {
    TodayChanges changes;
    // When this is false, every text stays empty and the page shows nothing.
    changes.shown = data.trackChanges() && anythingChanged(data, statistic, start);
    if (!changes.shown)
        return changes;
    // For example, 2 more pieces give "+ 2 pieces in the collection:" through changePhrase.
    changes.title = changePhrase(statistic.allInCollection() - start.allInCollection, translate(QStringLiteral("PIECE")),
                                 translate(QStringLiteral("PIECES"))) +
                    QLatin1Char(' ') + translate(QStringLiteral("IN_THE_COLLECTION")) + QLatin1Char(':');
    // The coins line always ends with a line break, so in Profi mode the variants follow on a
    // second line.
    changes.coins = changePhrase(statistic.coinsInCollection() - start.coinsInCollection, coinWord(QStringLiteral("COIN")),
                                 coinWord(QStringLiteral("COINS"))) +
                    QLatin1Char('\n');
    if (data.professional())
        changes.coins += changePhrase(statistic.variantsInCollection() - start.variantsInCollection,
                                      translate(QStringLiteral("VARIANT")), translate(QStringLiteral("VARIANTS")));
    changes.nominalLabel = translate(QStringLiteral("NOMINAL")) + QLatin1Char(':');
    // The nominal totals are cents, so a difference of 250 is shown as 2.50 euros.
    changes.nominalValue = moneyChange((statistic.nominalValue() - start.nominalValue) / 100.0);
    // The collector values are filled only in Profi mode and otherwise stay hidden.
    if (data.professional())
        fillCollectorValues(data, statistic, start, changes);
    return changes;
}
