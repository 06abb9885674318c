#pragma once

#include <QList>
#include <QStringList>

class Data;

// The shown countries (in display order) and the hidden ones, as the country settings window edits them.
// Countries are held by storage index, so that two countries of the same name stay apart; the lists show
// their names in one language. Nothing reaches the model until applyTo.
class CountryLists {
public:
    CountryLists(const Data& data, int language);

    QStringList shown() const { return namesOf(m_shown); }
    // Kept in the order of their names' sort keys.
    QStringList hidden() const { return namesOf(m_hidden); }
    // The hidden countries a collection that knew the first `knownCountries` of the catalogue has never seen,
    // in the order of the hidden list.
    QStringList hiddenUnknownTo(int knownCountries) const;

    // Moves a country from one list to the other and returns the position to select in the list it left:
    // the same position, the new last one when the last was moved, -1 when that list is now empty or the
    // position was not valid. A shown country goes to the end, or to its sorted place when `sorted`.
    int show(int hiddenPosition, bool sorted);
    int hide(int shownPosition);
    // Swaps the shown country with its neighbour; false when there is none.
    bool moveUp(int shownPosition);
    bool moveDown(int shownPosition);
    // Puts the shown countries in the order of their umlaut sort keys.
    void sortShown();
    // The position of the country (storage index) in the shown list, -1 when it is hidden.
    int showPositionOf(int storageIndex) const;
    // Writes the display indexes: a shown country's position, -1 for a hidden one. Refused (false, the model
    // untouched) when no country would be shown.
    bool applyTo(Data& data) const;

private:
    void sortIntoPlace(int position);
    bool sortsBefore(int a, int b) const;
    QStringList namesOf(const QList<int>& countries) const;
    static int positionAfterRemoval(int removed, int remaining);

    // The names by storage index.
    QStringList m_names;
    QList<int> m_shown;
    QList<int> m_hidden;
};
