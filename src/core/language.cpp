/*
 * Holds the current and second interface languages and one table of texts keyed by language number
 * and key. Lookups try the current language, then the second, and yield a fixed marker text when
 * both miss. The language numbers also select a language code, the interface locale, the help page
 * and the heading font. Translations must be added with addTranslation before translate can find
 * them; clearTranslations empties the table for a reload.
 */
#include "core/language.h"

#include "core/programpaths.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <atomic>

namespace {

// Atomic because the catalogue may be read on another thread (its captions are translated there) while the
// window thread sets the language that it already has.
std::atomic<qint16> g_language = 0;
// The fallback language, used when the current one has no text for a key.
std::atomic<qint16> g_secondLanguage = 0;
QHash<QString, QString> g_table; // lower-cased "n-key" -> text

// For example, language 1 and "ERROR_GENERAL" give "1-error_general", so keys match regardless of
// letter case.
QString tableKey(int n, const QString& key) { return (QString::number(n) + QLatin1Char('-') + key).toLower(); }

// The help of each language is an HTML page in help/ beside the program.
QString helpFileName(int n) {
    // Language 0 has a German file name, 1 the plain English one, and every other number a
    // numbered file name.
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

bool addTranslation(int n, const QString& key, const QString& text) {
    const QString k = tableKey(n, key);
    // The first text stored for a key wins; a duplicate is refused with false and does not
    // overwrite it.
    if (g_table.contains(k))
        return false;
    g_table.insert(k, text);
    return true;
}

void clearTranslations() { g_table.clear(); }

QString missingTranslation() { return QStringLiteral("*missing translation*"); }

QString lookUpText(const QString& key, int n) { return g_table.value(tableKey(n, key), missingTranslation()); }

QString translate(const QString& key) {
    const QString text = lookUpText(key, g_language);
    // The marker is compared by value, so a stored text equal to the marker counts as missing.
    return text == missingTranslation() ? lookUpText(key, g_secondLanguage) : text;
}

QString translateOrFallback(const QString& key, const QString& otherKey) {
    const QString text = lookUpText(key, g_language);
    // The first key is tried only in the current language; otherKey then goes through both
    // languages.
    return text == missingTranslation() ? translate(otherKey) : text;
}

// Numbers without a case here, such as 3, give an empty code.
QString languageCode(int n) {
    switch (n) {
    case 0:
        return QStringLiteral("de");
    case 1:
        return QStringLiteral("en");
    case 2:
        return QStringLiteral("fr");
    case 4:
        return QStringLiteral("it");
    case 5:
        return QStringLiteral("es");
    case 6:
        return QStringLiteral("nl");
    default:
        return {};
    }
}

QString interfaceLanguageCode() {
    // The first language with a code wins; for example, current 3 and second 1 give "en".
    for (int n : {int(g_language.load()), int(g_secondLanguage.load())})
        if (const QString code = languageCode(n); !code.isEmpty())
            return code;
    return QStringLiteral("en");
}

QLocale interfaceLocale() {
    const QLocale own(interfaceLanguageCode());
    const QLocale user;
    // The user's system locale is kept when its language matches, so its regional formats remain;
    // otherwise the plain interface locale is used.
    return user.language() == own.language() ? user : own;
}

QString helpFilePath() {
    for (int n : {int(g_language.load()), int(g_secondLanguage.load())}) {
        // The first help file that exists for the two languages is used; otherwise the language-0
        // path is returned even if that file is missing.
        const QString path = programPath(helpFileName(n));
        if (QFileInfo::exists(path))
            return path;
    }
    return programPath(helpFileName(0));
}

// Only languages 3, 10, 12 and 14 take the sans-serif heading font; every other number gets the
// default.
bool usesSansSerifHeadings(int language) { return language == 3 || language == 10 || language == 12 || language == 14; }

QString headingFontFor(int language) {
    return usesSansSerifHeadings(language) ? kSansSerifHeadingFont : kDefaultHeadingFont;
}
