/*
 * Checks that saves replace files whole: a save stopped by a file size limit leaves the old file,
 * no temporary file and one translated message; each collection keeps its ten newest backups,
 * named apart from the collections; and AtomicTextFile and replaceFileAtomically make missing
 * folders, write UTF-8 lines ending in CR LF, keep permissions and leave nothing when the rename
 * fails.
 */
#include "core/language.h"
#include "files/atomicfile.h"
#include "files/datafiles.h"
#include "support/collectiontesting.h"
#include "support/guards.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct SaveTest : ::testing::Test {
    LanguageGuard languages;
    void SetUp() override {
        useProgramFolder(QStringLiteral("program"));
        setLanguage(0);
        setSecondLanguage(1);
        loadFixtureCatalogue(data);
    }
    coin& twoEuro() { return data.countryCoinSetDirect(0).coinset(0).coin(7); }
    // Saves cbk_user.dat and dates it `minute` minutes after a fixed moment.
    void saveAt(int minute) {
        // The count equals the minute, so each file and backup tells which save made it.
        twoEuro().setNumbers(1, 1, static_cast<qint16>(minute));
        ASSERT_TRUE(saveUserData(data, path, messages));
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime(QDate(2026, 5, 13), QTime(10, 0), Qt::UTC).addSecs(60 * minute),
                         QFileDevice::FileModificationTime);
    }

    Data data;
    Recorder messages;
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("cbk_user.dat"));
};

TEST_F(SaveTest, AFailedSaveLeavesTheOldFileAsItWas) {
    ASSERT_TRUE(saveUserData(data, path, messages));
    const QByteArray old = folder.read(QStringLiteral("cbk_user.dat"));
    twoEuro().setUserComment(QString(20000, QLatin1Char('x')));
    {
        // Room for the old file and 4096 bytes more, too little for the 20000-character comment;
        // scoped so later saves run without it.
        FileSizeLimit limit(static_cast<rlim_t>(old.size() + 4096));
        EXPECT_FALSE(saveUserData(data, path, messages));
    }
    EXPECT_EQ(folder.read(QStringLiteral("cbk_user.dat")), old);
    // Not even a backups folder: the first save had no older file to copy, and the failed one left
    // nothing.
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("cbk_user.dat")}) << "no temporary file is left behind";
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, translate(QStringLiteral("ERROR_OCCURRED")));
    // Checked only up to the opening of the parenthesised part; what follows it is left open.
    EXPECT_TRUE(messages.messages[0].text.startsWith(QStringLiteral("Die Datei ") + path +
                                                     QStringLiteral(" konnte nicht gespeichert werden.\n\n(Coinbrook / 75 / ")))
        << messages.messages[0].text.toStdString();

    EXPECT_TRUE(saveUserData(data, path, messages)) << "without the limit the save works again";
    EXPECT_TRUE(folder.read(QStringLiteral("cbk_user.dat")).contains("CUC 0 0 7 xxxx"));
}

TEST_F(SaveTest, TheNewestTenBackupsOfEachCollectionStay) {
    // Save 1 makes the file and saves 2 to 12 back up minutes 1 to 11; ten stay, so the oldest
    // kept holds count 2.
    for (int minute = 1; minute <= 12; ++minute)
        saveAt(minute);
    // A second collection beside it: its first save makes the file, its second makes one backup,
    // and neither touches the first's backups.
    ASSERT_TRUE(saveUserData(data, folder.path(QStringLiteral("cbk_user2.dat")), messages));
    twoEuro().setNumbers(1, 1, 13);
    ASSERT_TRUE(saveUserData(data, folder.path(QStringLiteral("cbk_user2.dat")), messages));

    const QStringList backups = folder.entries(QStringLiteral("backups"));
    QStringList first = backups.filter(QStringLiteral("_cbk_user.dat"));
    ASSERT_EQ(first.size(), 10) << backups.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(folder.read(QStringLiteral("backups/") + first.first()).contains("NUM 0 0 7 1 1 2\r\n"))
        << "the oldest copy, from minute 1, is gone";
    EXPECT_EQ(backups.filter(QStringLiteral("_cbk_user2.dat")).size(), 1);
    // Backup names start with the save time, not the collection's name, so none starts like a
    // collection file.
    for (const QString& name : backups)
        EXPECT_FALSE(name.startsWith(QStringLiteral("cbk_user"))) << name.toStdString();
    const QByteArray newest = folder.read(QStringLiteral("backups/") + first.last());
    EXPECT_TRUE(newest.contains("NUM 0 0 7 1 1 11\r\n")) << "the collection as it was before the last save";
    EXPECT_TRUE(folder.read(QStringLiteral("cbk_user.dat")).contains("NUM 0 0 7 1 1 12\r\n"));
}

TEST(AtomicFileTest, ReplacesInOneStepAndKeepsThePermissions) {
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("reports/report.txt"));
    AtomicTextFile first(path);
    // Each writeLine ends its line in CR LF, the empty one included, and the text goes out as
    // UTF-8.
    first.writeLine(QStringLiteral("Grüße"));
    first.writeLine(QString());
    ASSERT_TRUE(first.commit()) << "the missing folder is made";
    EXPECT_EQ(folder.read(QStringLiteral("reports/report.txt")), QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\n\r\n"));

    // Owner-only permissions, which the replacement must keep instead of taking the defaults.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QString error;
    ASSERT_TRUE(replaceFileAtomically(path, "second", error));
    EXPECT_EQ(folder.read(QStringLiteral("reports/report.txt")), QByteArray("second"));
    const QFile::Permissions kept = QFile::permissions(path);
    EXPECT_TRUE(kept.testFlag(QFile::WriteOwner));
    EXPECT_FALSE(kept.testFlag(QFile::ReadGroup) || kept.testFlag(QFile::ReadOther));
    EXPECT_EQ(folder.entries(QStringLiteral("reports")), QStringList{QStringLiteral("report.txt")});
}

TEST(AtomicFileTest, ARenameThatFailsLeavesNothingBehind) {
    ScratchFolder folder;
    // taken is a folder with something inside, so renaming a file onto it fails.
    QDir(folder.dir.path()).mkpath(QStringLiteral("taken/inside"));
    AtomicTextFile file(folder.path(QStringLiteral("taken")));
    file.writeLine(QStringLiteral("text"));
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_TRUE(folder.entries().isEmpty());

    Recorder messages;
    informWriteFailure(messages, file.path(), file.errorString());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].text.contains(file.path()));
    EXPECT_TRUE(messages.messages[0].text.endsWith(file.errorString() + QLatin1Char(')')));
}

} // namespace
