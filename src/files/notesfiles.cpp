/*
 * Names a collection's notes files and reads and writes them through NotesStore, which keeps two
 * records per path. One holds the paths found broken, which are told once and then neither loaded
 * nor saved. The other holds the file state seen at the last load or save, which a later save
 * compares with the file's present state to tell whether another program changed it.
 */
#include "files/notesfiles.h"

#include "core/language.h"
#include "core/usermessages.h"
#include "files/atomicfile.h"
#include "files/backups.h"
#include "files/collectionbaseline.h"
#include "files/fileerror.h"
#include "model/data.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <system_error>

QString countryNotesPath(const Data& data, int storageIndex) {
    return data.dataPath() + QStringLiteral("/country_notes_") + data.getUserNumberString() +
           QString::number(storageIndex) + QStringLiteral(".rtf");
}

QString generalNotesPath(const Data& data) {
    return data.dataPath() + QStringLiteral("/general_notes_") + data.getUserNumberString() + QStringLiteral("0.rtf");
}

bool rtfComplete(const QByteArray& bytes) {
    const qsizetype start = bytes.indexOf("{\\rtf");
    if (start < 0)
        return true;
    int depth = 0;
    for (qsizetype i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // A backslash skips the next byte, so escaped braces such as \{ leave the depth as it is.
        if (c == '\\')
            ++i;
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
            return true;
    }
    // The bytes ran out with a group still open, e.g. "{\rtf1{\b x}" ends at depth 1.
    return false;
}

void NotesStore::markBroken(const QString& path, const QString& reason) {
    if (m_broken.contains(path))
        return;
    m_broken.insert(path);
    const FileError error(path, FileError::InvalidFormat,
                          reason + QStringLiteral(" - the notes file is kept as it is and is not saved over"));
    m_messages.inform(error.title(), error.message());
}

std::optional<QByteArray> NotesStore::load(const QString& path) {
    if (m_broken.contains(path))
        return std::nullopt;
    QFile file(path);
    // A missing file reads as an empty note and records no state, so its first save reports no
    // change elsewhere.
    if (!file.exists())
        return QByteArray();
    if (!QFileInfo(path).isFile()) {
        markBroken(path, QFileInfo(path).isDir() ? QString::fromStdString(std::generic_category().message(EISDIR))
                                                 : QStringLiteral("Not a regular file"));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        markBroken(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        markBroken(path, file.errorString());
        return std::nullopt;
    }
    if (!rtfComplete(bytes)) {
        markBroken(path, QStringLiteral("The rich text is cut off"));
        return std::nullopt;
    }
    m_asRead.insert(path, collectionFileState(path));
    return bytes;
}

bool NotesStore::save(const QString& path, const QByteArray& rtf) {
    if (m_broken.contains(path))
        return false;
    QString error;
    QString backupError;
    // Taken before the write replaces the file, which would make the states differ.
    const bool changedElsewhere = m_asRead.contains(path) && m_asRead.value(path) != collectionFileState(path);
    const bool backedUp = keepBackup(fileBehind(path), backupError);
    if (!replaceFileAtomically(path, rtf, error)) {
        informWriteFailure(m_messages, path, error);
        return false;
    }
    // Recorded after writing, so the next save compares with this side's own version.
    m_asRead.insert(path, collectionFileState(path));
    // The notice is given only when the other version reached backups/; otherwise the
    // missing-backup message below tells of it.
    if (changedElsewhere && backedUp)
        m_messages.inform(translate(QStringLiteral("INFORMATION_TITLE")),
                          translate(QStringLiteral("NOTES_CHANGED_ELSEWHERE")).replace(QLatin1Char('$'), path));
    if (!backedUp)
        informMissingBackup(m_messages, path, backupError);
    return true;
}
