#pragma once

#include <QStringList>

// An HTML report cut into pieces that each render on their own, so that the reports page can show the first
// screen at once and add the rest piece by piece. The first piece holds the head and about `firstLines` lines
// of the body, the others about `lines` lines each. A piece ends only before a table or before a row of a
// table: cut inside a table, the piece closes it and the next piece opens it again with the same start tag.
// Joined, the pieces hold every line of the report in its order, plus those closing and reopening tags.
QStringList htmlPieces(const QString& html, int firstLines, int lines);
