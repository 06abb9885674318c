/*
 * Writes files so that readers see either the old or the whole new contents. Bytes go to a
 * temporary file in the target's folder, are flushed as the durability asks, get the old file's
 * permissions, and are renamed over the target. AtomicTextFile collects CR LF lines in memory and
 * hands them to the same replace on commit. The temporary names share one pattern, so leftovers of
 * cut-off runs can be found and removed later.
 */
#include "files/atomicfile.h"

#include "core/language.h"
#include "core/usermessages.h"
#include "files/fileerror.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// QTemporaryFile fills in the XXXXXX part; removeLeftoverTemporaryFiles turns it into a wildcard
// to find the same names.
const QString kTemporaryPattern = QStringLiteral(".coinbrook-XXXXXX.tmp");

QString systemError(int number) { return QString::fromStdString(std::generic_category().message(number)); }

// Writes every byte to the open file, to the disk for OnDisk; false with the system's reason when it cannot
// (a full disk says so).
bool writeThrough(QFile& file, QByteArrayView bytes, Durability durability, QString& error) {
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    // A write may take fewer bytes than asked, so the loop goes on from where the last call
    // stopped. A call cut off by a signal (EINTR) is tried again.
    while (left > 0) {
#ifdef Q_OS_WIN
        // _write takes an unsigned count, so each call asks for at most 1 << 30 bytes; 3 GiB goes
        // out in at least three calls.
        const auto written = ::_write(file.handle(), next, static_cast<unsigned>(std::min<qsizetype>(left, 1 << 30)));
#else
        const auto written = ::write(file.handle(), next, static_cast<size_t>(left));
#endif
        if (written < 0 && errno == EINTR)
            continue;
        // A call that writes nothing and reports no error counts as a full disk (ENOSPC), so the
        // loop cannot spin forever.
        if (written <= 0) {
            error = systemError(written < 0 ? errno : ENOSPC);
            return false;
        }
        next += written;
        left -= written;
    }
#ifdef Q_OS_WIN
    const bool synced = durability != Durability::OnDisk || ::_commit(file.handle()) == 0;
#else
    const bool synced = durability != Durability::OnDisk || ::fsync(file.handle()) == 0;
#endif
    if (!synced)
        error = systemError(errno);
    return synced;
}

// After the rename the folder's own entry must reach the disk too, or a crash could bring the old name back.
void syncFolder(const QString& folder) {
#ifndef Q_OS_WIN
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
#else
    Q_UNUSED(folder);
#endif
}

std::filesystem::path nativePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// The new file keeps the permissions of the file it replaces; a new file gets the usual ones.
void takePermissions(QTemporaryFile& temporary, const QString& path) {
    const QFileInfo old(path);
    temporary.setPermissions(old.exists() ? old.permissions()
                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

QString fileBehind(const QString& path) {
    QString file = path;
    // At most 40 links are followed, so a loop of links ends; the result is then the last link
    // reached.
    for (int hops = 0; hops < 40 && QFileInfo(file).isSymLink(); ++hops)
        file = QFileInfo(file).symLinkTarget();
    return file;
}

bool replaceFileAtomically(const QString& path, QByteArrayView bytes, QString& error, Durability durability) {
    // The rename must replace the target and not the link; renaming onto the link itself would
    // turn it into a plain file.
    const QString target = fileBehind(path);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    // The temporary file lies in the target's folder, so the rename stays within one file system.
    QTemporaryFile temporary(folder + QLatin1Char('/') + kTemporaryPattern);
    if (!temporary.open()) {
        error = temporary.errorString();
        return false;
    }
    // On each early return the QTemporaryFile destructor removes the temporary file, and the old
    // file is left untouched.
    if (!writeThrough(temporary, bytes, durability, error))
        return false;
    // Set before the rename, so the new contents never appear under the target's name with other
    // permissions.
    takePermissions(temporary, target);
    temporary.close();
    std::error_code failure;
    std::filesystem::rename(nativePath(temporary.fileName()), nativePath(target), failure);
    if (failure) {
        error = QString::fromStdString(failure.message());
        return false;
    }
    // After the rename the temporary name no longer exists. Auto-removal is turned off so the
    // destructor does not try to remove it.
    temporary.setAutoRemove(false);
    if (durability == Durability::OnDisk)
        syncFolder(folder);
    return true;
}

QString writeTemporaryFile(const QString& folder, QByteArrayView bytes, QString& error) {
    QTemporaryFile temporary(folder + QLatin1Char('/') + kTemporaryPattern);
    if (!temporary.open()) {
        error = temporary.errorString();
        return QString();
    }
    if (!writeThrough(temporary, bytes, Durability::OnDisk, error))
        return QString();
    // An empty path names no existing file, so the default permissions apply: owner read-write,
    // group and others read.
    takePermissions(temporary, QString());
    // Without this the destructor would delete the file whose name is returned.
    temporary.setAutoRemove(false);
    return temporary.fileName();
}

void removeLeftoverTemporaryFiles(const QString& folder) {
    const QDateTime aMinuteAgo = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDir dir(folder);
    QString pattern = kTemporaryPattern;
    pattern.replace(QLatin1String("XXXXXX"), QLatin1String("*"));
    // QDir::Hidden is needed because the names begin with a dot, which hides them on Unix-like
    // systems.
    for (const QFileInfo& file : dir.entryInfoList({pattern}, QDir::Files | QDir::Hidden))
        if (file.lastModified().toUTC() < aMinuteAgo)
            QFile::remove(file.filePath());
}

AtomicTextFile::AtomicTextFile(QString path) : m_path(std::move(path)) {}

void AtomicTextFile::writeLine(QStringView line) { writeUtf8Line(line.toUtf8()); }

void AtomicTextFile::writeUtf8Line(QByteArrayView line) {
    endLine(std::copy(line.begin(), line.end(), beginLine(line.size())));
}

char* AtomicTextFile::beginLine(qsizetype room) {
    const size_t start = m_bytes.size();
    // Two more bytes for the CR LF that endLine adds. With 10 bytes held, beginLine(5) grows the
    // text to 17 bytes and returns a pointer to byte 10.
    m_bytes.resize(start + static_cast<size_t>(room) + 2);
    return m_bytes.data() + start;
}

void AtomicTextFile::endLine(char* end) {
    *end++ = '\r';
    *end++ = '\n';
    // Shrinks the text to the bytes actually used. In the example, 3 bytes written then CR LF
    // leave 15. end must lie within the room beginLine gave.
    m_bytes.resize(static_cast<size_t>(end - m_bytes.data()));
}

bool AtomicTextFile::commit() {
    return replaceFileAtomically(m_path, bytes(), m_error);
}

void informWriteFailure(UserMessages& messages, const QString& path, const QString& description) {
    const FileError error(path, FileError::WriteFailed, description);
    messages.inform(error.title(), translate(QStringLiteral("ERROR_MESSAGE_FILE_PART_1")) + path +
                                       translate(QStringLiteral("ERROR_MESSAGE_SAVE_PART_2")) + QStringLiteral("\n\n") +
                                       errorDetails(error.source(), error.number(), description));
}
