// Faults an attack on the readers found: each table row is an input that once crashed, was misread or gave a
// misleading message.

#include "core/language.h"
#include "core/programpaths.h"
#include "files/cataloguereader.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "files/textfile.h"
#include "files/translations.h"
#include "support/collectiontesting.h"
#include "support/guards.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// A run of digits far beyond the range of any number the readers hold, including a double.
QByteArray nines(int count) { return QByteArray(count, '9'); }

// A scratch program folder with the fixture's pictures and the main catalogue file of the given lines.
struct ScratchProgram {
    explicit ScratchProgram(const QByteArray& body) {
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        QFile::link(fixturePath(QStringLiteral("program/pics")), dir.filePath(QStringLiteral("pics")));
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write("VER 1 (x)\r\n" + body);
    }
    QString path() const { return dir.filePath(QStringLiteral("data/cbk_static.dat")); }
    // QTemporaryDir removes the folder when the ScratchProgram is destroyed.
    QTemporaryDir dir;
};

// The error reading `body` as the main catalogue ends in; fails the test when it reads.
FileError catalogueError(const QByteArray& body) {
    ScratchProgram program(body);
    // The catalogue is read with the scratch folder as the program folder.
    ProgramFolderGuard folder(program.dir.path());
    Recorder recorder;
    Data data;
    try {
        loadData(data, program.path(), recorder);
    } catch (const FileError& error) {
        // Every catalogue error must name the file it was read from.
        EXPECT_EQ(error.path(), program.path()) << body.left(80).toStdString();
        return error;
    }
    // A body that loads is itself a failure; the empty error returned makes the caller's checks
    // fail as well.
    ADD_FAILURE() << "read: " << body.left(80).toStdString();
    return FileError(QString(), 0, QString());
}

struct ReaderFaultTest : ::testing::Test {
    void SetUp() override {
        useProgramFolder(QStringLiteral("program"));
        setLanguage(0);
        setSecondLanguage(1);
        loadFixtureCatalogue(data);
    }
    // Coin 7 of the first coin set of the first country.
    coin& twoEuro(Data& model) { return model.countryCoinSetDirect(0).coinset(0).coin(7); }
    FileError collectionError(const QByteArray& body) {
        Data fresh;
        loadFixtureCatalogue(fresh);
        const QString path = folder.write(QStringLiteral("cbk_user.dat"), body + "\r\n");
        try {
            loadUserData(fresh, path, observer);
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), path);
            return error;
        }
        ADD_FAILURE() << "read: " << body.left(80).toStdString();
        return FileError(QString(), 0, QString());
    }

    Data data;
    CollectionRecorder observer;
    Recorder messages;
    ScratchFolder folder;
};

// Indexes and counts beyond the catalogue's limits once wrapped 16-bit counters (countries, picture entries) or
// asked for a billion cells; now each is refused at its line in the file it is in.
TEST_F(ReaderFaultTest, CatalogueIndexesBeyondTheLimitsAreRefusedAtTheirLine) {
    // One CST line, one PIC line, then kPicture + 2 RBP lines numbered 0 to kPicture + 1.
    QByteArray pictureEntries = "CST 0 1 Set\r\nPIC 0 7 pics/coin.png\r\n";
    for (int e = 0; e <= CatalogueLimits::kPicture + 1; ++e)
        pictureEntries += "RBP 0 7 0 -1 1\r\n";
    QByteArray contentDocuments;
    for (int n = 0; n <= CatalogueLimits::kPicture + 1; ++n)
        contentDocuments += "CON 0 docs/x.rtf\r\n";
    struct Case { QByteArray body; int line; };
    // IND 999 reads as 1000 countries in the next test, so IND 1000 is one too many; the picture
    // row fails at 3 + kPicture + 2, on the RBP line with index kPicture + 1, and the content row
    // likewise on its (kPicture + 2)nd CON line.
    const Case cases[] = {
        {"IND 32767\r\n", 2},
        {"IND 1000\r\n", 2},
        {"CST 0 1 Set\r\nYEA 0 32767 2030\r\n", 3},
        {"CST 0 1 Set\r\nYEA 0 100 2030\r\n", 3},
        {"CST 0 1 Set\r\nSTA 0 32767 0 X\r\n", 3},
        {"CST 0 1 Set\r\nSTA 0 20 0 X\r\n", 3},
        {"IND 0\r\nCST 0 1 Set\r\nPIC 0 0 pics/coin.png\r\nEXI 0 0 32767 32767\r\n", 5},
        {"CST 100 1 Set\r\n", 2},
        {"CST 0 1 Set\r\nPIC 0 1000 pics/coin.png\r\n", 3},
        {"CST 0 1 Set\r\nCAT 0 7 100 X\r\n", 3},
        {"CST 0 1 Set\r\nSTP 0 20 1 0 X\r\n", 3},
        {"FRL 7 1000 pics/coin.png\r\n", 2},
        {pictureEntries, 3 + CatalogueLimits::kPicture + 1 + 1},
        {contentDocuments, 2 + CatalogueLimits::kPicture + 1},
    };
    for (const Case& c : cases) {
        const FileError error = catalogueError(c.body);
        EXPECT_EQ(error.number(), FileError::SubscriptOutOfRange) << c.body.left(60).toStdString();
        EXPECT_TRUE(error.description().endsWith(QStringLiteral("[line %1]").arg(c.line)))
            << error.description().toStdString();
    }
}

TEST_F(ReaderFaultTest, EveryCountryUpToTheLimitIsSavedAndReadBack) {
    // IND 999 yields 1000 countries, the most the catalogue allows.
    ScratchProgram program("IND 999\r\nCOU 0 Weit\r\n");
    ProgramFolderGuard programFolder(program.dir.path());
    Data wide;
    Recorder recorder;
    loadData(wide, program.path(), recorder);
    ASSERT_EQ(wide.getNumberOfCountries(), 1000);
    ASSERT_TRUE(saveUserData(wide, folder.path(QStringLiteral("cbk_user.dat")), messages));
    const QByteArray saved = folder.read(QStringLiteral("cbk_user.dat"));
    // The saved file holds one CDI line for each country, from index 0 to 999.
    EXPECT_TRUE(saved.contains("CDI 0 0\r\n"));
    EXPECT_TRUE(saved.contains("CDI 999 -1\r\n"));
    // Reading the saved collection back reports 1000 here, one for each country.
    EXPECT_EQ(loadUserData(wide, folder.path(QStringLiteral("cbk_user.dat")), observer), 1000);
}

TEST_F(ReaderFaultTest, CrLfAndCrAloneEndLines) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const QByteArray e(end);
        Data read;
        loadFixtureCatalogue(read);
        // Each ending is used on its own, with a comment line and an empty line between the two
        // NUM lines.
        loadUserData(read, folder.write(QStringLiteral("cbk_user.dat"),
                                         "# header" + e + "VER 2 0 0" + e + "USE Anna" + e + "NUM 0 0 7 1 1 5" + e + e +
                                             "NUM 0 0 7 2 1 6" + e),
                     observer);
        EXPECT_EQ(twoEuro(read).numbers(1, 1), 5) << QByteArray(end).toHex().toStdString();
        EXPECT_EQ(twoEuro(read).numbers(2, 1), 6) << QByteArray(end).toHex().toStdString();
        EXPECT_EQ(read.userName(), QStringLiteral("Anna"));
    }
    // "d\r\r\n" holds the line d and an empty line: the first \r ends d, then \r\n ends the empty
    // one; the last \r ends e and adds no line.
    const QString text = QStringLiteral("a\r\nb\rc\nd\r\r\ne\r");
    QStringList lines;
    for (qsizetype start = 0; start < text.size();)
        lines.append(nextLine(text, start).toString());
    EXPECT_EQ(lines, (QStringList{"a", "b", "c", "d", "", "e"}));
}

TEST_F(ReaderFaultTest, NumbersThatDoNotFitAreOverflowErrorsAtTheirLine) {
    struct Case { QByteArray body; bool catalogue; int line; };
    const Case cases[] = {
        {"VER 2 0 0\r\nNUM " + nines(400) + " 0 0 1 1 7", false, 2},
        {"VER 2 0 0\r\nNUM -" + nines(400) + " 0 0 1 1 7", false, 2},
        {"VER 2 0 0\r\nNUM 0 0 7 1 1 " + nines(400), false, 2},
        {"VER 2 0 0\r\nVAL 0 0 7 1 1 " + nines(400), false, 2},
        {"VER 2 0 0\r\nVAL 0 0 7 1 1 " + nines(400) + ",5", false, 2},
        {"VER 2 0 0\r\nVAL 0 0 7 1 1 1E999", false, 2},
        {"VER 2 0 0\r\nRTW " + nines(400), false, 2},
        {"CST 0 1 Set\r\nPIC 0 7 pics/coin.png\r\nYEA 0 1 2002\r\nSTA 0 1 1 Mint\r\nCOP 0 7 1 1 99999999999\r\n", true, 6},
        {"CST 0 1 Set\r\nPIC 0 7 pics/coin.png\r\nYEA 0 1 " + nines(400) + "\r\n", true, 4},
        {"IND " + nines(400) + "\r\n", true, 2},
    };
    for (const Case& c : cases) {
        const FileError error = c.catalogue ? catalogueError(c.body) : collectionError(c.body);
        EXPECT_EQ(error.number(), FileError::Overflow) << c.body.left(60).toStdString();
        EXPECT_TRUE(error.description().endsWith(QStringLiteral("[line %1]").arg(c.line)))
            << error.description().toStdString();
    }
    Data read;
    loadFixtureCatalogue(read);
    // 400 zeros after the point and then a 1: no overflow, the count reads as 0.
    loadUserData(read, folder.write(QStringLiteral("c.dat"), "VER 2 0 0\r\nNUM 0 0 7 1 1 0." + QByteArray(400, '0') + "1\r\n"),
                 observer);
    EXPECT_EQ(twoEuro(read).numbers(1, 1), 0) << "a tiny fraction is still 0";
}

TEST_F(ReaderFaultTest, ValuesSavedUnderAnyLocaleReadBackUnderAnyOther) {
    const QLocale::Language arabic = QLocale::Arabic;
    // Writers whose decimal mark or digits differ from those of the readers.
    const QLocale writers[] = {QLocale(arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran),
                               QLocale(arabic, QLocale::SaudiArabia), QLocale(QLocale::Pashto, QLocale::Afghanistan),
                               QLocale(QLocale::German, QLocale::Germany)};
    const QLocale readers[] = {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::French, QLocale::France),
                               QLocale::c(), QLocale(arabic, QLocale::Egypt)};
    twoEuro(data).setValue(1, 1, 1234.75);
    // A value with a fraction and one that 15 digits write with an exponent.
    twoEuro(data).setValue2(1, 1, 0.0000125);
    for (const QLocale& writer : writers) {
        {
            // The guard's scope ends before the file is read under the readers' locales.
            LocaleGuard locale(writer);
            ASSERT_TRUE(saveUserData(data, folder.path(QStringLiteral("cbk_user.dat")), messages));
        }
        const QByteArray saved = folder.read(QStringLiteral("cbk_user.dat"));
        // No writer puts the U+066B mark that the message names into the file.
        EXPECT_FALSE(saved.contains("\xD9\xAB")) << "no U+066B: " << writer.name().toStdString();
        for (const QLocale& reader : readers) {
            LocaleGuard locale(reader);
            Data read;
            loadFixtureCatalogue(read);
            loadUserData(read, folder.path(QStringLiteral("cbk_user.dat")), observer);
            EXPECT_DOUBLE_EQ(twoEuro(read).value(1, 1), 1234.75) << writer.name().toStdString() << " to " << reader.name().toStdString();
            EXPECT_DOUBLE_EQ(twoEuro(read).value2(1, 1), 0.0000125) << writer.name().toStdString();
        }
    }
    Data older;
    loadFixtureCatalogue(older);
    // Files that already hold that mark still read back.
    loadUserData(older, folder.write(QStringLiteral("arabic.dat"), "VER 2 0 0\r\nVAL 0 0 7 1 1 1234\xD9\xAB" "75\r\n"), observer);
    EXPECT_DOUBLE_EQ(twoEuro(older).value(1, 1), 1234.75) << "files saved with U+066B open under an English locale";
}

TEST_F(ReaderFaultTest, MessagesNameTheFileAndLineOnceAndQuoteLittle) {
    const QByteArray long100k(100000, 'x');
    struct Case { QByteArray body; QString description; };
    // Long text is quoted as its first 60 characters and an ellipsis, a control byte is shown as
    // the replacement character, and a keyword cut short reads past the end at its line.
    const Case cases[] = {
        {"VER 2 0 0\r\nVAL 0 0 7 1 1 " + long100k,
         QStringLiteral("Type mismatch (") + QString(60, QLatin1Char('x')) + QChar(0x2026) + QStringLiteral(") [line 2]")},
        {"VER 2 0 0\r\nVAL 0 0 7 1 1 1\x01x", QStringLiteral("Type mismatch (1\uFFFDx) [line 2]")},
        {"VER 2 0 0\r\nNU", QStringLiteral("Input past end of file [line 2]")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collectionError(c.body).description(), c.description);
    EXPECT_EQ(catalogueError("IND\r\n").description(), QStringLiteral("Input past end of file [line 2]"));
    const FileError picture = catalogueError("FLS pics/" + long100k + ".png\r\n");
    // Only the size of the message is checked, so a long picture name cannot flood it.
    EXPECT_LT(picture.message().size(), 400) << "no file name of 100,000 characters in the box";
}

TEST_F(ReaderFaultTest, Utf16FilesAreRead) {
    const QString text = QStringLiteral("VER 2 0 0\r\nUSE Jürgen\r\nNUM 0 0 7 1 1 4\r\n");
    // A byte order mark is written first, so the reader can tell UTF-16 LE from BE.
    for (const QStringConverter::Encoding encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encode(encoding, QStringEncoder::Flag::WriteBom);
        Data read;
        loadFixtureCatalogue(read);
        loadUserData(read, folder.write(QStringLiteral("cbk_user.dat"), encode.encode(text)), observer);
        EXPECT_EQ(read.userName(), QStringLiteral("Jürgen"));
        EXPECT_EQ(twoEuro(read).numbers(1, 1), 4);
    }
}

TEST(UnexpectedErrors, AreDescribedForTheBoxAndTheReportWriter) {
    // Out of memory is described as number 7.
    const UnexpectedError memory = describeUnexpected(std::bad_alloc());
    EXPECT_EQ(memory.number, 7);
    EXPECT_EQ(memory.description, QStringLiteral("Out of memory"));
    // Any other exception is number 51, with its text quoted as 60 characters and an ellipsis.
    const UnexpectedError other = describeUnexpected(std::runtime_error(std::string(200, 'y')));
    EXPECT_EQ(other.number, 51);
    EXPECT_EQ(other.description, QStringLiteral("Internal error (") + QString(60, QLatin1Char('y')) + QChar(0x2026) + QLatin1Char(')'));
}

} // namespace
