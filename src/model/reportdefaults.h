#pragma once

#include <QString>

// The colours and the table width of HTML reports as a collection file without them starts, and as the HTML
// options window's defaults button gives them. A new collection takes them all: a table width of 0 would
// squeeze the extended HTML report to one letter per line.
namespace reportDefaults {

inline QString reportColour() { return QStringLiteral("#E2E2E2"); }
inline QString headlineColour() { return QStringLiteral("#D7D7EC"); }
inline QString legendColour() { return QStringLiteral("#BCBCDE"); }
inline QString tableColour() { return QStringLiteral("#E9E9F3"); }
inline QString tableSetsColour() { return QStringLiteral("#E1E1FF"); }
inline QString borderColour() { return QStringLiteral("#8F8F8F"); }
constexpr qint16 tableWidth = 600;

} // namespace reportDefaults
