#pragma once

#include "model/property.h"

#include <QVector>

class Data;
class coin;
class coinset;

// Counts and values of one slice of the visible catalogue. Every calculate operation first clears all values,
// then walks its slice and leaves its results in the properties; values it does not compute read 0.
// Countries are walked in the user's display order; hidden countries never count.
class Statistic {
public:
    explicit Statistic(Data& data);

    CB_PROPERTY(qint32, coins, Coins)
    CB_PROPERTY(qint32, variants, Variants)
    CB_PROPERTY(qint32, coinsInCollection, CoinsInCollection)
    CB_PROPERTY(qint32, coinsInCollectionInitial, CoinsInCollectionInitial)
    CB_PROPERTY(qint32, variantsInCollection, VariantsInCollection)
    CB_PROPERTY(qint32, variantsInCollectionInitial, VariantsInCollectionInitial)
    CB_PROPERTY(qint32, allInCollection, AllInCollection)
    CB_PROPERTY(qint32, allInCollectionInitial, AllInCollectionInitial)
    CB_PROPERTY(qint32, nominalValue, NominalValue)
    CB_PROPERTY(qint32, nominalValueInitial, NominalValueInitial)
    CB_PROPERTY(qint32, nominalValueSwap, NominalValueSwap)
    CB_PROPERTY(double, value, Value)
    CB_PROPERTY(double, valueInitial, ValueInitial)
    CB_PROPERTY(double, valueSwap, ValueSwap)
    CB_PROPERTY(double, value2, Value2)
    CB_PROPERTY(double, value2Initial, Value2Initial)
    CB_PROPERTY(double, valueSwap2, ValueSwap2)

public:
    // Everything, with the Initial values and money; additional coins unless the user switched them off.
    void calculateForAll();
    // One country (display index) with its additional coins: the five counts.
    void calculateForCountry(qint16 country);
    // One nominal (coin index 0..7) in every coin set of every visible country.
    void calculateForCoin(qint16 coinIndex);
    // The variants of one year (e.g. 2009), Profi mode only: variants, variantsInCollection, allInCollection.
    void calculateForYear(qint16 year);
    // The additional coins of every year of the additional-coin range.
    void calculateForAdditionalCoins();
    // The additional coins of the years from..to (year numbers): every additional coin of each year, the counts.
    void calculateForAdditionalCoinsOfYears(qint16 fromYear, qint16 toYear);
    // The money of one country (display index), with its additional coins unless the user switched them off:
    // nominalValue, value and value2 with their Initial and Swap values; the counts read 0.
    void calculateValuesForCountry(qint16 country);
    // The plain and the later commemoratives of one year.
    void calculateForAdditionalCoinsForYear(qint16 year);
    // The additional coin of one year whose special flag equals `special`.
    void calculateForAdditionalCoinsForYearSpecial(qint16 year, bool special);

private:
    void clear(bool withInitial);
    template <typename Visit> void forEachVisibleCoinset(Visit visit);
    void countVariants(const coin& theCoin, const coinset& set, int fromYear, int toYear);
    void countCoin(const coin& theCoin);
    void countYearOfCoin(const coin& theCoin, const coinset& set, int y);
    void addMoney(const coin& theCoin);
    void countAdditionalCoins(const coinset& set, int year, const QVector<qint16>& coins);
    void countAdditionalCoinsOfYears(int fromYear, int toYear);
    void addMoneyOfCoinset(const coinset& set);

    Data& m_data;
    qint16 m_lastCountry = -1;
    bool m_withInitial = false;
};
