#pragma once

#include "core/texthelpers.h"

#include <QString>

// Text functions of the report writers. Widths count characters.

// Spaces before the text up to `width`; a text that does not fit keeps its rightmost `width` characters.
QString alignRight(const QString& text, int width);
// Half the free room before the text (rounded down), the rest after it; a text that does not fit keeps its
// rightmost `width` characters.
QString centerText(const QString& text, int width);
// The text of a translation key with spaces before it up to `width`; never shortened.
QString translatedAlignRight(const QString& key, int width);
// German umlauts and sharp s written with plain letters, for the monospace text reports.
QString transliterateUmlauts(const QString& text);
// German umlauts and sharp s as HTML entities, except in language 12, whose texts stay as they are.
QString escapeUmlautsHtml(const QString& text);
// A text from the catalogue, the translations or the user as HTML text or attribute value: "&", "<", ">" and
// '"' as entities, then the umlauts as escapeUmlautsHtml writes them.
QString escapeHtml(const QString& text);

// A whole number in the user's number format, without thousands separators (table cells and counts).
QString plainNumber(qint64 n);
// Today in the user's short date format.
QString reportDate();
