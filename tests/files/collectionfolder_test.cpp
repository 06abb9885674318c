/*
 * Tests the helpers around the folder that holds collection files. They cover mapping between
 * collection numbers and file names, reading a user name from a file, inspecting and shortening
 * data paths, comparing folders and copying a whole collection set. Each test works in a temporary
 * folder, so files can be written, linked and removed freely. The copy test uses FileSizeLimit to
 * make one copy fail and checks that the target is untouched, then copies for real and checks that
 * the replaced files are set aside under backups/.
 */
#include "core/language.h"
#include "files/collectionfolder.h"
#include "support/collectiontesting.h"
#include "support/guards.h"
#include "support/recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// On failure the ASSERT ends only this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(CollectionFolder, NumbersAndNames) {
    struct Case { const char* name; int number; };
    // cbk_user.dat is collection 1, and a number above 1 is written into the name; both directions
    // are checked.
    for (const Case& c : {Case{"cbk_user.dat", 1}, Case{"cbk_user2.dat", 2}, Case{"cbk_user13.dat", 13}}) {
        EXPECT_EQ(collectionNumberOf(QString::fromLatin1(c.name)), c.number);
        EXPECT_EQ(collectionFileName(c.number), QString::fromLatin1(c.name));
    }
    // Other suffixes carry no number, yet cbk_user_old.dat still counts as a listed collection
    // file; a prefix or another extension does not.
    EXPECT_FALSE(collectionNumberOf(QStringLiteral("cbk_user_old.dat")));
    EXPECT_FALSE(collectionNumberOf(QStringLiteral("cbk_user.bak")));
    EXPECT_TRUE(isListedCollectionFile(QStringLiteral("cbk_user_old.dat")));
    EXPECT_FALSE(isListedCollectionFile(QStringLiteral("cbk_user_guide.pdf")));
    EXPECT_FALSE(isListedCollectionFile(QStringLiteral("backup_cbk_user.dat")));
    // The user name is whatever follows the bracketed date-time and two blanks, parentheses
    // included.
    EXPECT_EQ(entryUserName(QStringLiteral("(2009-03-01 14:05:09)  Anna (Wien)")), QStringLiteral("Anna (Wien)"));
    EXPECT_EQ(collectionEntryText(QDateTime(QDate(2009, 3, 1), QTime(14, 5, 9)), QStringLiteral("Anna")),
              QStringLiteral("(2009-03-01 14:05:09)  Anna"));
}

TEST(CollectionFolder, UserNameSetsBothLanguages) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cbk_user.dat"));
    // LAN and LA2 before USE set both languages, and the LAN 2 after USE is not applied, so
    // reading stops at USE.
    writeFile(path, "# header\r\nVER 1.4.0\r\nLAN 5\r\nLA2 0\r\nUSE Anna Maria\r\nLAN 2\r\n");
    const LanguageGuard english(1, 1);
    EXPECT_EQ(readCollectionUserName(path), QStringLiteral("Anna Maria"));
    EXPECT_EQ(language(), 5);
    EXPECT_EQ(secondLanguage(), 0);
    writeFile(path, "USE \r\n");
    // An empty USE gives the marker $$$, and a file without USE gives an empty string.
    EXPECT_EQ(readCollectionUserName(path), QStringLiteral("$$$"));
    writeFile(path, "LAN 1\r\n");
    EXPECT_EQ(readCollectionUserName(path), QString());
}

TEST(CollectionFolder, InspectAndShorten) {
    QTemporaryDir dir;
    // An empty folder or a notes file alone gives 0, adding cbk_user_guide.pdf gives 2, and
    // removing the notes file then gives 1.
    EXPECT_EQ(inspectDataFolder(dir.path()), 0);
    writeFile(dir.filePath(QStringLiteral("country_notes_3.rtf")), "{\\rtf1}");
    EXPECT_EQ(inspectDataFolder(dir.path()), 0);
    writeFile(dir.filePath(QStringLiteral("cbk_user_guide.pdf")), "%PDF");
    EXPECT_EQ(inspectDataFolder(dir.path()), 2);
    QFile::remove(dir.filePath(QStringLiteral("country_notes_3.rtf")));
    EXPECT_EQ(inspectDataFolder(dir.path()), 1);
    const QString eighty = QStringLiteral("/").repeated(8) + QStringLiteral("abcdefghij").repeated(7) + QStringLiteral("xy");
    ASSERT_EQ(eighty.size(), 80);
    // An 80-character path keeps its last 72 characters behind three dots, 75 in all, while a
    // 75-character path stays as it is.
    EXPECT_EQ(shortenedDataPath(eighty), QStringLiteral("...") + eighty.right(72));
    EXPECT_EQ(shortenedDataPath(eighty.left(75)), eighty.left(75));
}

TEST(CollectionFolder, SubdirectoryExistsAppendsTheSlashAndComparesCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("reports"));
    QString path = dir.path();
    // The check appends a slash to path in place and compares the name case-sensitively; '..' is
    // not taken as a subdirectory.
    EXPECT_TRUE(subdirectoryExists(path, QStringLiteral("reports")));
    EXPECT_EQ(path, dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(subdirectoryExists(path, QStringLiteral("Reports")));
    EXPECT_FALSE(subdirectoryExists(path, QStringLiteral("..")));
}

TEST(CollectionFolder, TheSameFolderWhateverItsSpelling) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    QDir(dir.path()).mkpath(QStringLiteral("data/sub"));
    QDir(dir.path()).mkdir(QStringLiteral("other"));
    // A symbolic link to data must count as the same folder.
    ASSERT_TRUE(QFile::link(data, dir.filePath(QStringLiteral("link"))));
    struct Case { QString spelling; bool same; };
    const Case cases[] = {
        {data, true},
        {data + QLatin1Char('/'), true},
        {data + QStringLiteral("/sub/.."), true},
        {data + QStringLiteral("/./"), true},
        {dir.filePath(QStringLiteral("link")), true},
        {dir.filePath(QStringLiteral("link/")), true},
        {dir.filePath(QStringLiteral("other")), false},
        {data + QStringLiteral("/sub"), false},
    };
    for (const Case& c : cases) {
        // Each spelling is checked in both argument orders, so the comparison must give the same
        // answer either way.
        EXPECT_EQ(isSameFolder(c.spelling, data), c.same) << c.spelling.toStdString();
        EXPECT_EQ(isSameFolder(data, c.spelling), c.same) << c.spelling.toStdString();
    }
    EXPECT_TRUE(isSameFolder(dir.filePath(QStringLiteral("gone/")), dir.filePath(QStringLiteral("gone"))))
        << "a folder that does not exist compares by its cleaned path";
}

// Copying into a folder with collections: nothing there moves until every copy is whole; then what the copies
// replace lies in backups/, byte for byte.
TEST(CollectionFolder, ACopyIsCheckedBeforeTheTargetChangesAndReplacesNothingForGood) {
    ScratchFolder folder;
    QDir(folder.dir.path()).mkdir(QStringLiteral("old"));
    QDir(folder.dir.path()).mkdir(QStringLiteral("new"));
    const QByteArray large(200000, 'x');
    folder.write(QStringLiteral("old/cbk_user.dat"), large);
    folder.write(QStringLiteral("old/country_notes_1.rtf"), "{\\rtf1 ours}");
    folder.write(QStringLiteral("new/cbk_user.dat"), "theirs");
    folder.write(QStringLiteral("new/cbk_user5.dat"), "five");
    folder.write(QStringLiteral("new/country_notes_1.rtf"), "{\\rtf1 theirs}");
    const QStringList before = folder.entries(QStringLiteral("new"));
    const QString source = folder.path(QStringLiteral("old"));
    const QString target = folder.path(QStringLiteral("new"));
    {
        // The limit makes the 200000-byte copy fail; the failure names the file, nothing is set
        // aside and the target keeps its files.
        FileSizeLimit limit(4096);
        const FolderChange failed = copyCollectionSet(source, target, true, true);
        EXPECT_TRUE(failed.failure.contains(QStringLiteral("cbk_user.dat"))) << failed.failure.toStdString();
        EXPECT_FALSE(failed.changed);
        EXPECT_TRUE(failed.setAside.isEmpty());
    }
    EXPECT_EQ(folder.entries(QStringLiteral("new")), before) << "no temporary file stays, nothing moved";
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("new/backups"))));
    EXPECT_EQ(folder.read(QStringLiteral("new/cbk_user.dat")), QByteArray("theirs"));

    // Without the limit, the target ends with exactly the source's files. cbk_user5.dat, which the
    // source lacks, leaves the target and is kept with the replaced files in a new folder under
    // backups.
    const FolderChange change = copyCollectionSet(source, target, true, true);
    ASSERT_TRUE(change.failure.isEmpty()) << change.failure.toStdString();
    EXPECT_EQ(folder.entries(QStringLiteral("new")),
              (QStringList{QStringLiteral("cbk_user.dat"), QStringLiteral("country_notes_1.rtf")}));
    EXPECT_EQ(folder.read(QStringLiteral("new/cbk_user.dat")), large);
    EXPECT_EQ(QFileInfo(change.setAside).absolutePath(), folder.path(QStringLiteral("new/backups")));
    const QString aside = QStringLiteral("new/backups/") + QFileInfo(change.setAside).fileName() + QLatin1Char('/');
    EXPECT_EQ(folder.read(aside + QStringLiteral("cbk_user.dat")), QByteArray("theirs"));
    EXPECT_EQ(folder.read(aside + QStringLiteral("cbk_user5.dat")), QByteArray("five"));
    EXPECT_EQ(folder.read(aside + QStringLiteral("country_notes_1.rtf")), QByteArray("{\\rtf1 theirs}"));
    EXPECT_EQ(folder.read(QStringLiteral("old/cbk_user.dat")), large) << "the source keeps its files";
}

} // namespace
