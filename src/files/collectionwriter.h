#pragma once

#include <QString>

class AtomicTextFile;
class Data;

// Writes the whole collection (head, settings, records of every country) into the file.
void writeCollection(const Data& data, AtomicTextFile& file);

// A coin's comment as its CUC record holds it: in memory its lines end in a line feed, in the file the comment is
// one line with "#" between them; reading turns every "#" back into a line end.
QString oneLineComment(QString comment);
QString commentOfLine(QString line);
