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

#include <QFile>
#include <QHash>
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

namespace {

// The bytes of a collection without its line of the save's date.
QByteArray withoutSaveDate(QByteArrayView bytes) {
    QByteArray rest(bytes.data(), bytes.size());
    const qsizetype start = rest.startsWith("DAT ") ? 0 : rest.indexOf("\nDAT ");
    if (start < 0)
        return rest;
    const qsizetype end = rest.indexOf('\n', start + 1);
    rest.remove(start, end < 0 ? rest.size() - start : end - start);
    return rest;
}

// Whether the file at path holds what a save would write but for the date of the save.
bool holdsAlready(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (file.size() < bytes.size() - 64 || file.size() > bytes.size() + 64 || !file.open(QIODevice::ReadOnly))
        return false;
    return withoutSaveDate(file.readAll()) == withoutSaveDate(bytes);
}

} // namespace

bool saveUserData(const Data& data, const QString& path, UserMessages& messages) {
    AtomicTextFile file(path);
    file.reserve(QFileInfo(path).size() + 65536);
    writeCollection(data, file);
    // Nothing changed: the file and its backups stay as they are, so idle starts push no history out of backups/.
    if (holdsAlready(path, file.bytes()))
        return true;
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

QStringList systemSettingsLines(const QString& path) { return readTextLines(path).value_or(QStringList()); }

namespace {

// The setting lines by their tags.
QHash<QString, QString> settingsByTag(const QStringList& lines) {
    QHash<QString, QString> byTag;
    for (const QString& line : lines) {
        QString tag, rest;
        if (!isCommentLine(line) && splitTaggedLine(line, tag, rest))
            byTag.insert(tag, line);
    }
    return byTag;
}

} // namespace

void takeSystemSettingsChangedElsewhere(Data& data, const QString& path, const QStringList& asRead) {
    const QStringList onDisk = systemSettingsLines(path);
    if (onDisk == asRead)
        return;
    AtomicTextFile mine(path);
    writeSystemSettings(data, mine);
    const QHash<QString, QString> read = settingsByTag(asRead);
    const QHash<QString, QString> now = settingsByTag(
        QString::fromUtf8(mine.bytes().data(), mine.bytes().size()).split(QStringLiteral("\r\n")));
    QStringList taken;
    for (const QString& line : onDisk) {
        QString tag, rest;
        if (!isCommentLine(line) && splitTaggedLine(line, tag, rest) && now.value(tag) == read.value(tag) &&
            line != read.value(tag))
            taken.append(line);
    }
    readSystemSettings(data, taken);
}
