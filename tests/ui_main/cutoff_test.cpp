/*
 * Builds a collection file that the program itself wrote, then cuts it off partway through a count
 * line, and checks the three answers to the question the next start-up asks about it. SetUp runs a
 * first start, counts three copies, closes the window to save, and keeps both the whole bytes and
 * the cut bytes for comparisons. A test may call keepWholeBackup before starting again, which
 * decides whether a restore is offered. messageBox::queueChoice picks the button of the next box
 * by index, so the same index means different answers with and without a backup.
 */
#include "ui/main/coincounter.h"
#include "ui_main/startupfixture.h"

#include <QDir>
#include <QFile>

namespace {

// A collection saved once by the program, whose file is then cut off; its only backup (when made) is the
// whole file under an earlier name.
struct CutOffTest : StartUpFixture {
    void SetUp() override {
        StartUpFixture::SetUp();
        acceptNextDialog();
        ASSERT_TRUE(start());
        // These three copies are what countOfTwoEuro reads back after a restore (3), and what the
        // cut takes away (0).
        startUp->mainWindow()->counter().plusStandard(0, 0, 7, 3);
        // Closing saves, so the file read next holds the line with this count.
        ASSERT_TRUE(startUp->mainWindow()->close());
        whole = bytesOf(collection());
        ASSERT_TRUE(whole.endsWith("\r\n"));
        // indexOf finds the line break before the count's line, so count + 2 is where that line
        // starts; ASSERT_GT rules out a miss (-1) and a line at the very start of the file.
        const qsizetype count = whole.indexOf("\r\nNUM 0 0 7 0 0 3\r\n");
        ASSERT_GT(count, 0);
        cut = whole.left(count + 2 + 14); // the line of the count without its last field ("NUM 0 0 7 0 0 ")
        // Only the file is shortened; whole stays in memory for the backup and for comparing the
        // result of a restore.
        writeFile(collection(), cut);
        // Boxes of the first start are dropped so each test sees only those of its own start.
        messageBox::clearShownBoxes();
    }
    void keepWholeBackup() {
        QDir(dataPath()).mkdir(QStringLiteral("backups"));
        writeFile(dataPath() + QStringLiteral("/backups/20261201-101500000_cbk_user.dat"), whole);
    }
    QString collection() const { return dataPath() + QStringLiteral("/cbk_user.dat"); }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        // A missing or unreadable file reads as an empty array, which can never equal whole, since
        // whole ends with "\r\n".
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // Truncate drops the longer old contents so the file holds exactly bytes.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    // Reads the same cell plusStandard(0, 0, 7, ...) counted: display country 0, coin set 0, coin
    // 7, index pair (0, 0).
    int countOfTwoEuro() const { return session->data.countryCoinSet(0)->coinset(0).coin(7).numbers(0, 0); }

    QByteArray whole;
    QByteArray cut;
};

TEST_F(CutOffTest, TheNewestWholeBackupIsRestoredOnRequest) {
    keepWholeBackup();
    // With a backup present, choice 0 is the first of three buttons, restore.
    messageBox::queueChoice(0);
    ASSERT_TRUE(start());
    ASSERT_NE(startUp->mainWindow(), nullptr);
    ASSERT_GE(messageBox::shownBoxes().size(), 1) << "the question comes first (the fixture catalogue adds a note)";
    EXPECT_EQ(messageBox::shownBoxes()[0].choices.size(), 3) << "restore, read-only, cancel";
    EXPECT_TRUE(messageBox::shownBoxes()[0].text.contains(QDir::toNativeSeparators(collection())));
    EXPECT_EQ(countOfTwoEuro(), 3);
    EXPECT_FALSE(session->readOnly);
    EXPECT_EQ(bytesOf(collection()), whole);
    // The cut file must survive as one of the backups; it is found by content, since its name is
    // not known here.
    bool cutKept = false;
    for (const QString& name : QDir(dataPath() + QStringLiteral("/backups")).entryList(QDir::Files))
        cutKept = cutKept || bytesOf(dataPath() + QStringLiteral("/backups/") + name) == cut;
    EXPECT_TRUE(cutKept);
    startUp->mainWindow()->close();
}

TEST_F(CutOffTest, ReadOnlyShowsWhatIsLeftAndNeverSavesIt) {
    // Without a backup there are only two buttons, so choice 0 means read-only.
    messageBox::queueChoice(0);
    ASSERT_TRUE(start());
    frmMain* main = startUp->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(messageBox::shownBoxes()[0].choices.size(), 2) << "no backup: read-only or cancel";
    EXPECT_TRUE(session->readOnly);
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" (") + translate(QStringLiteral("READ_ONLY")) + QLatin1Char(')')));
    EXPECT_EQ(countOfTwoEuro(), 0) << "the cut took the count's line";
    for (const char* control : {"cmdCoinPlus_7", "cmdCoinMinus_7", "cmdImport"})
        EXPECT_FALSE(main->findChild<QPushButton*>(QString::fromLatin1(control))->isEnabled()) << control;
    messageBox::clearShownBoxes();
    // The count is refused and one box says why.
    main->counter().plusStandard(0, 0, 7, 1);
    EXPECT_EQ(countOfTwoEuro(), 0);
    ASSERT_EQ(messageBox::shownBoxes().size(), 1) << "a refused count says why";
    EXPECT_EQ(messageBox::shownBoxes()[0].text, translate(QStringLiteral("COLLECTION_READ_ONLY")));
    // A changed name gives closing something to save; the file must still hold only the cut bytes.
    session->data.setUserName(QStringLiteral("Changed"));
    EXPECT_TRUE(main->close());
    EXPECT_EQ(bytesOf(collection()), cut);
}

TEST_F(CutOffTest, CancelOpensNothing) {
    keepWholeBackup();
    // Choice 2 is the third button, cancel; start() then fails, no window is made and the file is
    // left cut.
    messageBox::queueChoice(2);
    EXPECT_FALSE(start());
    EXPECT_EQ(startUp->mainWindow(), nullptr);
    EXPECT_EQ(bytesOf(collection()), cut);
}

} // namespace
