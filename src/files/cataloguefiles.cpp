/*
 * Builds the list of catalogue files under the program folder that exist on disk, and from it the
 * number of loading passes that a progress display counts.
 */
#include "files/cataloguefiles.h"

#include "core/programpaths.h"

#include <QFileInfo>

namespace {

QStringList languageFiles() {
    QStringList files;
    // Both stems run through numbers 2 to 19, so every language file of the main catalogue comes
    // before any of the additional catalogue.
    for (const char* stem : {"data/cbk_static_lang_%1.dat", "data/cbk_static_lang2_%1.dat"})
        for (int n = 2; n <= 19; ++n) {
            const QString path = programPath(QString::fromLatin1(stem).arg(n));
            if (QFileInfo::exists(path))
                files.append(path);
        }
    return files;
}

} // namespace

bool additionalCatalogueExists() { return QFileInfo::exists(programPath(QStringLiteral("data/cbk_static2.dat"))); }

QStringList catalogueFiles() {
    QStringList files{programPath(QStringLiteral("data/cbk_static.dat"))};
    if (additionalCatalogueExists())
        files.append(programPath(QStringLiteral("data/cbk_static2.dat")));
    return files + languageFiles();
}

// For example, three language files present give 4 + 3 = 7 passes.
int catalogueFileMultiplier() { return 4 + int(languageFiles().size()); }
