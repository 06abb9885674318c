// The recovery file: the changes since the collection file was read or saved, in its records, applied only to
// the state of the collection file it was made against.

#include "core/language.h"
#include "files/collectionobserver.h"
#include "files/datafiles.h"
#include "files/recoveryfile.h"
#include "support/collectiontesting.h"
#include "support/guards.h"
#include "support/qtprinters.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A fixed UTC moment for every changes() call, so WHN and Recovery::written compare exactly and
// two writes from one baseline give the same bytes.
const QDateTime kWritten(QDate(2026, 5, 13), QTime(14, 25, 1), Qt::UTC);

// SetUp saves an empty collection with the fixture catalogue to path and reads it back, so each
// test starts, and builds its baseline, from data as read from a collection file.
struct RecoveryFileTest : ::testing::Test {
    LanguageGuard languages{0, 1};
    void SetUp() override {
        useProgramFolder(QStringLiteral("program"));
        Data empty;
        loadFixtureCatalogue(empty);
        ASSERT_TRUE(saveUserData(empty, path, messages));
        data = readAgain();
    }
    static coin& coinOf(Data& of, int c) { return of.countryCoinSetDirect(0).coinset(0).coin(c); }
    // Looked up through data on every call, so it follows data when readAgain replaces the object.
    coin& twoEuro() { return coinOf(*data, 7); }
    // A second run: the catalogue and the collection file read anew.
    std::unique_ptr<Data> readAgain() {
        auto again = std::make_unique<Data>();
        loadFixtureCatalogue(*again);
        CollectionRecorder recorder;
        loadUserData(*again, path, recorder);
        return again;
    }
    void writeChanges(const CollectionBaseline& baseline) {
        QString error;
        ASSERT_TRUE(writeRecovery(path, baseline.changes(*data, kWritten), error)) << error.toStdString();
    }
    // Saves to compare.dat, not to path, and strips the save time, so saves made at different
    // moments compare equal and the collection file stays untouched.
    QByteArray saved(const Data& of) {
        const QString copy = folder.path(QStringLiteral("compare.dat"));
        EXPECT_TRUE(saveUserData(of, copy, messages));
        return withoutSaveTime(folder.read(QStringLiteral("compare.dat")));
    }

    std::unique_ptr<Data> data; // as the program has it: the catalogue and the collection file read
    Recorder messages;
    ScratchFolder folder;
    // folder is declared above, so it is made before this path is taken from it.
    const QString path = folder.path(QStringLiteral("cbk_user.dat"));
};

TEST_F(RecoveryFileTest, EveryKindOfChangeComesBackAsItWouldHaveBeenSaved) {
    twoEuro().setNumbers(1, 1, 3);
    twoEuro().setDetailUserComment(1, 1, QStringLiteral("was here"));
    ASSERT_TRUE(saveUserData(*data, path, messages));
    data = readAgain();
    const CollectionBaseline baseline(*data, path);
    EXPECT_TRUE(baseline.changes(*data, kWritten).isEmpty()) << "nothing changed, nothing to keep";

    twoEuro().setNumbers(1, 1, 5);
    twoEuro().setNumbers(0, 0, 2);
    twoEuro().setValue(1, 1, 2.75);
    twoEuro().setValue2(0, 0, 1e-5);
    twoEuro().setHide(1, 1, true);
    // Clearing a comment is a change too: it gives a DUC record with nothing after its last space.
    twoEuro().setDetailUserComment(1, 1, QString());
    coinOf(*data, 0).setUserComment(QStringLiteral("first line\nsecond line"));
    data->setUserName(QStringLiteral("Anna Müller"));
    data->setReportsContactText(QStringLiteral("anna@example.org"));
    // Flipped from whatever it was, so a PRO record appears either way; its value depends on the
    // start, so it is not among the records checked below.
    data->setProfessional(!data->professional());
    data->countryCoinSetDirect(1).setDisplayIndex(-1);
    setSecondLanguage(2);
    const QByteArray text = baseline.changes(*data, kWritten);
    writeChanges(baseline);
    const QByteArray expectedSave = saved(*data);
    EXPECT_EQ(folder.read(QStringLiteral("recovery_cbk_user.dat")), text);
    const QList<QByteArray> lines = text.split('\n');
    EXPECT_TRUE(lines[0].startsWith("REC ") && lines[1] == "WHN 2026-05-13T14:25:01.000Z\r") << text.toStdString();
    // Each record mirrors its call: setNumbers(1, 1, 5) on coin 7 gives NUM 0 0 7 1 1 5; a line
    // break is stored as '#', and 1e-5 as 1E-05.
    for (const char* record : {"NUM 0 0 7 1 1 5\r", "NUM 0 0 7 0 0 2\r", "VAL 0 0 7 1 1 2.75\r",
                               "VA2 0 0 7 0 0 1E-05\r",
                               "HID 0 0 7 1 1 1\r", "DUC 0 0 7 1 1 \r", "CUC 0 0 0 first line#second line\r",
                               "USE Anna Müller\r", "RCT anna@example.org\r", "CDI 1 -1\r", "LA2 2\r"})
        EXPECT_TRUE(lines.contains(record)) << record;
    // Two header lines, the eleven records above plus PRO, and the empty piece after the final LF:
    // 15.
    EXPECT_EQ(lines.size(), 2 + 12 + 1) << "only what changed: the records above, PRO, and the end of the last line";

    // Resets the global setting, so it does not already hold the value the LA2 record carries when
    // the recovery is applied.
    setSecondLanguage(1);
    const std::unique_ptr<Data> again = readAgain();
    const Recovery recovery = readRecovery(*again, path);
    ASSERT_EQ(recovery.found, Recovery::Found::Belongs);
    EXPECT_EQ(recovery.written, kWritten);
    applyRecovery(*again, recovery);
    // The whole file, NIN, VIN and VI2 included: the tracking period starts from the collection file, not the restore.
    EXPECT_EQ(QString::fromUtf8(saved(*again)), QString::fromUtf8(expectedSave));
    // The saved text shows the comment only in its stored form; this checks that the line break is
    // real in memory.
    EXPECT_EQ(coinOf(*again, 0).userComment(), QStringLiteral("first line\nsecond line"));
}

// What a recovery file that does not belong to the collection file as it is now, or cannot be read whole, looks
// like; none of it is applied.
TEST_F(RecoveryFileTest, ARecoveryFileOfAnotherStateOrNotReadableIsNotApplied) {
    const CollectionBaseline baseline(*data, path);
    twoEuro().setNumbers(1, 1, 9);
    const QByteArray good = baseline.changes(*data, kWritten);
    // The REC and WHN lines, so each case below puts one bad record after a valid head.
    const QByteArray head = good.left(good.indexOf("NUM"));
    struct Case {
        const char* what;
        QByteArray text;
    };
    // The first case overwrites the eight bytes after "REC ", so the recorded state no longer
    // matches the collection file.
    const Case cases[] = {
        {"a state of the file that is gone", QByteArray(good).replace(4, 8, "00000000")},
        {"no state", good.mid(good.indexOf("WHN"))},
        {"no time", QByteArray(good).replace("WHN 2026", "WHN x")},
        {"a coin the catalogue lacks", head + "NUM 0 0 99 0 0 1\r\n"},
        {"a year the coin lacks", head + "NUM 0 0 7 99 1 1\r\n"},
        {"a count beyond 999", head + "NUM 0 0 7 1 1 1000\r\n"},
        {"a value that is no number", head + "VAL 0 0 7 1 1 abc\r\n"},
        {"a setting that refuses its value", head + "PRO yes\r\n"},
        {"an unknown line", head + "XYZ 1\r\n"},
        {"an empty file", QByteArray()},
    };
    for (const Case& broken : cases) {
        folder.write(QStringLiteral("recovery_cbk_user.dat"), broken.text);
        // One bad record is enough for the whole file to be refused.
        EXPECT_EQ(readRecovery(*data, path).found, Recovery::Found::Unusable) << broken.what;
    }
    folder.write(QStringLiteral("recovery_cbk_user.dat"), good);
    EXPECT_EQ(readRecovery(*data, path).found, Recovery::Found::Belongs) << "the good file, for comparison";

    twoEuro().setNumbers(1, 1, 4);
    // The save changes the collection file while the older recovery file stays on disk: read anew,
    // it is found but Unusable, not None, and the saved count 4 stands.
    ASSERT_TRUE(saveUserData(*data, path, messages));
    const std::unique_ptr<Data> again = readAgain();
    EXPECT_EQ(readRecovery(*again, path).found, Recovery::Found::Unusable) << "made before the last save";
    EXPECT_EQ(coinOf(*again, 7).numbers(1, 1), 4);
}

TEST_F(RecoveryFileTest, RemovedOrSetAsideInBackups) {
    const CollectionBaseline baseline(*data, path);
    EXPECT_EQ(readRecovery(*data, path).found, Recovery::Found::None);
    twoEuro().setNumbers(1, 1, 9);
    writeChanges(baseline);
    const QByteArray text = folder.read(QStringLiteral("recovery_cbk_user.dat"));
    EXPECT_TRUE(removeRecovery(path));
    EXPECT_FALSE(QFile::exists(recoveryPath(path)));
    EXPECT_TRUE(removeRecovery(path)) << "none is none";

    // Same baseline, data and kWritten, so this file has exactly the bytes kept in text.
    writeChanges(baseline);
    EXPECT_TRUE(setRecoveryAside(path));
    EXPECT_FALSE(QFile::exists(recoveryPath(path)));
    const QStringList backups =
        folder.entries(QStringLiteral("backups")).filter(QStringLiteral("_recovery_cbk_user.dat"));
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(folder.read(QStringLiteral("backups/") + backups[0]), text);
}

} // namespace
