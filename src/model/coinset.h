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
    ::coin* existingCoin(int c);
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

    // Queries over the coin set's coins. The coin range is the regular coins plus, unless the user switched
    // them off, the additional coins. Years of additional coins are year numbers (2004 ..), not indexes.
    bool anyCoinMissing() const;
    bool anyCoinMissingStandard() const { return anyCoinMissing(); }
    bool anyCoinMissingIgnoringAdditional() const;
    bool anyCoinToOffer(int min) const;
    bool anyCoinMissingProf(int y, int s) const;
    bool anyCoinMissingIgnoringAdditionalProf(int y, int s) const;
    bool anyCoinToOfferProf(int y, int s, int min) const;
    bool anyCoinMissingCountryProf() const;
    bool anyCoinToOfferCountryProf(int min) const;
    bool anyCoinMissingForYearAndStampingPlace(int y, int s) const;
    bool coinMissingCountryProf(int c) const;
    bool anyAdditionalCoinMissingStandard() const;
    bool anyAdditionalCoinToOfferStandard(int min) const;
    bool anyAdditionalCoinMissingProf() const;
    bool anyAdditionalCoinToOfferProf(int min) const;
    bool additionalCoinVisible(int year) const;
    bool additionalCoinVisibleForSecondCoin(int year) const;
    bool additionalCoinVisibleSpecial(int year, bool special) const;
    // The highest matching additional coin index, -1 when none.
    qint16 additionalCoinIndex(int year) const;
    // The later commemorative numbered 2 (a coin marked later without a number is number 2).
    qint16 additionalCoinIndexForSecondCoin(int year) const;
    // The later commemorative of the year with this number (2, 3 ...).
    qint16 additionalCoinIndexForLaterCoin(int year, int n) const;
    qint16 additionalCoinIndexSpecial(int year, bool special) const;
    // The numbers of the later commemoratives of the year, ascending, each once.
    QVector<int> laterCoinNumbers(int year) const;
    // The later commemoratives of the year by their number.
    QVector<qint16> laterCoinsOfYear(int year) const;
    // The year's additional coins in the order every count and list takes them: the plain one, the later ones
    // by their number, the special one; only those there are.
    QVector<qint16> additionalCoinsOfYear(int year) const;
    bool anyAdditionalCoinVisible(int y, int s) const;
    bool anyAdditionalCoinMissingForYearAndStampingPlace(int y, int s) const;
    bool anyCoinVisible(int y, int s) const;
    bool anyCoinExists(int y, int s) const;
    qint32 getMissingVariants() const;
    qint32 getVariantsToOffer(int min) const;
    qint32 getMissingVariantsIgnoringAdditionalCoins() const;
    qint32 getVariantsToOfferIgnoringAdditionalCoins(int min) const;

private:
    int coinRangeEnd() const; // the last coin of the coin range
    static QString yearStampPlaceKey(int s, int y, int l);

    Data* m_owner;
    std::vector<std::unique_ptr<::coin>> m_coins;
    LanguageTexts m_shortCoinsetName;
    QVector<QString> m_year;
    QVector<LanguageTexts> m_stampPlace;
    QHash<QString, QString> m_yearStampPlaces;
};
