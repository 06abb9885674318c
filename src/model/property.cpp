/*
 * Reads and writes the per-language text slots behind CB_LANGUAGE_TEXT; a language index outside
 * the array reads as empty and is ignored on write.
 */
#include "model/property.h"

#include "core/language.h"

QString slotText(const LanguageTexts& texts, int l) {
    return (l >= 0 && l < kLanguageCount) ? texts[static_cast<size_t>(l)] : QString();
}

QString languageText(const LanguageTexts& texts, int l) {
    const QString text = slotText(texts, l);
    return text.isEmpty() ? slotText(texts, secondLanguage()) : text;
}

void storeLanguageText(LanguageTexts& texts, int l, const QString& text) {
    if (l >= 0 && l < kLanguageCount)
        texts[static_cast<size_t>(l)] = text;
}
