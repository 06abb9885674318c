#include "files/datafiles.h"

#include "core/language.h"
#include "files/atomicfile.h"
#include "files/backups.h"
#include "files/cataloguereader.h"
#include "files/collectionreader.h"
#include "files/collectionwriter.h"
#include "files/fileerror.h"
#include "files/linetokens.h"
#include "files/systemfile.h"
#include "files/textfile.h"
#include "model/data.h"

#include <QFileInfo>

void loadData(Data& data, const QString& path, CatalogueLoadObserver& observer) {
    CatalogueReader(data, path, observer).read();
}

// Reads no further than the LAN line, which comes early in every collection file.
void determineLanguage(const QString& path) {
    bool found = false;
    visitLeadingLines(path, [&](const QString& line) {
        QString tag, rest;
        if (isCommentLine(line) || !splitTaggedLine(line, tag, rest) || tag != QLatin1String("LAN"))
            return false;
        setLanguage(static_cast<qint16>(wholeNumber(rest, path)));
        return found = true;
    });
    if (!found)
        throw FileError::languageUnknown(path);
}

qint16 loadUserData(Data& data, const QString& path, CollectionLoadObserver& observer) {
    return CollectionReader(data, path, observer).read();
}

bool saveUserData(const Data& data, const QString& path, UserMessages& messages) {
    AtomicTextFile file(path);
    file.reserve(QFileInfo(path).size() + 65536);
    writeCollection(data, file);
    QString backupError;
    const bool backedUp = keepBackup(fileBehind(path), backupError);
    if (!file.commit()) {
        informWriteFailure(messages, path, file.errorString());
        return false;
    }
    if (!backedUp)
        informMissingBackup(messages, path, backupError);
    return true;
}

// A missing file, or a value that does not convert, ends the reading: what was read stays, and the collection
// chooser is shown at the next start.
void loadSystemData(Data& data, const QString& path) {
    removeLeftoverTemporaryFiles(QFileInfo(path).absolutePath());
    if (data.dataPath().isEmpty())
        data.setDataPath(defaultDataPath());
    const auto lines = readTextLines(path);
    if (!lines || !readSystemSettings(data, *lines))
        data.setShowUserDialog(true);
    if (data.dataPath().isEmpty())
        data.setDataPath(defaultDataPath());
}

bool saveSystemData(const Data& data, const QString& path, UserMessages& messages) {
    AtomicTextFile file(path);
    writeSystemSettings(data, file);
    if (file.commit())
        return true;
    informWriteFailure(messages, path, file.errorString());
    return false;
}
