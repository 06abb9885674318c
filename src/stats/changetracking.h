#pragma once

#include <QString>

class Data;
class Statistic;

// The totals of the collection at the start of the tracking period, taken once per program start.
struct TrackerSnapshot {
    qint32 allInCollection = 0;
    qint32 coinsInCollection = 0;
    qint32 variantsInCollection = 0;
    qint32 nominalValue = 0; // cents
    double value = 0.0;
    double value2 = 0.0;
};

// The snapshot of a loaded collection: the Initial totals of calculateForAll, computed in Profi mode (the mode
// is switched back afterwards).
TrackerSnapshot takeTrackerSnapshot(Data& data, Statistic& statistic);
// A collection that has no file yet: tracking on, one program run as period, starting today; all zero.
TrackerSnapshot startTrackingNewCollection(Data& data);

// The texts of one of the intro page's boxes of figures (the overview and today's changes); the page only
// places them.
struct FigureTexts {
    QString title;               // copies, e.g. "+ 1 piece in the collection:"
    QString coins;               // coins, and in Profi mode a second line with the variants
    QString nominalLabel;
    QString nominalValue;
    bool collectorShown = false; // Profi mode only
    QString collectorLabel;
    QString value1Label;
    QString value1;
    bool value2Shown = false;    // while the value-2 columns are shown
    QString value2Label;
    QString value2;
};

struct TodayChanges : FigureTexts {
    bool shown = false; // tracking is on and some total differs from the snapshot
};

// Compares the current totals (calculateForAll) with the snapshot.
TodayChanges todayChanges(Data& data, Statistic& statistic, const TrackerSnapshot& start);
// The same of totals already calculated by calculateForAll.
TodayChanges todayChangesOfTotals(const Data& data, const Statistic& statistic, const TrackerSnapshot& start);

// The translation of "COINS" or "COIN", lower-cased in every language but German.
QString coinWord(const QString& key);

// "+/- 0 " and the plural for no change, "+ 1 " or "- 1 " and the singular, else the sign, the count and the
// plural.
QString changePhrase(qint64 difference, const QString& singular, const QString& plural);
// "+/- 0" for no change, else the sign and the amount in euros.
QString moneyChange(double difference);
