/*
 * Fills the translation table from the language data files. Each file's lines are read in order:
 * comment lines are skipped, KEY lines give language n's text for a key, and LAN lines add a
 * two-way entry between a language number and its name under kLanguageNames. Lines with any other
 * tag are ignored. A key added twice to the same table stops the load with a FileError that names
 * the file and line, and the entries read before it stay in the table.
 */
#include "files/translations.h"

#include "core/language.h"
#include "core/programpaths.h"
#include "files/fileerror.h"
#include "files/linetokens.h"
#include "files/textfile.h"

#include <QFileInfo>

namespace {

// A false return from addTranslation is taken as a key already present in table n. It is reported
// with the file's line number rather than overwriting the earlier entry.
void addEntry(int n, const QString& key, const QString& text, const QString& path, int lineNumber) {
    if (!addTranslation(n, key, text))
        throw FileError(path, FileError::DuplicateKey,
                        QStringLiteral("key %1 repeated in language %2 at line %3 of %4")
                            .arg(key)
                            .arg(n)
                            .arg(lineNumber)
                            .arg(path));
}

// A text in the file sits on one line, so '#' stands for a line break and § for a double quote.
// For example, Open#§x§ becomes "Open", a line break, then "x" in double quotes.
QString keyText(QString text) {
    text.replace(QLatin1Char('#'), QLatin1Char('\n'));
    text.replace(QChar(0x00A7), QLatin1Char('"'));
    return text;
}

} // namespace

void clearTranslationTables() { clearTranslations(); }

void loadTranslationFile(const QString& path, int n) {
    const auto lines = readTextLines(path);
    if (!lines)
        throw FileError(path, FileError::FileNotFound, QStringLiteral("File not found"));
    // Every line is counted, comments and blank lines included, so the numbers in error messages
    // match the file.
    int lineNumber = 0;
    for (const QString& line : *lines) {
        ++lineNumber;
        if (isCommentLine(line))
            continue;
        QString tag, rest;
        if (!splitTaggedLine(line, tag, rest))
            throw FileError(path, FileError::InputPastEnd,
                            QStringLiteral("line %1 of %2 is too short").arg(lineNumber).arg(path));
        if (tag == QLatin1String("KEY")) {
            const QString key = takeWord(rest);
            addEntry(n, key, keyText(rest), path, lineNumber);
        } else if (tag == QLatin1String("LAN")) {
            const QString number = takeWord(rest);
            // Both directions are stored, so a number finds its name and a name finds its number.
            // For example, "LAN 3 Xyz" adds 3 to Xyz and Xyz to 3. A name repeated in another file
            // is therefore a duplicate too.
            addEntry(kLanguageNames, number, rest, path, lineNumber);
            addEntry(kLanguageNames, rest, number, path, lineNumber);
        }
    }
}

void loadTranslationTables() {
    // Files are loaded in language order. A language without a file simply gets no entries.
    for (int n = 0; n < kLanguageCount; ++n) {
        const QString path = programPath(QStringLiteral("data/cbk_lang_%1.dat").arg(n));
        if (QFileInfo::exists(path))
            loadTranslationFile(path, n);
    }
}

void initialiseTranslations() {
    // The table must be emptied first: loading into a filled table would report every key as
    // repeated.
    clearTranslationTables();
    loadTranslationTables();
    setLanguage(1);
    setSecondLanguage(1);
}
