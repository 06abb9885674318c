#pragma once

#include "files/catalogueobserver.h"
#include "files/collectionobserver.h"

#include <QString>

class Data;

// What watches a whole load: the catalogue files and then the collection.
class LoadObserver : public CatalogueLoadObserver, public CollectionLoadObserver {};

enum class Translations { Load, AlreadyLoaded };

// The load sequence of a collection, the one the program, the report writer, the benchmarks and the tests
// share: the translations (unless already loaded; loading them makes both languages English), the catalogue
// files in their order with set-only coins shown, the collection (after the temporary files that a cut-off save
// left in its folder are removed), and then the rule for a missing additional
// catalogue file (the additional coins are hidden).
// An empty `collectionPath` is a new collection: nothing is read and 0 is returned. Otherwise the result is the
// number of countries the collection knows. Every failure is a FileError naming the file and the line.
qint16 openCollection(Data& data, const QString& collectionPath, LoadObserver& observer,
                      Translations translations = Translations::Load);
