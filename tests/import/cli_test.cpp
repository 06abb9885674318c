/*
 * Runs the built report program as a separate process on a copy of a fixture collection, and
 * checks its exit status and printed text. report starts the binary, waits up to two minutes and
 * joins standard output and standard error into one string. Each test copies the collection into a
 * fresh temporary folder and makes it owner-writable. bytes reads it back so a run can be shown to
 * leave it untouched. The statuses seen are 0 when every row matched, 3 when rows stayed open and
 * 2 when the import file cannot be read.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char* name) { return QStringLiteral(COINBROOK_IMPORT_FIXTURES "/") + QString::fromLatin1(name); }

struct Outcome {
    // Stays -1 only for a default-built Outcome; report always fills it from the process exit
    // code.
    int status = -1;
    QString out;
};

Outcome report(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(COINBROOK_BINARY_DIR "/coinbrook-report"), arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

class ImportCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::copy(QStringLiteral(COINBROOK_FIXTURES "/collections/nothing_counted.dat"), collection());
        // QFile::copy keeps the source's permissions, so owner read and write are set for the runs
        // that save the collection.
        QFile::setPermissions(collection(), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString collection() const { return m_folder.filePath(QStringLiteral("cbk_user1.dat")); }
    QByteArray bytes() const {
        QFile file(collection());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir m_folder;
};

TEST_F(ImportCommandLine, ADryRunShowsTheSummaryAndTheOpenRowsAndChangesNothing) {
    const QByteArray before = bytes();
    const Outcome run = report({QStringLiteral("--import"), fixture("numista_en.csv"), QStringLiteral("--collection"), collection(),
                            QStringLiteral("--dry-run")});
    // Status 3 marks a run that left ambiguous or unmatched rows; the open rows are then listed by
    // row number with their reason.
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.out.contains(QStringLiteral("8 rows: 5 matched, 1 ambiguous, 2 not matched; 9 pieces"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("7: not a euro coin (United States dollar)"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("8: unknown mint: X"))) << run.out.toStdString();
    // A dry run must leave the collection unchanged byte for byte.
    EXPECT_EQ(bytes(), before);
}

TEST_F(ImportCommandLine, AnImportSavesWithABackupAndReplacingGivesTheFilesCounts) {
    Outcome run = report({QStringLiteral("--import"), fixture("tellico.csv"), QStringLiteral("--collection"), collection()});
    EXPECT_EQ(run.status, 3);
    // A saving run leaves exactly one file in a backups folder beside the collection.
    EXPECT_EQ(QDir(m_folder.filePath(QStringLiteral("backups"))).entryList(QDir::Files).size(), 1);
    run = report({QStringLiteral("--import"), fixture("tellico.csv"), QStringLiteral("--collection"), collection(),
                  QStringLiteral("--replace")});
    const Outcome table = report({QStringLiteral("--collection"), collection(), QStringLiteral("--type"), QStringLiteral("csv")});
    // After --replace the exported table shows the file's count of 3, not the 6 that a second
    // adding import would give.
    EXPECT_TRUE(table.out.contains(QStringLiteral("1 Euro,,,3,"))) << "replaced, not added twice: " << table.out.toStdString();
}

TEST_F(ImportCommandLine, EverythingMatchedEndsWithZeroAndAnUnreadableFileWithTwo) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("own.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One row in the program's own column layout that matches, so the run ends with status 0.
    file.write("country,coin_set,coin,year,mint,copies,mintage,value,value_2,comment\r\n"
               "Germany,\"Oak twig, Brandenburg Gate, eagle (since 2002)\",1 Euro,,,3,,1.00,1.00,\r\n");
    file.close();
    EXPECT_EQ(report({QStringLiteral("--import"), file.fileName(), QStringLiteral("--collection"), collection()}).status, 0);
    // A path that does not exist stands for the unreadable import file.
    const Outcome broken = report({QStringLiteral("--import"), collection() + QStringLiteral(".missing"),
                               QStringLiteral("--collection"), collection()});
    EXPECT_EQ(broken.status, 2);
    EXPECT_TRUE(broken.out.contains(QStringLiteral("cannot be read"))) << broken.out.toStdString();
}

} // namespace
