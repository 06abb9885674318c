#pragma once

#include "ui/main/tabmodel.h"

#include <QString>

class Data;
class ImageList;

// Image positions in imlFlags: the coloured flag of storage index p at p + 1 (grey p + 17) up to p = 14,
// then at 2p + 3 (grey 2p + 4); 16 and 32 the coloured and grey symbol of the nominal and additional-coins
// tabs. 0 is no icon.
int flagImageIndex(int p, bool grey);

// Image positions in imlEurope, used by the page tabs and the year tabs.
inline constexpr int kEuropeColoured = 1;
inline constexpr int kEuropeGrey = 2;

// Which icon each tab and years-table row carries, by the two icon modes of the collection (tabIconMode for
// the outer tabs, innerTabIconMode for the inner tabs and the rows): 0 none, 1 always coloured, 2 coloured
// when complete, 3 coloured or grey, 4 and 5 as 2 and 3 but judged by the Standard rule in both program
// modes. The answers are image positions.
class TabIcons {
public:
    TabIcons(Data& data, int additionalCoins);

    // Outer tab t of tbsOptions; the intro and reports tabs never have one.
    int outerTab(int t) const;
    // Inner tab of the country with display index d (coin set innerTab - 1, or the additional coins beyond
    // the last coin set).
    int countryInnerTab(int displayIndex, int innerTab) const;
    // Page tab of tbsCoins for the nominal with coin index c (coin set pageTab - 1).
    int nominalPageTab(int coinIndex, int pageTab) const;
    // Year tab of tbsAdditionalCoins by its caption ("2009", "2009*", "2009/2", "2025/3").
    int yearTab(const QString& caption) const;
    // A years-table row of the country with display index d; completeness given by the caller.
    int tableRow(int displayIndex, bool complete) const;

private:
    static int choose(int mode, bool complete, int coloured, int grey);
    bool byProfiTest(int mode) const;
    bool countryComplete(int displayIndex, int mode) const;
    bool nominalComplete(int coinIndex, int coinset, int mode) const;
    bool coinsetComplete(int displayIndex, int coinset, int mode) const;
    bool additionalComplete(int mode) const;
    bool yearComplete(const QString& caption, int mode) const;
    int flagOf(int displayIndex, bool grey) const;

    Data& m_data;
    TabModel m_tabs;
};

// The two pictures of imlEurope: a ring of twelve stars on blue, and the same in grey.
void fillEuropeImages(ImageList& list);
