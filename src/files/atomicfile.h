#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>

class UserMessages;

// How far a replaced file must have reached before the call returns: the user's data waits for the disk;
// output the program can write again at any time (reports) only for the operating system.
enum class Durability { OnDisk, Written };

// Replaces the file at `path` with `bytes` in one step: the bytes go to a temporary file in the same folder
// (whose name never begins with cbk_user, so the collection chooser never lists it), are flushed (to the disk
// for OnDisk), and the temporary file is renamed over the old one. A missing folder is created. On failure the
// old file stays as it was, the temporary file is removed, and `error` says why.
// A path that is a symbolic link is replaced at the link's target, so the link stays and keeps reaching it; for
// OnDisk the folder's entry is flushed to the disk after the rename too.
bool replaceFileAtomically(const QString& path, QByteArrayView bytes, QString& error,
                           Durability durability = Durability::OnDisk);

// Writes `bytes` to a new temporary file in `folder` (named as replaceFileAtomically names its temporary files,
// so a cut-off run leaves nothing the chooser lists), flushed to the disk, with the usual permissions. Its path,
// for the caller to rename or remove; the empty text with `error` when it could not be written whole.
QString writeTemporaryFile(const QString& folder, QByteArrayView bytes, QString& error);

// The file a path stands for: a symbolic link's final target, else the path itself.
QString fileBehind(const QString& path);

// Removes the temporary files that replacing files in `folder` left behind when it was cut off (the program
// killed, the machine down). A file younger than a minute may still be written by another process and stays.
void removeLeftoverTemporaryFiles(const QString& folder);

// A text file as the program writes all its files: UTF-8 without a byte order mark, every line ending in
// CR LF. The lines are collected in memory; nothing reaches the disk before commit().
class AtomicTextFile {
public:
    explicit AtomicTextFile(QString path);

    // Room for about `bytes` bytes of text, so that a large file is put together without moving it about.
    void reserve(qsizetype bytes) { m_bytes.reserve(static_cast<size_t>(bytes)); }
    void writeLine(QStringView line);
    // A line already encoded as UTF-8.
    void writeUtf8Line(QByteArrayView line);
    // A line put together in place: beginLine() gives room for `room` bytes of UTF-8 at the end of the text;
    // endLine() takes the end of what was put there and closes the line.
    char* beginLine(qsizetype room);
    void endLine(char* end);
    // Replaces the file (replaceFileAtomically); false when that failed, errorString() tells why.
    bool commit();

    const QString& path() const { return m_path; }
    QByteArrayView bytes() const { return QByteArrayView(m_bytes.data(), qsizetype(m_bytes.size())); }
    const QString& errorString() const { return m_error; }

private:
    QString m_path;
    std::string m_bytes;
    QString m_error;
};

// Tells the user that `path` could not be saved and the system's reason (`description`), in the program's file
// error box; the program goes on.
void informWriteFailure(UserMessages& messages, const QString& path, const QString& description);
