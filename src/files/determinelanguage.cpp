/*
 * Sets the interface language from the first uncommented LAN line of a collection file, reading
 * the whole file first.
 */
#include "files/fileerror.h"
#include "files/linetokens.h"
#include "files/textfile.h"
#include "files/translations.h"
#include "model/data.h"

void Data::determineLanguage(const QString& path) const {
    const auto lines = readTextLines(path);
    if (lines) {
        for (const QString& line : *lines) {
            QString tag, rest;
            if (isCommentLine(line) || !splitTaggedLine(line, tag, rest) || tag != QLatin1String("LAN"))
                continue;
            setLanguage(static_cast<qint16>(wholeNumber(rest, path)));
            return;
        }
    }
    // Reached both for a file that could not be read and for one without a LAN line.
    throw FileError::languageUnknown(path);
}
