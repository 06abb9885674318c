#include "files/atomicfile.h"

#include "core/usermessages.h"
#include "files/fileerror.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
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

bool replaceFileAtomically(const QString& path, QByteArrayView bytes, QString& error, Durability durability) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    QTemporaryFile temporary(folder + QStringLiteral("/.coinbrook-XXXXXX.tmp"));
    if (!temporary.open()) {
        error = temporary.errorString();
        return false;
    }
    if (temporary.write(bytes.data(), bytes.size()) != bytes.size() || !temporary.flush() ||
        (durability == Durability::OnDisk && !syncToDisk(temporary))) {
        error = temporary.errorString();
        return false;
    }
    takePermissions(temporary, path);
    temporary.close();
    std::error_code failure;
    std::filesystem::rename(nativePath(temporary.fileName()), nativePath(path), failure);
    if (failure) {
        error = QString::fromStdString(failure.message());
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

AtomicTextFile::AtomicTextFile(QString path) : m_path(std::move(path)) {}

void AtomicTextFile::writeLine(QStringView line) { writeUtf8Line(line.toUtf8()); }

void AtomicTextFile::writeUtf8Line(QByteArrayView line) {
    endLine(std::copy(line.begin(), line.end(), beginLine(line.size())));
}

char* AtomicTextFile::beginLine(qsizetype room) {
    const size_t start = m_bytes.size();
    m_bytes.resize(start + static_cast<size_t>(room) + 2);
    return m_bytes.data() + start;
}

void AtomicTextFile::endLine(char* end) {
    *end++ = '\r';
    *end++ = '\n';
    m_bytes.resize(static_cast<size_t>(end - m_bytes.data()));
}

bool AtomicTextFile::commit() {
    return replaceFileAtomically(m_path, QByteArrayView(m_bytes.data(), qsizetype(m_bytes.size())), m_error);
}

void informWriteFailure(UserMessages& messages, const QString& path, const QString& description) {
    const FileError error(path, FileError::WriteFailed, description);
    messages.inform(error.title(), error.message());
}
