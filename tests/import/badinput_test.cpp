/*
 * Feeds the import reader files that are not collections, or that are malformed or huge, and
 * checks that each is refused with a message or ends as classified rows rather than a crash. The
 * fixture writes given bytes into its own temporary folder and returns the path. readImportFile
 * then gives an ImportSource whose rows stay empty when its error is set. planOf and the summary
 * counts show how ragged input is sorted into matched and not matched, and applying a large plan
 * shows counts being capped.
 */
#include "import/importfile.h"
#include "import/shippedimport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString fixture(const char* name) { return QStringLiteral(COINBROOK_IMPORT_FIXTURES "/") + QString::fromLatin1(name); }

class ImportBadInput : public ShippedImportTest {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The path is returned while the file is still open; the QFile is closed and flushed when
        // it goes out of scope here, before the caller reads it.
        return file.fileName();
    }
    QTemporaryDir m_folder;
};

// A file of another kind is refused with a message; nothing of it becomes a row.
TEST_F(ImportBadInput, FilesOfAnotherKindAreRefusedWithAMessage) {
    struct Case { const char* name; QByteArray bytes; const char* says; };
    // Each case gives a file name, its bytes and a word the error must contain; the explicit
    // lengths keep embedded zero bytes in the data.
    const Case cases[] = {
        {"picture.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "no collection"},
        {"broken.zip", QByteArray("PK\x03\x04garbage that is no archive"), "damaged"},
        {"single.csv", QByteArray("just one column\nand a row\n"), "no collection"},
        {"empty.csv", QByteArray(), "no collection"},
        {"notes.db", QByteArray("SQLite format 3\0 but nothing after it", 38), "cannot be read"},
    };
    for (const Case& c : cases) {
        const ImportSource source = readImportFile(write(QString::fromLatin1(c.name), c.bytes));
        EXPECT_TRUE(source.rows.isEmpty()) << c.name;
        EXPECT_TRUE(source.error.contains(QString::fromLatin1(c.says))) << c.name << ": " << source.error.toStdString();
    }
}

TEST_F(ImportBadInput, ADatabaseOfANewerLayoutIsRefused) {
    // A database fixture of a later layout is refused as a whole rather than partly read.
    const ImportSource source = readImportFile(fixture("opennumismat_newer.db"));
    EXPECT_TRUE(source.rows.isEmpty());
    EXPECT_TRUE(source.error.contains(QStringLiteral("newer version"))) << source.error.toStdString();
}

// Ragged rows, counts out of range and a hundred thousand rows: every row ends matched or not matched, none crashes.
TEST_F(ImportBadInput, RaggedRowsAndBadCountsEndAsRowsNotMatched) {
    // Starts from an empty collection; false is the same flag the fixtures test passes as its
    // profi mode.
    clearCollection(false);
    const QString path = write(QStringLiteral("ragged.csv"),
                               "Country,Face value,Year,Quantity,Currency,N# number\n"
                               "Germany,1 Euro\n"
                               "Germany,1 Euro,2002,-3,Euro,1\n"
                               "Germany,1 Euro,2002,10000,Euro,1\n"
                               "Germany,1 Euro,2002,2,Euro,1,surplus,fields\n"
                               ",,,,,\n"
                               "\"Germany,1 Euro,2002,1\n");
    const ImportPlan plan = planOf(path);
    const ImportSummary s = plan.summary();
    // Two rows match: the short row, whose missing count means one coin, and the row with surplus
    // fields and count 2, giving 3 pieces. The counts -3 and 10000 are out of range and end not
    // matched.
    EXPECT_EQ((std::vector<int>{s.rows, s.matched, s.notMatched, s.pieces}), (std::vector<int>{5, 2, 3, 3}));
}

TEST_F(ImportBadInput, AHundredThousandRowsAreRead) {
    clearCollection(false);
    QByteArray bytes = "Country,Face value,Year,Quantity,N# number\n";
    for (int i = 0; i < 100000; ++i)
        bytes += i % 2 ? "Germany,1 Euro,2002,1,1\n" : "Narnia,1 Euro,2002,1,1\n";
    const ImportPlan plan = planOf(write(QStringLiteral("large.csv"), bytes));
    const ImportSummary s = plan.summary();
    EXPECT_EQ((std::vector<int>{s.rows, s.matched, s.notMatched}), (std::vector<int>{100000, 50000, 50000}));
    applyImport(data(), plan.changes(data(), ImportMode::Add), ImportMode::Add);
    // 50000 added pieces of the same coin end at 999, the most a count cell holds.
    EXPECT_EQ(data().countryCoinSetDirect(country(QStringLiteral("Germany"))).coinset(0).coin(6).number(), 999)
        << "counts stay within what a cell holds";
}

} // namespace
