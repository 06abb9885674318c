#include "files/collectionfolder.h"

#include "core/language.h"
#include "files/linetokens.h"
#include "files/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace {
const QLatin1String kPrefix("cbk_user");
const QLatin1String kNotesPrefix("country_notes");

const QString kCollectionPattern = QStringLiteral("cbk_user*.dat");
const QString kNotesPattern = QStringLiteral("country_notes_*.rtf");

// Files of `folder` whose names match the wildcard pattern.
QStringList matching(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden);
}

QString notFound(const QString& name) { return QStringLiteral("File not found (%1)").arg(name); }
QString permissionDenied(const QString& name) { return QStringLiteral("Permission denied (%1)").arg(name); }

bool isUserGuide(const QString& fileName) {
    return fileName == QLatin1String("cbk_user_guide.pdf") || fileName == QLatin1String("cbk_user_guide_es.pdf");
}

// A language number as the chooser reads it; a number that no 16-bit field holds leaves the language as it is.
void applyLanguageNumber(const QString& rest, void (*apply)(qint16)) {
    const double n = leadingNumber(rest);
    if (n > std::numeric_limits<qint16>::min() - 1.0 && n < std::numeric_limits<qint16>::max() + 1.0)
        apply(static_cast<qint16>(n));
}

} // namespace

std::optional<int> collectionNumberOf(const QString& fileName) {
    if (fileName == QLatin1String("cbk_user.dat"))
        return 1;
    if (fileName.size() < 12)
        return std::nullopt;
    const QString middle = fileName.mid(8, fileName.size() - 12);
    bool ok = false;
    const int number = middle.toInt(&ok);
    if (!ok || number < 1)
        return std::nullopt;
    return number;
}

QString collectionFileName(int number) {
    return number == 1 ? QStringLiteral("cbk_user.dat") : QStringLiteral("cbk_user%1.dat").arg(number);
}

bool isListedCollectionFile(const QString& fileName) { return fileName.startsWith(kPrefix) && !isUserGuide(fileName); }

// Reads no further than the USE line, which comes early in every collection file.
QString readCollectionUserName(const QString& path) {
    QString name;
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
    return QStringLiteral("(") + modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(")  ") +
           userName;
}

QString entryUserName(const QString& entryText) {
    const qsizetype close = entryText.indexOf(QLatin1Char(')'));
    return close < 0 ? entryText : entryText.mid(close + 3);
}

int inspectDataFolder(const QString& path) {
    const QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden);
    bool collections = false;
    bool notes = false;
    for (const QString& name : names) {
        collections = collections || name.startsWith(kPrefix);
        notes = notes || name.startsWith(kNotesPrefix);
    }
    if (!collections)
        return 0;
    return notes ? 2 : 1;
}

QString shortenedDataPath(const QString& path) {
    return path.size() > 75 ? QStringLiteral("...") + path.right(72) : path;
}

QVector<CollectionEntry> listCollections(const QString& folder, QString* newest) {
    QVector<CollectionEntry> entries;
    QDateTime latest;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        if (!isListedCollectionFile(file.fileName()))
            continue;
        const QDateTime modified = file.lastModified();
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

QString removeCollectionSet(const QString& folder, bool withNotes) {
    QStringList doomed = matching(folder, kCollectionPattern);
    if (withNotes)
        doomed += matching(folder, kNotesPattern);
    if (doomed.isEmpty())
        return notFound(kCollectionPattern);
    for (const QString& name : doomed)
        if (!QFile::remove(folder + QLatin1Char('/') + name))
            return permissionDenied(name);
    return QString();
}

QString copyCollectionSet(const QString& source, const QString& target, bool withNotes) {
    QStringList names = matching(source, kCollectionPattern);
    if (names.isEmpty())
        return notFound(kCollectionPattern);
    if (withNotes)
        names += matching(source, kNotesPattern);
    for (const QString& name : names) {
        const QString to = target + QLatin1Char('/') + name;
        QFile::remove(to);
        if (!QFile::copy(source + QLatin1Char('/') + name, to))
            return permissionDenied(name);
    }
    return QString();
}

QString deleteCollection(const QString& folder, const QString& fileName, const QString& userNumberString) {
    for (int i = 0; i <= 30; ++i)
        QFile::remove(folder + QStringLiteral("/country_notes_") + userNumberString + QString::number(i) +
                      QStringLiteral(".rtf"));
    QFile::remove(folder + QStringLiteral("/general_notes_") + userNumberString + QStringLiteral("0.rtf"));
    if (!QFile::remove(folder + QLatin1Char('/') + fileName))
        return notFound(fileName);
    return QString();
}

bool subdirectoryExists(QString& path, const QString& name) {
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QStringList entries = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return entries.contains(name, Qt::CaseSensitive);
}
