#pragma once

#include <QString>

// Small text helpers shared by the windows and the report writers.

// The first character in upper case, the rest unchanged; an empty text stays empty.
QString capitalizeFirst(const QString& text);
// The smaller of the two (b when they are equal).
qint16 minimumOf(qint16 a, qint16 b);
// Every "&" doubled, so that a label shows the ampersand instead of an access-key mark.
QString escapeAmpersands(const QString& text);
// Every blank replaced by "&nbsp;", for HTML output.
QString nonBreakingSpaces(const QString& text);
// The sort key of a country name: umlauts and ß spelt out ("Ä" → "Ae", "ß" → "ss"), so that "Österreich"
// sorts as "Oesterreich". Keys compare by character code.
QString umlautSortKey(const QString& text);
// The form in which texts are compared by the coin search: lower case, accents and other marks dropped
// ("Österreich" → "osterreich", "Élysée" → "elysee"), and the letters that carry no mark to drop spelt out
// ("ß" → "ss", "æ" → "ae", "œ" → "oe", "ø" → "o", "ł" → "l", "đ" → "d").
QString searchFoldKey(const QString& text);
// Whether a text may stand as a colour in an HTML report's attribute: "#" and six hexadecimal digits, or a
// colour name of up to 20 ASCII letters ("red", "LightBlue"); anything else could break out of the attribute.
bool isHtmlColour(const QString& text);
