#pragma once

#include "model/data.h"
#include "support/guards.h"

#include <QStringList>

// A catalogue built in code for tests that need other data than the fixture files: countries shown in the order
// they are added, coin sets with eight regular coins (1 cent .. 2 euro) and commemorative coins. Texts are
// English (language 1) and come from the report catalogue's translations; today is 21 March 2026.
class TinyCatalogue {
public:
    TinyCatalogue();

    enum class Kind { Plain, Second, Special };

    countryCoinSet& addCountry(const QString& name);
    // A coin set with its years (year texts) and mints; no variant exists yet.
    coinset& addCoinset(countryCoinSet& country, const QString& name, const QStringList& years, const QStringList& mints);
    // Marks the variant (y, s) of coin c as existing with `copies` copies (value: the face value).
    coin& addVariant(coinset& set, int c, int y, int s, int copies);
    // A commemorative coin of year index y, existing at mint s.
    coin& addCommemorative(coinset& set, int y, int s, Kind kind, const QString& motive, int copies = 0);
    // A later commemorative of year index y with its number in the year (2, 3 ...), as the catalogue's
    // "SCO k c n" line makes it.
    coin& addLaterCommemorative(coinset& set, int y, int s, int numberInYear, const QString& motive, int copies = 0);

    Data data;

private:
    TodayGuard m_today{QDate(2026, 3, 21)};
    LanguageGuard m_languages;
    int m_countries = 0;
};
