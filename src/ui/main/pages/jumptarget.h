#pragma once

#include <QString>

// A country's additional coins (coin index 8 and above) are shown on its additional-coins tab in pages of 14;
// additionalCoinsOffset is the position of a page's first coin among them.
inline constexpr int kFirstAdditionalCoin = 8;
inline constexpr int kAdditionalCoinsPerPage = 14;

// The offset of the page that shows the additional coin with this coin index.
inline int additionalCoinsPageOf(int coinIndex) {
    return (coinIndex - kFirstAdditionalCoin) / kAdditionalCoinsPerPage * kAdditionalCoinsPerPage;
}

// Where a double click on a coin picture leads: the outer tab first, then what is chosen on that page.
struct JumpTarget {
    int outerTab = 0;
    // Country page: the inner tab, the page of additional coins (its offset, -1 to keep) and the coin.
    int innerTab = 0;
    int additionalCoinsOffset = -1;
    int coin = -1;
    // Nominal page: the page tab; additional-coins page: the year tab's caption.
    int pageTab = 0;
    QString yearCaption;
    // The block of countries that holds the country: 0 for countries 1 to 22, 22 for the following ones.
    int countriesOffset = 0;
};
