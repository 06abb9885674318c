#pragma once

#include <QString>

class QLocale;

// The interface languages: the current and the fallback language, the text table that `translate` reads, and
// the font rule of the heading labels. The files layer fills the table (files/translations.h).

inline constexpr int kLanguageCount = 21; // languages 0..20
inline constexpr int kLanguageNames = 99; // pseudo-language of the language names

// The current and the fallback interface language (0 German, 1 English; only those two are fallbacks).
qint16 language();
void setLanguage(qint16 n);
qint16 secondLanguage();
void setSecondLanguage(qint16 n);

// The text table. addTranslation is false when language n already has the key (nothing is replaced).
bool addTranslation(int n, const QString& key, const QString& text);
void clearTranslations();

QString missingTranslation();                  // "*missing translation*"
QString lookUpText(const QString& key, int n); // the text of key in language n
QString translate(const QString& key);         // language, else secondLanguage
QString translateOrFallback(const QString& key, const QString& otherKey);

// The ISO 639-1 code of a shipped interface language ("de", "en", "fr", "it", "es", "nl"); empty for the
// others.
QString languageCode(int n);
// The code of the current language, else that of the second language, else "en".
QString interfaceLanguageCode();
// The number and date format of the window: the user's locale (QLocale()) where it is of the interface
// language, so that its country's variant stays (de_AT, fr_BE, en_GB), else the interface language's own.
// Files, the command line and the reports keep the user's locale.
QLocale interfaceLocale();

// The help page for the current language (help/Hilfe.html, help/Help.html, help/Help_<n>.html beside the
// program), else that of the second language, else the German one.
QString helpFilePath();

// Heading labels: languages 3, 10, 12 and 14 need "MS Sans Serif" for their script, every other "Arial".
inline const QString kSansSerifHeadingFont = QStringLiteral("MS Sans Serif");
inline const QString kDefaultHeadingFont = QStringLiteral("Arial");
bool usesSansSerifHeadings(int language);
QString headingFontFor(int language);
