#pragma once

#include <QStringList>

// The catalogue files under the program folder, in the order they are read: the main file, the additional
// file when present, the language files of the main and then of the additional catalogue (2..19), each when
// present.
QStringList catalogueFiles();
bool additionalCatalogueExists();
// 4 passes in any case (main and additional catalogue, collection, flags) plus one per language file.
int catalogueFileMultiplier();
