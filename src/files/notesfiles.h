#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

class Data;
class UserMessages;

// The notes files of the open collection, beside it in the data directory: country_notes_<u><i>.rtf for the
// country with storage index i and general_notes_<u>0.rtf, u being the collection's number string. A
// country's notes follow its storage index, which hiding or reordering countries leaves as it is.
QString countryNotesPath(const Data& data, int storageIndex);
QString generalNotesPath(const Data& data);

// True when a rich-text file's groups all close, so that nothing of it is cut off; text that is not rich
// text at all counts as complete.
bool rtfComplete(const QByteArray& bytes);

// Reads and writes the notes files as rich text and keeps the user's notes safe: a file that cannot be read
// (or whose rich text is cut off) is told once and never replaced in this run, so an empty or partial note
// shown in its place cannot overwrite it. Saves replace the file in one step and keep the old one in backups/.
// A file that another program changed since this store read it (the collection open on another computer) is
// replaced by this side's notes only after that version went into backups/, and the collector is told.
class NotesStore {
public:
    explicit NotesStore(UserMessages& messages) : m_messages(messages) {}

    // The file's bytes; an empty text for a missing file; nothing when the file is broken.
    std::optional<QByteArray> load(const QString& path);
    // False when the file was not written: it is one found broken (kept as it is), or the save failed (told;
    // the old file stays).
    bool save(const QString& path, const QByteArray& rtf);
    bool isBroken(const QString& path) const { return m_broken.contains(path); }

private:
    void markBroken(const QString& path, const QString& reason);

    UserMessages& m_messages;
    QSet<QString> m_broken;
    // The state (collectionFileState) of each file as this store last read or wrote it.
    QHash<QString, QByteArray> m_asRead;
};
