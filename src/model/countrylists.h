#pragma once

#include <QStringList>

class Data;

// The shown countries (in display order) and the hidden ones, by their names in one language, as the
// country settings window edits them. Nothing reaches the model until applyTo.
class CountryLists {
public:
    CountryLists(const Data& data, int language);

    const QStringList& shown() const { return m_shown; }
    // Kept in the order of their sort keys.
    const QStringList& hidden() const { return m_hidden; }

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
    // The position of the last shown entry equal to the name, -1 when absent.
    int showPositionOf(const QString& name) const;
    // Writes the display indexes: a shown country's position, -1 for a hidden one. Refused (false, the model
    // untouched) when no country would be shown.
    bool applyTo(Data& data) const;

private:
    void sortIntoPlace(int position);
    static int positionAfterRemoval(int removed, int remaining);

    int m_language;
    QStringList m_shown;
    QStringList m_hidden;
};
