/*
 * Runs each reader on a fuzz input written into a scratch folder and reduces the result to a text.
 * The text is empty when the read worked or was refused with a FileError; otherwise it describes
 * the finding. The collection and settings readers also round-trip: what was read is saved, loaded
 * into fresh Data and saved again, and the two saves are compared with the save time removed.
 * readerInputNamed maps a corpus folder name to one of these functions.
 */
#include "support/readerinputs.h"

#include "core/programpaths.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "files/translations.h"
#include "model/data.h"
#include "support/collectiontesting.h"

#include <QDir>
#include <QFile>
#include <exception>

namespace {

// Creates any subfolder in the name first, so "data/cbk_static.dat" can be written. The results of
// open and write are not checked.
QString writeInput(const QString& scratch, const QString& name, const QByteArray& bytes) {
    const QString path = scratch + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

// Drops the DAT line so that two saves made at different moments can compare equal.
QByteArray savedBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return withoutSaveTime(file.readAll());
}

// Runs one read; empty when it worked or ended in a FileError, else what else happened.
template <typename Read> QString outcome(Read read) {
    // Only FileError and std::exception are caught. Anything else, and any crash, reaches the
    // caller.
    try {
        return read();
    } catch (const FileError&) {
        return QString();
    } catch (const std::exception& error) {
        return QStringLiteral("exception: %1").arg(QString::fromLocal8Bit(error.what()));
    }
}

QString compareSaves(const QString& first, const QString& second) {
    return savedBytes(first) == savedBytes(second) ? QString()
                                                              : QStringLiteral("the saved file reads back differently");
}

} // namespace

QString readCollectionInput(const QByteArray& bytes, const QString& scratch) {
    const QString input = writeInput(scratch, QStringLiteral("cbk_user.dat"), bytes);
    Recorder messages;
    CollectionRecorder observer;
    Data read;
    loadFixtureCatalogue(read);
    // loaded becomes true only when loadUserData returns. This tells an empty result from a
    // refusal (FileError, nothing to compare) apart from a read that worked and must be
    // round-tripped.
    bool loaded = false;
    const QString failure = outcome([&] {
        loadUserData(read, input, observer);
        loaded = true;
        return QString();
    });
    if (!loaded)
        return failure;
    // The two saves go into separate subfolders under the same file name, so the second cannot
    // overwrite the first before the comparison.
    const QString first = scratch + QStringLiteral("/first/cbk_user.dat");
    const QString second = scratch + QStringLiteral("/second/cbk_user.dat");
    saveUserData(read, first, messages);
    Data again;
    loadFixtureCatalogue(again);
    // An exception other than FileError while rereading the program's own save is returned as the
    // finding.
    const QString reread = outcome([&] {
        loadUserData(again, first, observer);
        return QString();
    });
    if (!reread.isEmpty())
        return reread;
    saveUserData(again, second, messages);
    return compareSaves(first, second);
}

QString readCatalogueInput(const QByteArray& bytes, const QString& scratch) {
    // The catalogue is read with scratch as the program folder, so the fixture's pictures are
    // linked in as scratch/pics, once per scratch folder.
    const QString pictures = scratch + QStringLiteral("/pics");
    if (!QFileInfo::exists(pictures))
        QFile::link(fixturePath(QStringLiteral("program/pics")), pictures);
    const QString input = writeInput(scratch, QStringLiteral("data/cbk_static.dat"), bytes);
    // The previous program folder is put back after the read. Because outcome catches FileError
    // and std::exception, the restore also runs when those are thrown.
    const QString before = programFolder();
    setProgramFolder(scratch);
    Recorder observer;
    Data data;
    const QString result = outcome([&] {
        loadData(data, input, observer);
        return QString();
    });
    setProgramFolder(before);
    return result;
}

QString readTranslationInput(const QByteArray& bytes, const QString& scratch) {
    const QString input = writeInput(scratch, QStringLiteral("cbk_lang_2.dat"), bytes);
    // The tables are cleared first, so translations from an earlier input cannot mix into this
    // read. The 2 matches the file name cbk_lang_2.dat.
    clearTranslationTables();
    return outcome([&] {
        loadTranslationFile(input, 2);
        return QString();
    });
}

QString readSettingsInput(const QByteArray& bytes, const QString& scratch) {
    const QString input = writeInput(scratch, QStringLiteral("cbk_system.dat"), bytes);
    const QString first = scratch + QStringLiteral("/first/cbk_system.dat");
    const QString second = scratch + QStringLiteral("/second/cbk_system.dat");
    Recorder messages;
    // The whole round trip runs inside outcome, so a FileError at any step, including the reread
    // of the program's own save, gives an empty result.
    return outcome([&] {
        Data read;
        loadSystemData(read, input);
        saveSystemData(read, first, messages);
        Data again;
        loadSystemData(again, first);
        saveSystemData(again, second, messages);
        return compareSaves(first, second);
    });
}

// An unknown name gives nullptr, which callers must check before calling.
ReaderInput readerInputNamed(const QString& name) {
    if (name == QLatin1String("collection"))
        return &readCollectionInput;
    if (name == QLatin1String("catalogue"))
        return &readCatalogueInput;
    if (name == QLatin1String("translations"))
        return &readTranslationInput;
    if (name == QLatin1String("settings"))
        return &readSettingsInput;
    return nullptr;
}
