#pragma once

class Data;

// The outer tab strip's positions (from 1): the intro, V countries, N nominals, the additional coins when
// shown (A = 1), the reports.
class TabModel {
public:
    enum class Kind { Intro, Country, Nominal, AdditionalCoins, Reports, None };

    TabModel(const Data& data, int additionalCoins);

    int visibleCountries() const { return m_countries; }
    int visibleNominals() const { return m_nominals; }
    int count() const { return m_countries + m_nominals + m_additional + 2; }

    Kind kindOf(int tab) const;
    int countryOf(int tab) const { return tab - 2; }          // display index
    int nominalOf(int tab) const;                             // coin index 0..7, -1 when none
    int countryTab(int displayIndex) const { return displayIndex + 2; }
    int nominalTab(int coinIndex) const;
    int additionalCoinsTab() const { return m_countries + m_nominals + 2; }
    int reportsTab() const { return count(); }

private:
    const Data& m_data;
    int m_countries;
    int m_nominals;
    int m_additional;
};
