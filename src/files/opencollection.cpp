/*
 * Loads every catalogue file and then, when a path is given, the collection, returning how many
 * countries it knows (0 with no collection).
 */
#include "files/opencollection.h"

#include "files/atomicfile.h"
#include "files/cataloguefiles.h"
#include "files/datafiles.h"
#include "files/translations.h"
#include "model/data.h"

#include <QFileInfo>

qint16 openCollection(Data& data, const QString& collectionPath, LoadObserver& observer, Translations translations) {
    if (translations == Translations::Load)
        initialiseTranslations();
    data.setDisplaySetOnly(true);
    for (const QString& path : catalogueFiles())
        loadData(data, path, observer);
    // Clears temporary files that a cut-off save left beside the file that fileBehind gives for
    // the collection path.
    if (!collectionPath.isEmpty())
        removeLeftoverTemporaryFiles(QFileInfo(fileBehind(collectionPath)).absolutePath());
    const qint16 known = collectionPath.isEmpty() ? 0 : loadUserData(data, collectionPath, observer);
    if (!additionalCatalogueExists())
        data.setDisplayNoAdditionalcoins(true);
    return known;
}
