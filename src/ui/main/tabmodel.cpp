/*
 * Maps outer tab positions to their kinds and back, from the visible country and nominal counts
 * that Data gives when the model is built.
 */
#include "ui/main/tabmodel.h"

#include "model/data.h"

TabModel::TabModel(const Data& data, int additionalCoins)
    : m_data(data), m_countries(data.getNumberOfVisibleCountries()), m_nominals(data.getNumberOfVisibleNominals()),
      m_additional(additionalCoins) {}

TabModel::Kind TabModel::kindOf(int tab) const {
    if (tab < 1 || tab > count())
        return Kind::None;
    if (tab == 1)
        return Kind::Intro;
    if (tab <= m_countries + 1)
        return Kind::Country;
    if (tab <= m_countries + m_nominals + 1)
        return Kind::Nominal;
    // Example: V = 3, N = 2, A = 1 gives count 8. That makes tab 1 the intro, 2-4 countries, 5-6
    // nominals, 7 additional coins and 8 reports. With A = 0 this branch is never reached.
    if (tab == count() - 1)
        return Kind::AdditionalCoins;
    return Kind::Reports;
}

int TabModel::nominalOf(int tab) const { return m_data.getCorrectCoinIndex(tab - m_countries - 2); }

int TabModel::nominalTab(int coinIndex) const {
    // Coin indices 8 and up belong to the additional coins tab.
    if (coinIndex >= 8)
        return additionalCoinsTab();
    return m_countries + m_data.getCorrectTabIndex(coinIndex) + 2;
}
