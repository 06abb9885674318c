#include "files/backups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmsszzz");

// The backups of one file, oldest first.
QStringList backupsOf(const QDir& folder, const QString& fileName) {
    QStringList copies;
    const qsizetype length = kStampFormat.size() + 1 + fileName.size();
    for (const QString& name : folder.entryList({QStringLiteral("*_") + fileName}, QDir::Files, QDir::Name))
        if (name.size() == length)
            copies.append(name);
    return copies;
}

// The file is always replaced by a new one, never changed in place, so a second name for it keeps the old
// contents without copying them; where the file system has no such names, it is copied.
bool linkOrCopy(const QString& path, const QString& copy) {
    std::error_code failure;
    std::filesystem::create_hard_link(std::filesystem::path(path.toStdU16String()),
                                      std::filesystem::path(copy.toStdU16String()), failure);
    return !failure || QFile::copy(path, copy);
}

} // namespace

bool keepBackup(const QString& path, int keep) {
    const QFileInfo file(path);
    if (!file.exists())
        return true;
    QDir folder(file.absolutePath() + QStringLiteral("/backups"));
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
    const QString stamp = file.lastModified().toUTC().toString(kStampFormat);
    const QString copy = folder.filePath(stamp + QLatin1Char('_') + file.fileName());
    QFile::remove(copy);
    const bool copied = linkOrCopy(path, copy);
    QStringList copies = backupsOf(folder, file.fileName());
    while (copies.size() > keep)
        folder.remove(copies.takeFirst());
    return copied;
}
