/*
 * Works out the numbers and names of the collection files in a data directory and builds the
 * chooser's entries from them. listCollections filters the directory with isListedCollectionFile,
 * reads each file's user name with readCollectionUserName and formats it with collectionEntryText,
 * which entryUserName takes apart again. Reading the user names also changes the program's
 * language settings, so listing a folder has that side effect.
 */
#include "ui/dialogs/collectionfolder.h"

#include "files/linetokens.h"
#include "files/textfile.h"
#include "files/translations.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QLatin1String kPrefix("cbk_user");
const QLatin1String kNotesPrefix("country_notes");

// Both guide names begin with kPrefix, so they have to be excluded by name.
bool isUserGuide(const QString& fileName) {
    return fileName == QLatin1String("cbk_user_guide.pdf") || fileName == QLatin1String("cbk_user_guide_es.pdf");
}
} // namespace

std::optional<int> collectionNumberOf(const QString& fileName) {
    if (fileName == QLatin1String("cbk_user.dat"))
        return 1;
    if (fileName.size() < 12)
        return std::nullopt;
    // Drops the 8 characters of "cbk_user" and the 4 of ".dat": "cbk_user12.dat" (14 characters)
    // gives mid(8, 2) = "12". A 12-character name other than cbk_user.dat gives an empty middle,
    // which toInt rejects.
    const QString middle = fileName.mid(8, fileName.size() - 12);
    bool ok = false;
    const int number = middle.toInt(&ok);
    // Zero and negative numbers count as no number.
    if (!ok || number < 1)
        return std::nullopt;
    return number;
}

QString collectionFileName(int number) {
    return number == 1 ? QStringLiteral("cbk_user.dat") : QStringLiteral("cbk_user%1.dat").arg(number);
}

bool isListedCollectionFile(const QString& fileName) { return fileName.startsWith(kPrefix) && !isUserGuide(fileName); }

QString readCollectionUserName(const QString& path) {
    const auto lines = readTextLines(path);
    if (!lines)
        return QString();
    // Lines are read in order and the loop stops at the first USE line, so LAN and LA2 lines after
    // it do not change the languages.
    for (const QString& line : *lines) {
        QString tag, rest;
        if (isCommentLine(line) || !splitTaggedLine(line, tag, rest))
            continue;
        if (tag == QLatin1String("LAN"))
            setLanguage(static_cast<qint16>(leadingNumber(rest)));
        else if (tag == QLatin1String("LA2"))
            setSecondLanguage(static_cast<qint16>(leadingNumber(rest)));
        else if (tag == QLatin1String("USE"))
            return rest.isEmpty() ? QStringLiteral("$$$") : rest;
    }
    // The same empty result comes back for a file that cannot be read.
    return QString();
}

QString collectionEntryText(const QDateTime& modified, const QString& userName) {
    return QStringLiteral("(") + modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(")  ") +
           userName;
}

QString entryUserName(const QString& entryText) {
    const qsizetype close = entryText.indexOf(QLatin1Char(')'));
    // close + 3 skips the ")" and the two blanks that collectionEntryText puts after the time. A
    // text without ")" is returned whole.
    return close < 0 ? entryText : entryText.mid(close + 3);
}

int inspectDataFolder(const QString& path) {
    const QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden);
    bool collections = false;
    bool notes = false;
    for (const QString& name : names) {
        // Hidden files count too, and the user guides match kPrefix as well.
        collections = collections || name.startsWith(kPrefix);
        notes = notes || name.startsWith(kNotesPrefix);
    }
    if (!collections)
        return 0;
    return notes ? 2 : 1;
}

QString shortenedDataPath(const QString& path) {
    // An 80-character path becomes "..." plus its last 72 characters, 75 in all. A path of exactly
    // 75 stays as it is.
    return path.size() > 75 ? QStringLiteral("...") + path.right(72) : path;
}

QVector<CollectionEntry> listCollections(const QString& folder, QString* newest) {
    QVector<CollectionEntry> entries;
    QDateTime latest;
    // Sorted by name, so among files with equal modification times the first name wins `newest`.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        if (!isListedCollectionFile(file.fileName()))
            continue;
        const QDateTime modified = file.lastModified();
        // Each listed file is read in turn, so the language settings end as set by the last file
        // with LAN or LA2 lines before its USE line.
        const QString name = readCollectionUserName(file.filePath());
        // Only a strictly later time replaces the newest file. `newest` is left untouched when no
        // file is listed.
        if (!latest.isValid() || modified > latest) {
            latest = modified;
            if (newest)
                *newest = file.fileName();
        }
        entries.append({collectionEntryText(modified, name), file.fileName(), modified});
    }
    return entries;
}
