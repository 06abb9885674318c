#include "files/translations.h"

#include "core/programpaths.h"
#include "files/fileerror.h"
#include "files/linetokens.h"
#include "files/textfile.h"

#include <QFileInfo>
#include <QHash>

namespace {

qint16 g_language = 0;
qint16 g_secondLanguage = 0;
QHash<QString, QString> g_table; // lower-cased "n-key" -> text

QString tableKey(int n, const QString& key) { return (QString::number(n) + QLatin1Char('-') + key).toLower(); }

void addEntry(int n, const QString& key, const QString& text, const QString& path, int lineNumber) {
    const QString k = tableKey(n, key);
    if (g_table.contains(k))
        throw FileError(path, FileError::DuplicateKey,
                        QStringLiteral("key %1 repeated in language %2 at line %3 of %4")
                            .arg(key)
                            .arg(n)
                            .arg(lineNumber)
                            .arg(path));
    g_table.insert(k, text);
}

QString keyText(QString text) {
    text.replace(QLatin1Char('#'), QLatin1Char('\n'));
    text.replace(QChar(0x00A7), QLatin1Char('"'));
    return text;
}

// The help of each language is an HTML page in help/ beside the program.
QString helpFileName(int n) {
    if (n == 0)
        return QStringLiteral("help/Hilfe.html");
    if (n == 1)
        return QStringLiteral("help/Help.html");
    return QStringLiteral("help/Help_%1.html").arg(n);
}

} // namespace

qint16 language() { return g_language; }
void setLanguage(qint16 n) { g_language = n; }
qint16 secondLanguage() { return g_secondLanguage; }
void setSecondLanguage(qint16 n) { g_secondLanguage = n; }

void clearTranslationTables() { g_table.clear(); }

void loadTranslationFile(const QString& path, int n) {
    const auto lines = readTextLines(path);
    if (!lines)
        throw FileError(path, FileError::FileNotFound, QStringLiteral("File not found"));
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
            addEntry(kLanguageNames, number, rest, path, lineNumber);
            addEntry(kLanguageNames, rest, number, path, lineNumber);
        }
    }
}

void loadTranslationTables() {
    for (int n = 0; n < kLanguageCount; ++n) {
        const QString path = programPath(QStringLiteral("data/cbk_lang_%1.dat").arg(n));
        if (QFileInfo::exists(path))
            loadTranslationFile(path, n);
    }
}

void initialiseTranslations() {
    clearTranslationTables();
    loadTranslationTables();
    g_language = 1;
    g_secondLanguage = 1;
}

QString missingTranslation() { return QStringLiteral("*missing translation*"); }

QString lookUpText(const QString& key, int n) { return g_table.value(tableKey(n, key), missingTranslation()); }

QString translate(const QString& key) {
    const QString text = lookUpText(key, g_language);
    return text == missingTranslation() ? lookUpText(key, g_secondLanguage) : text;
}

QString translateOrFallback(const QString& key, const QString& otherKey) {
    const QString text = lookUpText(key, g_language);
    return text == missingTranslation() ? translate(otherKey) : text;
}

QString helpFilePath() {
    for (int n : {int(g_language), int(g_secondLanguage)}) {
        const QString path = programPath(helpFileName(n));
        if (QFileInfo::exists(path))
            return path;
    }
    return programPath(helpFileName(0));
}
