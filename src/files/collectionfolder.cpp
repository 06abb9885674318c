/*
 * Finds, names, lists, copies and deletes collection files and their notes in a data folder. A
 * copy first makes checked temporary copies in the target. It then moves any files they displace
 * into a set-aside folder of backups, and only then renames the copies into place. A delete moves
 * the files into such a folder rather than removing them. Failures come back in FolderChange as a
 * text and a FileError number rather than as exceptions.
 */
#include "files/collectionfolder.h"

#include "core/language.h"
#include "files/atomicfile.h"
#include "files/backups.h"
#include "files/fileerror.h"
#include "files/linetokens.h"
#include "files/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {
const QLatin1String kPrefix("cbk_user");
const QLatin1String kNotesPrefix("country_notes");

const QString kCollectionPattern = QStringLiteral("cbk_user*.dat");
const QString kNotesPattern = QStringLiteral("country_notes_*.rtf");

// Files of `folder` whose names match the wildcard pattern.
QStringList matching(const QString& folder, const QString& pattern) {
    // Hidden files are included, so a hidden collection is found too.
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden);
}

QString notFound(const QString& name) { return QStringLiteral("File not found (%1)").arg(name); }

// The user guides share the cbk_user prefix and would otherwise be listed as collections.
bool isUserGuide(const QString& fileName) {
    return fileName == QLatin1String("cbk_user_guide.pdf") || fileName == QLatin1String("cbk_user_guide_es.pdf");
}

// A language number as the chooser reads it; a number that no 16-bit field holds leaves the language as it is.
void applyLanguageNumber(const QString& rest, void (*apply)(qint16)) {
    const double n = leadingNumber(rest);
    // NaN fails both comparisons and is not applied. A fraction is cut toward zero, so 3.7 gives
    // 3.
    if (n > std::numeric_limits<qint16>::min() - 1.0 && n < std::numeric_limits<qint16>::max() + 1.0)
        apply(static_cast<qint16>(n));
}

} // namespace

std::optional<int> collectionNumberOf(const QString& fileName) {
    // "cbk_user.dat" is 12 characters long and is collection 1. Other names drop their first 8 and
    // last 4 characters: "cbk_user7.dat" leaves "7", giving 7.
    if (fileName == QLatin1String("cbk_user.dat"))
        return 1;
    if (fileName.size() < 12)
        return std::nullopt;
    const QString middle = fileName.mid(8, fileName.size() - 12);
    bool ok = false;
    const int number = middle.toInt(&ok);
    // Zero, negative or non-numeric middles are not collection numbers.
    if (!ok || number < 1)
        return std::nullopt;
    return number;
}

QString collectionFileName(int number) {
    // The inverse of collectionNumberOf: 1 has no number in its name, so 3 gives "cbk_user3.dat".
    return number == 1 ? QStringLiteral("cbk_user.dat") : QStringLiteral("cbk_user%1.dat").arg(number);
}

bool isListedCollectionFile(const QString& fileName) {
    return fileName.startsWith(kPrefix) && !isUserGuide(fileName) && !isConflictCopyOf(fileName);
}

bool isConflictCopyOf(const QString& fileName, const QString& collectionFileName) {
    const QFileInfo collection(collectionFileName);
    // Without a file name, any cbk_user with digits and .dat is matched. Otherwise the name's
    // parts are escaped so their dots match only dots.
    const QString base = collectionFileName.isEmpty() ? QStringLiteral("cbk_user\\d*")
                                                      : QRegularExpression::escape(collection.completeBaseName());
    const QString suffix = collectionFileName.isEmpty() ? QStringLiteral("dat")
                                                        : QRegularExpression::escape(collection.suffix());
    // Two forms match, case-insensitively. One is the base name, a space, and brackets containing
    // "conflicted copy". The other is the base name, ".sync-conflict-", eight digits, a dash, six
    // digits, a dash and a word. Both end in the suffix.
    const QRegularExpression pattern(
        QStringLiteral("^%1( \\([^)]*conflicted copy[^)]*\\)|\\.sync-conflict-\\d{8}-\\d{6}-\\w+)\\.%2$").arg(base, suffix),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(fileName).hasMatch();
}

// Reads no further than the USE line, which comes early in every collection file.
QString readCollectionUserName(const QString& path) {
    QString name;
    // Returning true ends the visit at the USE line. As a side effect, the LAN and LA2 lines read
    // before it set the program's languages.
    visitLeadingLines(path, [&name](const QString& line) {
        QString tag, rest;
        if (isCommentLine(line) || !splitTaggedLine(line, tag, rest))
            return false;
        if (tag == QLatin1String("LAN"))
            applyLanguageNumber(rest, &setLanguage);
        else if (tag == QLatin1String("LA2"))
            applyLanguageNumber(rest, &setSecondLanguage);
        else if (tag == QLatin1String("USE"))
            name = rest.isEmpty() ? QStringLiteral("$$$") : rest;
        return tag == QLatin1String("USE");
    });
    return name;
}

QString collectionEntryText(const QDateTime& modified, const QString& userName) {
    // The date, then two spaces, then the name. entryUserName relies on this layout.
    return QStringLiteral("(") + modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(")  ") +
           userName;
}

QString entryUserName(const QString& entryText) {
    const qsizetype close = entryText.indexOf(QLatin1Char(')'));
    // close + 3 skips the ')' and the two spaces. The first ')' is the date's, so a name
    // containing ')' stays whole. Text without ')' is taken as the name itself.
    return close < 0 ? entryText : entryText.mid(close + 3);
}

int inspectDataFolder(const QString& path) {
    // Only prefixes are compared, so the user guides also count as collection files here.
    const QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden);
    bool collections = false;
    bool notes = false;
    for (const QString& name : names) {
        collections = collections || name.startsWith(kPrefix);
        notes = notes || name.startsWith(kNotesPrefix);
    }
    // 0 means no collection file, 1 means collections only, and 2 means collections and country
    // notes.
    if (!collections)
        return 0;
    return notes ? 2 : 1;
}

QString shortenedDataPath(const QString& path) {
    // For example, a path of 80 characters becomes "..." plus its last 72, which is 75 characters.
    return path.size() > 75 ? QStringLiteral("...") + path.right(72) : path;
}

QVector<CollectionEntry> listCollections(const QString& folder, QString* newest) {
    QVector<CollectionEntry> entries;
    QDateTime latest;
    // Sorted by name. Since only a strictly later time replaces `latest`, equal times keep the
    // first file in name order as the newest.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        if (!isListedCollectionFile(file.fileName()))
            continue;
        const QDateTime modified = file.lastModified();
        // Reading each file's user name also applies its language lines.
        const QString name = readCollectionUserName(file.filePath());
        if (!latest.isValid() || modified > latest) {
            latest = modified;
            if (newest)
                *newest = file.fileName();
        }
        entries.append({collectionEntryText(modified, name), file.fileName(), modified});
    }
    return entries;
}

bool isSameFolder(const QString& first, const QString& second) {
    const auto real = [](const QString& path) {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        // canonicalFilePath resolves links but is empty for a path that does not exist. Such a
        // path is compared in its cleaned absolute form.
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    return real(first) == real(second);
}

namespace {

// Built from UTF-16 text, so the names keep their characters.
std::filesystem::path nativePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

QString failedWith(const QString& reason, const QString& name) { return QStringLiteral("%1 (%2)").arg(reason, name); }

// Moves the files `names` from `from` into `to`, keeping their names (a symbolic link moves as the link). When
// one cannot be moved, those already moved go back, so that either all moved or none did; `error` says why.
bool moveFiles(const QString& from, const QStringList& names, const QString& to, QString& error) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        std::error_code failure;
        std::filesystem::rename(nativePath(from + QLatin1Char('/') + names[i]),
                                nativePath(to + QLatin1Char('/') + names[i]), failure);
        if (!failure)
            continue;
        error = failedWith(QString::fromStdString(failure.message()), names[i]);
        // Only the files before index i were moved, and they are moved back in order.
        for (qsizetype j = 0; j < i; ++j)
            std::filesystem::rename(nativePath(to + QLatin1Char('/') + names[j]),
                                    nativePath(from + QLatin1Char('/') + names[j]), failure);
        return false;
    }
    return true;
}

std::optional<QByteArray> readWhole(const QString& path, QString& error) {
    QFile file(path);
    // A folder is refused with the system's "is a directory" text before any open is tried.
    if (QFileInfo(path).isDir()) {
        error = QString::fromStdString(std::generic_category().message(EISDIR));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // A read that fails partway is an error, not a shorter file.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

// A copy of the file `source` under a temporary name in `folder`, read back and found equal to it byte by
// byte; the empty text with `error` when it could not be made whole (nothing is left behind then).
QString checkedCopy(const QString& source, const QString& folder, QString& error) {
    const std::optional<QByteArray> bytes = readWhole(source, error);
    if (!bytes)
        return QString();
    const QString copy = writeTemporaryFile(folder, *bytes, error);
    if (copy.isEmpty())
        return QString();
    const std::optional<QByteArray> written = readWhole(copy, error);
    if (written && *written == *bytes)
        return copy;
    if (written)
        error = QStringLiteral("The copy differs from the original");
    QFile::remove(copy);
    return QString();
}

struct StagedCopies {
    // names[i] and temporaries[i] belong together: the final name and the checked copy that will
    // take it.
    QStringList names;
    QStringList temporaries;
    void discard() const {
        for (const QString& temporary : temporaries)
            QFile::remove(temporary);
    }
};

// Every file `names` of `source` copied and checked into `target`, or none (the failure names the file).
std::optional<StagedCopies> stageCopies(const QString& source, const QString& target, const QStringList& names,
                                        QString& failure) {
    StagedCopies staged;
    for (const QString& name : names) {
        QString error;
        const QString copy = checkedCopy(source + QLatin1Char('/') + name, target, error);
        if (copy.isEmpty()) {
            // The first failure removes every copy made so far, so the target keeps no
            // temporaries.
            staged.discard();
            failure = failedWith(error, name);
            return std::nullopt;
        }
        staged.names.append(name);
        staged.temporaries.append(copy);
    }
    return staged;
}

// The files of `target` that the copies displace: those of the same names, and when `replacing` every
// collection file and country notes file there.
QStringList displacedFiles(const QString& target, const QStringList& incoming, bool replacing) {
    QStringList displaced;
    const QDir folder(target);
    for (const QString& name : incoming)
        if (QFileInfo(folder.filePath(name)).exists() || QFileInfo(folder.filePath(name)).isSymLink())
            displaced.append(name);
    if (replacing)
        for (const QString& name : matching(target, kCollectionPattern) + matching(target, kNotesPattern))
            if (!displaced.contains(name))
                displaced.append(name);
    return displaced;
}

// Moves `names` of `folder` into a new folder of backups/ (`change.setAside`); false with the failure told.
bool setAside(const QString& folder, const QStringList& names, const QString& why, FolderChange& change) {
    // Nothing displaced means no set-aside folder is made.
    if (names.isEmpty())
        return true;
    QString error;
    const QString aside = makeSetAsideFolder(folder, why, error);
    if (aside.isEmpty() || !moveFiles(folder, names, aside, error)) {
        // moveFiles has put the files back, so rmdir removes the empty folder it made.
        if (!aside.isEmpty())
            QDir().rmdir(aside);
        change.failure = error;
        change.number = FileError::WriteFailed;
        return false;
    }
    change.setAside = aside;
    change.changed = true;
    return true;
}

// The checked copies take their names in `target`.
void commitCopies(const StagedCopies& staged, const QString& target, FolderChange& change) {
    for (qsizetype i = 0; i < staged.names.size(); ++i) {
        std::error_code failure;
        std::filesystem::rename(nativePath(staged.temporaries[i]),
                                nativePath(target + QLatin1Char('/') + staged.names[i]), failure);
        // The first failed rename stops the commit, and the temporaries not yet renamed are
        // removed. Copies already renamed stay in place, `changed` stays true, and the displaced
        // files remain in `change.setAside`.
        if (failure) {
            change.failure = failedWith(QString::fromStdString(failure.message()), staged.names[i]);
            change.number = FileError::WriteFailed;
            for (qsizetype j = i; j < staged.names.size(); ++j)
                QFile::remove(staged.temporaries[j]);
            return;
        }
        change.changed = true;
    }
}

} // namespace

FolderChange copyCollectionSet(const QString& source, const QString& target, bool withNotes, bool replacing) {
    FolderChange change;
    QStringList names = matching(source, kCollectionPattern);
    // A source with no collection file fails before the target is touched.
    if (names.isEmpty()) {
        change.failure = notFound(kCollectionPattern);
        change.number = FileError::FileNotFound;
        return change;
    }
    if (withNotes)
        names += matching(source, kNotesPattern);
    // Staging comes first, so a copy that fails leaves the target as it was.
    const std::optional<StagedCopies> staged = stageCopies(source, target, names, change.failure);
    if (!staged) {
        change.number = FileError::WriteFailed;
        return change;
    }
    // The displaced files are moved aside before the copies take their names; if that fails, the
    // staged copies are removed.
    if (!setAside(target, displacedFiles(target, names, replacing), QStringLiteral("replaced"), change)) {
        staged->discard();
        return change;
    }
    commitCopies(*staged, target, change);
    return change;
}

FolderChange deleteCollection(const QString& folder, const QString& fileName, const QString& userNumberString) {
    QStringList names{fileName};
    // Country notes 0 to 30 follow the user number string directly. For example, "3" gives
    // country_notes_30.rtf through country_notes_330.rtf.
    for (int i = 0; i <= 30; ++i)
        names.append(QStringLiteral("country_notes_") + userNumberString + QString::number(i) + QStringLiteral(".rtf"));
    names.append(QStringLiteral("general_notes_") + userNumberString + QStringLiteral("0.rtf"));
    const QDir dir(folder);
    QStringList present;
    for (const QString& name : names)
        if (QFileInfo(dir.filePath(name)).exists() || QFileInfo(dir.filePath(name)).isSymLink())
            present.append(name);
    FolderChange change;
    // Only files present are moved, and nothing is moved unless the collection file itself is
    // there.
    if (!present.contains(fileName)) {
        change.failure = notFound(fileName);
        change.number = FileError::FileNotFound;
    } else {
        setAside(folder, present, QStringLiteral("deleted"), change);
    }
    return change;
}

bool subdirectoryExists(QString& path, const QString& name) {
    // The slash is added to the caller's own path, which is passed by reference.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QStringList entries = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // The match is case-sensitive, even on a file system that ignores case. Hidden folders are
    // listed too.
    return entries.contains(name, Qt::CaseSensitive);
}
