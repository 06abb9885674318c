#include "core/language.h"
#include "files/collectionfolder.h"
#include "support/recorder.h"
#include "support/guards.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(CollectionFolder, NumbersAndNames) {
    struct Case { const char* name; int number; };
    for (const Case& c : {Case{"cbk_user.dat", 1}, Case{"cbk_user2.dat", 2}, Case{"cbk_user13.dat", 13}}) {
        EXPECT_EQ(collectionNumberOf(QString::fromLatin1(c.name)), c.number);
        EXPECT_EQ(collectionFileName(c.number), QString::fromLatin1(c.name));
    }
    EXPECT_FALSE(collectionNumberOf(QStringLiteral("cbk_user_old.dat")));
    EXPECT_FALSE(collectionNumberOf(QStringLiteral("cbk_user.bak")));
    EXPECT_TRUE(isListedCollectionFile(QStringLiteral("cbk_user_old.dat")));
    EXPECT_FALSE(isListedCollectionFile(QStringLiteral("cbk_user_guide.pdf")));
    EXPECT_FALSE(isListedCollectionFile(QStringLiteral("backup_cbk_user.dat")));
    EXPECT_EQ(entryUserName(QStringLiteral("(2009-03-01 14:05:09)  Anna (Wien)")), QStringLiteral("Anna (Wien)"));
    EXPECT_EQ(collectionEntryText(QDateTime(QDate(2009, 3, 1), QTime(14, 5, 9)), QStringLiteral("Anna")),
              QStringLiteral("(2009-03-01 14:05:09)  Anna"));
}

TEST(CollectionFolder, UserNameSetsBothLanguages) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cbk_user.dat"));
    writeFile(path, "# header\r\nVER 1.4.0\r\nLAN 5\r\nLA2 0\r\nUSE Anna Maria\r\nLAN 2\r\n");
    const LanguageGuard english(1, 1);
    EXPECT_EQ(readCollectionUserName(path), QStringLiteral("Anna Maria"));
    EXPECT_EQ(language(), 5);
    EXPECT_EQ(secondLanguage(), 0);
    writeFile(path, "USE \r\n");
    EXPECT_EQ(readCollectionUserName(path), QStringLiteral("$$$"));
    writeFile(path, "LAN 1\r\n");
    EXPECT_EQ(readCollectionUserName(path), QString());
}

TEST(CollectionFolder, InspectAndShorten) {
    QTemporaryDir dir;
    EXPECT_EQ(inspectDataFolder(dir.path()), 0);
    writeFile(dir.filePath(QStringLiteral("country_notes_3.rtf")), "{\\rtf1}");
    EXPECT_EQ(inspectDataFolder(dir.path()), 0);
    writeFile(dir.filePath(QStringLiteral("cbk_user_guide.pdf")), "%PDF");
    EXPECT_EQ(inspectDataFolder(dir.path()), 2);
    QFile::remove(dir.filePath(QStringLiteral("country_notes_3.rtf")));
    EXPECT_EQ(inspectDataFolder(dir.path()), 1);
    const QString eighty = QStringLiteral("/").repeated(8) + QStringLiteral("abcdefghij").repeated(7) + QStringLiteral("xy");
    ASSERT_EQ(eighty.size(), 80);
    EXPECT_EQ(shortenedDataPath(eighty), QStringLiteral("...") + eighty.right(72));
    EXPECT_EQ(shortenedDataPath(eighty.left(75)), eighty.left(75));
}

TEST(CollectionFolder, SubdirectoryExistsAppendsTheSlashAndComparesCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("reports"));
    QString path = dir.path();
    EXPECT_TRUE(subdirectoryExists(path, QStringLiteral("reports")));
    EXPECT_EQ(path, dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(subdirectoryExists(path, QStringLiteral("Reports")));
    EXPECT_FALSE(subdirectoryExists(path, QStringLiteral("..")));
}

} // namespace
