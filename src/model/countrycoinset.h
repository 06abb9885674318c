#pragma once

#include "model/coinset.h"
#include "model/property.h"

#include <memory>
#include <vector>

class Data;

// One euro-issuing country with its coin sets.
class countryCoinSet {
public:
    explicit countryCoinSet(Data* owner);
    ~countryCoinSet();

    CB_LANGUAGE_TEXT(name, Name)
    CB_LANGUAGE_TEXT(displayName, DisplayName)
    CB_LANGUAGE_TEXT(shortDisplayName, ShortDisplayName)
    CB_LANGUAGE_TEXT(countryInfosFile, CountryInfosFile)
    CB_PROPERTY(QString, flag, Flag)
    CB_PROPERTY(qint16, displayIndex, DisplayIndex)
    CB_PROPERTY(QString, countryCode, CountryCode)

public:
    // The coin set with index k; the list grows to k and a missing coin set is created empty.
    ::coinset& coinset(int k);
    const ::coinset* existingCoinset(int k) const;
    ::coinset* existingCoinset(int k);

    void initialize();
    int getNumberOfCoinSets() const { return int(m_coinsets.size()); }
    qint16 getMaxCoinsetIndex(int c) const;

    // The catalogue number of coin c of coin set k for year index y; built from the country code when the
    // catalogue gives none.
    QString getCatalognumber(int k, int c, int y) const;

    // Queries over all coin sets of the country.
    bool anyCoinMissing() const;
    bool anyCoinMissingStandard() const;
    bool anyCoinMissingCountryProf() const;
    bool coinMissingCountryProf(int c) const;
    bool anyCoinMissingForYearAndStampingPlace(int k, int y, int s) const;
    qint32 getMissingVariants() const;
    qint32 getVariantsToOffer(int min) const;
    qint32 getMissingVariantsIgnoringAdditionalCoins() const;
    qint32 getVariantsToOfferIgnoringAdditionalCoins(int min) const;

private:
    Data* m_owner;
    std::vector<std::unique_ptr<::coinset>> m_coinsets;
};
