#pragma once

#include "model/coin.h"
#include "model/property.h"

#include <QHash>
#include <memory>
#include <vector>

// One series of coins of a country, with its years and stamping places.
class coinset {
public:
    explicit coinset(Data* owner);
    ~coinset();

    CB_LANGUAGE_TEXT(coinsetName, CoinsetName)

public:
    // The coin with index c; the list grows to c and a missing coin is created empty.
    ::coin& coin(int c);
    // The coin when it exists, else nothing; never grows the list.
    const ::coin* existingCoin(int c) const;
    int coinSlots() const { return int(m_coins.size()); }

    // Falls back to coinsetName of the same language, not to the second language.
    QString shortCoinsetName(int l) const;
    void setShortCoinsetName(int l, const QString& text) { storeLanguageText(m_shortCoinsetName, l, text); }

    QString year(int y) const { return grownGet(m_year, y); }
    void setYear(int y, const QString& text); // the list becomes exactly 0..y

    QString stampPlace(int s, int l) const;
    void setStampPlace(int s, int l, const QString& name);

    void initialize();
    qint16 numberOfYears() const { return static_cast<qint16>(m_year.size() - 1); }
    qint16 numberOfStampPlaces() const { return static_cast<qint16>(m_stampPlace.size() - 1); }
    int getNumberOfAdditional2Euros() const { return coinSlots() - 1 - 7; }
    qint16 getYearIndex(int yearNumber) const;
    QString getYearRange(int from, int to) const;

    // False when the key is already taken (the loader turns that into a file error).
    bool addStampPlace(int s, int y, int l, const QString& name);
    QString getStampPlace(int s, int y, int l) const;
    QString getShortStampPlace(int s, int y, int l) const;

private:
    static QString yearStampPlaceKey(int s, int y, int l);

    Data* m_owner;
    std::vector<std::unique_ptr<::coin>> m_coins;
    LanguageTexts m_shortCoinsetName;
    QVector<QString> m_year;
    QVector<LanguageTexts> m_stampPlace;
    QHash<QString, QString> m_yearStampPlaces;
};
