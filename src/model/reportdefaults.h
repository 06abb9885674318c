#pragma once

#include <QString>

// The colours and the table width of HTML reports as a collection file without them starts, and as the HTML
// options window's defaults button gives them. A new collection takes the five colours but not the table-sets
// colour and the width.
namespace reportDefaults {

inline QString reportColour() { return QStringLiteral("#E2E2E2"); }
inline QString headlineColour() { return QStringLiteral("#D7D7EC"); }
inline QString legendColour() { return QStringLiteral("#BCBCDE"); }
inline QString tableColour() { return QStringLiteral("#E9E9F3"); }
inline QString tableSetsColour() { return QStringLiteral("#E1E1FF"); }
inline QString borderColour() { return QStringLiteral("#8F8F8F"); }
constexpr qint16 tableWidth = 600;

} // namespace reportDefaults
