#pragma once

// What the main window's pages share about what is shown: one instance, owned by the frame and handed to
// every page by reference.
struct PageState {
    // 1 while the additional-coins tab is shown, 0 while the additional coins are hidden.
    int ADDITIONAL_COINS = 1;
    // Display index of the country whose page is shown; -1 while any other page is shown.
    int currentCountry = -1;
    // Display index of the country page shown last; kept while other pages are shown.
    int lastCountry = 0;
    // Outer tab of the country page built last; 0 at start.
    int lastCountryPageTab = 0;
    // Country page: the coin set shown (0 on the additional coins); nominal page: the page shown.
    int currentCoinSet = 0;
    // The coin shown in the details panel; -1 at start.
    int selectedCoin = -1;
    int lastSelectedCoin = 0;
    // First country shown on the nominal and additional-coins pages: 0 or 22.
    int countriesOffset = 0;
    // First additional coin shown on a country's additional-coins tab: 0, 14, 28 … (pages of 14).
    int additionalCoinsOffset = 0;
    // The default tab of the coin details panel.
    int currentDetailTab = 0;
    // Storage index of the country whose notes are loaded (its identity in the catalogue, which hiding and
    // reordering countries leave as it is); -1 while none is.
    int notesCountry = -1;
};
