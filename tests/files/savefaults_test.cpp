// Faults an attack on the save found: backups lost to their own rotation, saves that went past a link, saves
// without a backup that said nothing, a full disk that said "Unknown error", leftovers of cut-off saves.

#include "core/language.h"
#include "files/atomicfile.h"
#include "files/backups.h"
#include "files/datafiles.h"
#include "files/opencollection.h"
#include "files/textfile.h"
#include "support/collectiontesting.h"
#include "support/guards.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Opens the file ReadWrite because QFile sets a file time only on an open file.
void setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(when, QFileDevice::FileModificationTime);
}

struct SaveFaultTest : ::testing::Test {
    void SetUp() override {
        useProgramFolder(QStringLiteral("program"));
        setLanguage(0);
        setSecondLanguage(1);
        loadFixtureCatalogue(data);
    }
    // Stores n as the count of coin 7 at 1, 1 and saves to `at`; countLine(n) is the record that
    // save writes.
    void saveCount(int n, const QString& at) {
        data.countryCoinSetDirect(0).coinset(0).coin(7).setNumbers(1, 1, static_cast<qint16>(n));
        ASSERT_TRUE(saveUserData(data, at, messages));
    }
    QByteArray countLine(int n) const { return "NUM 0 0 7 1 1 " + QByteArray::number(n) + "\r\n"; }

    Data data;
    Recorder messages;
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("cbk_user.dat"));
};

// Files restored with old dates (cp -p, unzip, a clock that was once ahead) once gave the oldest backup name
// and were pruned by the save that made them.
TEST_F(SaveFaultTest, BackupsAreNamedByTheSaveAndTheNewOneAlwaysStays) {
    // After each save the file's date jumps among three years thirty apart, (n % 3) * 30 years on,
    // so backups named by file date would sort out of save order.
    for (int n = 1; n <= 12; ++n) {
        saveCount(n, path);
        setModified(path, QDateTime(QDate(2001 + (n % 3) * 30, 1, 1), QTime(0, 0), Qt::UTC));
    }
    saveCount(13, path);
    const QStringList backups = folder.entries(QStringLiteral("backups"));
    // Save n backs up the file of save n - 1, so the copies hold counts 1 to 12 and the ten
    // newest, 3 to 12, stay; backups[n - 3] holds n.
    ASSERT_EQ(backups.size(), 10) << backups.join(QLatin1Char(' ')).toStdString();
    for (int n = 3; n <= 12; ++n) {
        const QByteArray copy = folder.read(QStringLiteral("backups/") + backups[n - 3]);
        EXPECT_TRUE(copy.contains(countLine(n))) << "copy " << n << " in the order of the saves";
    }
    // The newest name starts with today's UTC date: names come from the time of the save, not of
    // the file.
    const QString today = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_TRUE(backups.last().startsWith(today)) << backups.last().toStdString();

    QDir(folder.path(QStringLiteral("backups"))).mkpath(QStringLiteral("."));
    for (int i = 0; i < 12; ++i)
        folder.write(QStringLiteral("backups/29991231-2359590%1_cbk_user.dat").arg(i, 2, 10, QLatin1Char('0')), "future");
    saveCount(14, path);
    const QStringList afterFuture = folder.entries(QStringLiteral("backups"));
    // The ten newest names are all the far-future ones, so today's copy, holding count 13, stays
    // as an eleventh.
    EXPECT_EQ(afterFuture.size(), 11) << "the ten newest names and the newest copy of today";
    bool newestKept = false;
    for (const QString& name : afterFuture)
        newestKept = newestKept || folder.read(QStringLiteral("backups/") + name).contains(countLine(13));
    EXPECT_TRUE(newestKept) << "the copy just made stays though names from a clock ahead sort later";
}

// Idle starts once wrote a backup at every close, so ten of them pushed every earlier version out.
TEST_F(SaveFaultTest, ASaveThatChangesNothingLeavesTheFileAndItsBackups) {
    saveCount(1, path);
    saveCount(2, path);
    const QByteArray saved = folder.read(QStringLiteral("cbk_user.dat"));
    const QStringList backups = folder.entries(QStringLiteral("backups"));
    ASSERT_EQ(backups.size(), 1);
    TodayGuard later(QDate(2027, 2, 1)); // another date of the save
    // Twelve saves of the same content, more than the ten backups kept, must leave both the file's
    // bytes and the backups as they were.
    for (int start = 0; start < 12; ++start)
        saveCount(2, path);
    EXPECT_EQ(folder.read(QStringLiteral("cbk_user.dat")), saved);
    EXPECT_EQ(folder.entries(QStringLiteral("backups")), backups);
    saveCount(3, path);
    EXPECT_EQ(folder.entries(QStringLiteral("backups")).size(), 2) << "a real change is saved with its backup";
}

// The program ends every line of its files in CR LF, so a file whose last line has none was cut off: of 200
// random cuts of a collection most once loaded without a word.
TEST(CutOffFiles, AFileWithoutALineEndAtItsEndWasCutOff) {
    ScratchFolder scratch;
    struct Case { QByteArray bytes; bool cutOff; };
    const Case cases[] = {
        {"VER 2 0 0\r\nNUM 0 0 7 1 1 3\r\n", false},
        {"VER 2 0 0\r\nNUM 0 0 7 1 1 3\n", false},
        {"VER 2 0 0\r\nNUM 0 0 7 1 1 3\r", false},
        {"VER 2 0 0\r\nNUM 0 0 7 1 1 3", true},
        {"VER 2 0 0\r\nNIN 8 0 ", true},
        {"", true},
        {QByteArray("\xFF\xFEV\0\r\0\n\0", 8), false}, // UTF-16, as editors on Windows save "Unicode" text
        {QByteArray("\xFF\xFEV\0", 4), true},
        {QByteArray("\xFE\xFF\0V\0\n", 6), false},
        {QByteArray("\xFE\xFF\0V\0\x0A\0", 7), true},
    };
    // Whole if the last line ends in CR LF, LF or CR, and empty is cut off; after a UTF-16 byte
    // order mark the check goes by two-byte units, so the seven bytes starting FE FF end half a
    // unit short and count as cut off.
    for (const Case& c : cases)
        EXPECT_EQ(endsCutOff(scratch.write(QStringLiteral("cbk_user.dat"), c.bytes)), c.cutOff) << c.bytes.toStdString();
    EXPECT_FALSE(endsCutOff(scratch.path(QStringLiteral("missing.dat")))) << "reading it says what is wrong";
}

TEST_F(SaveFaultTest, TheNewestWholeBackupIsRestoredAndTheCutOffFileKept) {
    EXPECT_TRUE(newestWholeBackup(path).isEmpty());
    saveCount(1, path);
    saveCount(2, path);
    saveCount(3, path);
    // Three saves give two backups: copies[0] holds count 1, copies[1] count 2.
    const QStringList copies = folder.entries(QStringLiteral("backups"));
    ASSERT_EQ(copies.size(), 2);
    // Cut to 40 bytes, so its end is no longer a line end and it counts as cut off.
    QFile::resize(folder.path(QStringLiteral("backups/") + copies[1]), 40); // a copy of a file that was cut off
    const QString backup = newestWholeBackup(path);
    EXPECT_EQ(backup, folder.path(QStringLiteral("backups/") + copies[0])) << "the newest whole copy, not the cut one";
    // backupTime reads the first 18 characters of the name, the yyyyMMdd-HHmmsszzz stamp.
    EXPECT_EQ(backupTime(backup).toString(QStringLiteral("yyyyMMdd-HHmmsszzz")), copies[0].left(18));

    // Seven bytes off the end of the collection file make it cut off before the restore.
    const QByteArray cut = folder.read(QStringLiteral("cbk_user.dat")).chopped(7);
    folder.write(QStringLiteral("cbk_user.dat"), cut);
    QString error;
    ASSERT_TRUE(restoreBackup(path, backup, error)) << error.toStdString();
    EXPECT_TRUE(folder.read(QStringLiteral("cbk_user.dat")).contains(countLine(1)));
    bool cutKept = false;
    for (const QString& name : folder.entries(QStringLiteral("backups")))
        cutKept = cutKept || folder.read(QStringLiteral("backups/") + name) == cut;
    EXPECT_TRUE(cutKept) << "the restore keeps what it replaces";
    EXPECT_FALSE(restoreBackup(path, folder.path(QStringLiteral("backups/none.dat")), error));
    EXPECT_TRUE(folder.read(QStringLiteral("cbk_user.dat")).contains(countLine(1))) << "a failed restore changes nothing";
}

TEST(BackupGenerations, TheNewestTenAndOnePerDayForAMonthAndOnePerMonthForAYearStay) {
    const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);
    auto name = [](const QDateTime& at) { return at.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) + QStringLiteral("_cbk_user.dat"); };
    struct Case {
        const char* what;
        QList<QDateTime> saves; // oldest first
        QList<int> kept;        // indexes into saves
    };
    QList<QDateTime> today, days, months, future;
    // Fourteen saves a minute apart within the last hour; indexes 4 to 13 are the ten newest.
    for (int i = 0; i < 14; ++i)
        today << now.addSecs(-3600 + 60 * i);
    for (int i = 40; i >= 0; --i) // one save a day for 41 days, three a day on the last one
        days << now.addDays(-i).addSecs(-7200) << now.addDays(-i).addSecs(-5400) << now.addDays(-i).addSecs(-3600);
    // One save a month, 15 down to 1 months back; index i is 15 - i months back, so 4 to 14 keep
    // the last 11 months and the save 12 months back goes.
    for (int i = 15; i >= 1; --i)
        months << now.addMonths(-i);
    // Twelve saves a second apart far in the future: only the ten newest names, indexes 2 to 11,
    // stay.
    for (int i = 0; i < 12; ++i)
        future << QDateTime(QDate(2999, 12, 31), QTime(23, 59, i), Qt::UTC);
    QList<int> daysKept;
    // Index 3d + 2 is the last save of day d, counted from the oldest; d = 40 is today and d = 10
    // is thirty days back.
    for (int d = 10; d <= 40; ++d) // 31 days back from today: the newest of each, then the ten newest
        daysKept << 3 * d + 2;
    // The ten newest saves, 113 to 122, span the last days; those not already the newest of their
    // day are added, such as 114 and 115.
    QList<int> lastTen{113, 114, 115, 116, 117, 118, 119, 120, 121, 122};
    for (int i : lastTen)
        if (!daysKept.contains(i))
            daysKept << i;
    std::sort(daysKept.begin(), daysKept.end());
    const Case cases[] = {
        {"saves of one day: the ten newest", today, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"a save a day and more", days, daysKept},
        {"a save a month: the last year", months, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"a clock ahead: names only, no generations", future, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        QStringList names, expected;
        for (const QDateTime& at : c.saves)
            names << name(at);
        for (int i : c.kept)
            expected << names[i];
        EXPECT_EQ(keptBackups(names, now), expected) << c.what;
    }
}

TEST_F(SaveFaultTest, QuickSavesKeepOneBackupEach) {
    // The first save makes the file; each of the four quick saves after it backs up the one
    // before, so the copies hold counts 0 to 3 in order.
    saveCount(0, path);
    for (int n = 1; n <= 4; ++n)
        saveCount(n, path);
    const QStringList backups = folder.entries(QStringLiteral("backups"));
    ASSERT_EQ(backups.size(), 4);
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(folder.read(QStringLiteral("backups/") + backups[n]).contains(countLine(n)));
}

TEST_F(SaveFaultTest, ASaveWithoutABackupTellsSoOnce) {
    saveCount(1, path);
    QDir(folder.path(QStringLiteral("backups"))).removeRecursively();
    // A plain file where the backups folder goes, so no backup can be made.
    folder.write(QStringLiteral("backups"), "a file where the folder should be");
    saveCount(2, path);
    saveCount(3, path);
    EXPECT_TRUE(folder.read(QStringLiteral("cbk_user.dat")).contains(countLine(3)));
    // Two saves without a backup give one message, which names the backups folder.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].text.contains(folder.path(QStringLiteral("backups"))));
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("saved without a backup"))) << messages.messages[0].text.toStdString();
}

TEST_F(SaveFaultTest, ASavedLinkStaysALinkAndItsTargetIsSaved) {
    QDir(folder.dir.path()).mkpath(QStringLiteral("elsewhere"));
    const QString target = folder.path(QStringLiteral("elsewhere/real.dat"));
    saveCount(1, target);
    // A relative link, resolved from the folder of path; saving through it must write the target
    // and keep the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere/real.dat"), path));
    saveCount(2, path);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(folder.read(QStringLiteral("elsewhere/real.dat")).contains(countLine(2)));
    // The backup goes beside the target, into elsewhere/backups, and holds the count before this
    // save.
    const QStringList backups = folder.entries(QStringLiteral("elsewhere/backups"));
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(folder.read(QStringLiteral("elsewhere/backups/") + backups[0]).contains(countLine(1)));
}

TEST_F(SaveFaultTest, AFullDiskSaysWhatTheSystemSaid) {
    saveCount(1, path);
    data.countryCoinSetDirect(0).coinset(0).coin(7).setUserComment(QString(20000, QLatin1Char('x')));
    {
        // Scoped so the limit ends before the checks; 4096 bytes is too small for the
        // 20000-character comment.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(saveUserData(data, path, messages));
    }
    ASSERT_EQ(messages.messages.size(), 1);
    // The message ends with the system's own error text in parentheses.
    EXPECT_TRUE(messages.messages[0].text.endsWith(QStringLiteral("File too large)"))) << messages.messages[0].text.toStdString();
}

TEST_F(SaveFaultTest, TheNextStartRemovesWhatACutOffSaveLeft) {
    saveCount(1, path);
    const QString old = folder.write(QStringLiteral(".coinbrook-AbC123.tmp"), "half a coll");
    // An hour old, this one is removed; the other, dated now, stays, as a save may still be
    // writing it.
    setModified(old, QDateTime::currentDateTimeUtc().addSecs(-3600));
    folder.write(QStringLiteral(".coinbrook-XyZ789.tmp"), "being written right now");
    Data opened;
    Recorder observer;
    openCollection(opened, path, observer, Translations::AlreadyLoaded);
    EXPECT_EQ(folder.entries(), (QStringList{".coinbrook-XyZ789.tmp", "cbk_user.dat"}));
}

} // namespace
