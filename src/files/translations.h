#pragma once

#include "core/language.h"

#include <QString>

// Loading the translation files into the text table of core/language.h.

// Reads data/cbk_lang_<n>.dat, n = 0..20, each when present, into an emptied table; then both
// languages become English. A repeated key or language name is a FileError naming the file and line.
void initialiseTranslations();
void loadTranslationTables();
void clearTranslationTables();

// Adds one translation file's lines for language n; a FileError on a repeated key or language.
void loadTranslationFile(const QString& path, int n);
