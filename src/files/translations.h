#pragma once

#include <QString>

// The current and the fallback interface language (0 German, 1 English; only those two are fallbacks).
qint16 language();
void setLanguage(qint16 n);
qint16 secondLanguage();
void setSecondLanguage(qint16 n);

inline constexpr int kLanguageCount = 21;  // languages 0..20
inline constexpr int kLanguageNames = 99;  // pseudo-language of the language names

// Reads data/cbk_lang_<n>.dat, n = 0..20, each when present, into an emptied table; then both
// languages become English. A repeated key or language name is a FileError naming the file and line.
void initialiseTranslations();
void loadTranslationTables();
void clearTranslationTables();

// Adds one translation file's lines for language n; a FileError on a repeated key or language.
void loadTranslationFile(const QString& path, int n);

QString missingTranslation();                       // "*missing translation*"
QString lookUpText(const QString& key, int n);      // the text of key in language n
QString translate(const QString& key);              // language, else secondLanguage
QString translateOrFallback(const QString& key, const QString& otherKey);

// The help page for the current language (help/Hilfe.html, help/Help.html, help/Help_<n>.html beside the
// program), else that of the second language, else the German one.
QString helpFilePath();
