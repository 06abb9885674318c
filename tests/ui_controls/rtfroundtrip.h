#pragma once

#include <QByteArray>
#include <QString>

// What a notes file goes through when the user edits and saves it: read, written, read again. The text
// must come back identical, the written file must read back in full (nothing simplified), and writing it
// again must give the same bytes. Returns an empty text when all holds, else what did not.
QString rtfRoundTripFinding(const QByteArray& bytes);
