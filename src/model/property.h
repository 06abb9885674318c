#pragma once

#include "core/language.h"

#include <QString>
#include <QVector>
#include <array>

// A scalar property: getter `name()`, setter `setName(v)`, member `m_name`.
#define CB_PROPERTY(Type, name, Name)                                                                        \
public:                                                                                                      \
    Type name() const { return m_##name; }                                                                   \
    void set##Name(Type value) { m_##name = value; }                                                         \
                                                                                                             \
private:                                                                                                     \
    Type m_##name{};

// A text per language: the getter falls back to the second language, the setter stores one slot.
#define CB_LANGUAGE_TEXT(name, Name)                                                                         \
public:                                                                                                      \
    QString name(int l) const { return languageText(m_##name, l); }                                          \
    void set##Name(int l, const QString& text) { storeLanguageText(m_##name, l, text); }                     \
                                                                                                             \
private:                                                                                                     \
    LanguageTexts m_##name;

using LanguageTexts = std::array<QString, kLanguageCount>;

// The text of language l, else that of the second language; empty for a language outside 0..20.
QString languageText(const LanguageTexts& texts, int l);
QString slotText(const LanguageTexts& texts, int l);
void storeLanguageText(LanguageTexts& texts, int l, const QString& text);

// Arrays that grow on demand: reading beyond the end gives the empty value, writing grows them.
template <typename T> T grownGet(const QVector<T>& list, int i) {
    return (i >= 0 && i < list.size()) ? list[i] : T{};
}
template <typename T> T& grownAt(QVector<T>& list, int i) {
    if (i >= list.size())
        list.resize(i + 1);
    return list[i];
}
