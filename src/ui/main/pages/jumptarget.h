#pragma once

#include <QString>

// Where a double click on a coin picture leads: the outer tab first, then what is chosen on that page.
struct JumpTarget {
    int outerTab = 0;
    // Country page: the inner tab, the first additional coin shown (0 or 14, -1 to keep) and the coin.
    int innerTab = 0;
    int additionalCoinsOffset = -1;
    int coin = -1;
    // Nominal page: the page tab; additional-coins page: the year tab's caption.
    int pageTab = 0;
    QString yearCaption;
    // The block of countries that holds the country: 0 for countries 1 to 22, 22 for the following ones.
    int countriesOffset = 0;
};
