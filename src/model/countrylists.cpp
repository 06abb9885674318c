/*
 * Builds the shown list from the model's display indexes and the hidden list from countries with a
 * negative display index. Both lists are then edited in memory. The hidden list stays ordered by
 * umlautSortKey of the names, while the shown list keeps the user's order unless it is sorted.
 * applyTo writes each shown position back as the display index.
 */
#include "model/countrylists.h"

#include "core/texthelpers.h"
#include "model/data.h"

#include <algorithm>
#include <iterator>

CountryLists::CountryLists(const Data& data, int language) {
    for (int i = 0; i < data.getNumberOfCountries(); ++i) {
        const countryCoinSet* country = data.existingCountry(i);
        // A missing country still gets an empty name, so m_names stays indexed by storage index.
        m_names.append(country ? country->name(language) : QString());
        if (country && country->displayIndex() < 0)
            m_hidden.append(i);
    }
    for (int d = 0; d < data.getNumberOfVisibleCountries(); ++d)
        m_shown.append(data.getCcsIndexByDisplayIndex(d));
    // A stable sort keeps countries with equal sort keys in storage order.
    std::stable_sort(m_hidden.begin(), m_hidden.end(), [this](int a, int b) { return sortsBefore(a, b); });
}

bool CountryLists::sortsBefore(int a, int b) const { return umlautSortKey(m_names[a]) < umlautSortKey(m_names[b]); }

QStringList CountryLists::namesOf(const QList<int>& countries) const {
    QStringList names;
    for (int i : countries)
        names.append(m_names[i]);
    return names;
}

QStringList CountryLists::hiddenUnknownTo(int knownCountries) const {
    QList<int> unknown;
    std::copy_if(m_hidden.begin(), m_hidden.end(), std::back_inserter(unknown),
                 [knownCountries](int i) { return i >= knownCountries; });
    return namesOf(unknown);
}

int CountryLists::positionAfterRemoval(int removed, int remaining) {
    // For example, removing position 4 with 4 entries left selects 3, and removing position 1 with
    // 4 left selects 1.
    return remaining == 0 ? -1 : std::min(removed, remaining - 1);
}

int CountryLists::show(int hiddenPosition, bool sorted) {
    if (hiddenPosition < 0 || hiddenPosition >= m_hidden.size())
        return -1;
    // The country is appended to the shown list. It is sorted into place only when sorted is true.
    m_shown.append(m_hidden.takeAt(hiddenPosition));
    if (sorted)
        sortIntoPlace(int(m_shown.size()) - 1);
    return positionAfterRemoval(hiddenPosition, int(m_hidden.size()));
}

int CountryLists::hide(int shownPosition) {
    if (shownPosition < 0 || shownPosition >= m_shown.size())
        return -1;
    const int country = m_shown.takeAt(shownPosition);
    // upper_bound keeps the hidden list sorted and puts the country after any entries with an
    // equal key.
    const auto place = std::upper_bound(m_hidden.begin(), m_hidden.end(), country,
                                        [this](int a, int b) { return sortsBefore(a, b); });
    m_hidden.insert(place, country);
    return positionAfterRemoval(shownPosition, int(m_shown.size()));
}

bool CountryLists::moveUp(int shownPosition) {
    if (shownPosition < 1 || shownPosition >= m_shown.size())
        return false;
    m_shown.swapItemsAt(shownPosition, shownPosition - 1);
    return true;
}

// This swaps shownPosition + 1 with shownPosition. On the last position, moveUp's bound check
// makes it return false.
bool CountryLists::moveDown(int shownPosition) { return moveUp(shownPosition + 1); }

void CountryLists::sortShown() {
    // Each pass sorts the prefix up to i, so the whole list ends in key order.
    for (int i = 0; i < m_shown.size(); ++i)
        sortIntoPlace(i);
}

// One step of an insertion sort: the entry moves up while it sorts before the one above it.
void CountryLists::sortIntoPlace(int position) {
    for (int p = position; p > 0 && sortsBefore(m_shown[p], m_shown[p - 1]); --p)
        m_shown.swapItemsAt(p, p - 1);
}

int CountryLists::showPositionOf(int storageIndex) const { return int(m_shown.indexOf(storageIndex)); }

bool CountryLists::applyTo(Data& data) const {
    if (m_shown.isEmpty())
        return false;
    for (int i = 0; i < data.getNumberOfCountries(); ++i)
        data.countryCoinSetDirect(i).setDisplayIndex(static_cast<qint16>(showPositionOf(i)));
    return true;
}
