// One collection open in two programs (two computers on a synced folder, or two windows): the lock and its
// question, a file changed elsewhere read again or merged while the program runs, conflict copies at the start,
// and two real processes counting on one collection.

#include "files/collectionlock.h"
#include "files/datafiles.h"
#include "files/opencollection.h"
#include "files/quietload.h"
#include "ui/dialogs/frmmerge.h"
#include "ui/main/coincounter.h"
#include "ui/main/collectionsync.h"
#include "ui_main/startupfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <QUndoStack>
#include <cstdio>
#include <iostream>

namespace {

const char* const kChildSettings = "COINBROOK_SYNC_CHILD_SETTINGS";
const char* const kChildReady = "counted";
const char* const kChildSaved = "saved";

struct SyncTest : StartUpFixture {
    QString collectionPath() const { return dataPath() + QStringLiteral("/cbk_user.dat"); }
    void saveNewCollection() {
        acceptNextDialog();
        ASSERT_TRUE(start());
        startUp->mainWindow()->close();
        startUp.reset();
        session.reset(); // the run ends: its lock goes
        ASSERT_TRUE(QFile::exists(collectionPath()));
    }
    void writeLock(const QString& host, qint64 pid, const QDateTime& heartbeat) {
        QFile lock(lockPath(collectionPath()));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QStringLiteral("HST %1\r\nUSR anna\r\nPID %2\r\nBEA %3\r\n")
                       .arg(host)
                       .arg(pid)
                       .arg(heartbeat.toString(Qt::ISODate))
                       .toUtf8());
    }
    int lockQuestions() const {
        int asked = 0;
        for (const messageBox::Shown& box : messageBox::shownBoxes())
            asked += box.choices.contains(translate(QStringLiteral("OPEN_ANYWAY"))) ? 1 : 0;
        return asked;
    }
    // Another program's save of the collection file: read, changed, saved (and the file replaced by a rename).
    void saveElsewhere(const std::function<void(Data&)>& change) {
        Data other;
        QuietLoad quiet;
        const qint16 language = ::language();
        openCollection(other, collectionPath(), quiet, Translations::AlreadyLoaded);
        setLanguage(language);
        change(other);
        ASSERT_TRUE(saveUserData(other, collectionPath(), quiet));
    }
    static coin& twoEuro(Data& data) { return data.countryCoinSet(0)->coinset(0).coin(7); }
    static coin& oneCent(Data& data) { return data.countryCoinSet(0)->coinset(0).coin(0); }
    bool waitFor(const std::function<bool()>& done) const {
        return QTest::qWaitFor(done, 20 * CollectionSync::kSettleMilliseconds);
    }
    // The program started in the test's process, the catalogue's version box answered first.
    void startWithAnswers(const std::function<void()>& queue) {
        messageBox::queueAnswer(messageBox::Answer::Ok);
        queue();
        ASSERT_TRUE(start());
        ASSERT_NE(startUp->mainWindow(), nullptr);
    }
    std::unique_ptr<QProcess> startChild() {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildSettings), settingsPath);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_also_run_disabled_tests"),
                      QStringLiteral("--gtest_filter=SyncChild.DISABLED_CountsAndSavesWhenTold")});
        return child;
    }
    static bool waitForLine(QProcess& child, const char* line) {
        QByteArray told;
        while (!told.contains(line) && child.waitForReadyRead(120000))
            told += child.readAllStandardOutput();
        EXPECT_TRUE(told.contains(line)) << told.toStdString();
        return told.contains(line);
    }
};

// A live lock elsewhere asks; a stale one (old heartbeat, or a process gone on this computer) is taken over.
TEST_F(SyncTest, ALiveLockAsksAStaleOneIsTakenOver) {
    saveNewCollection();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Case {
        const char* what;
        QString host;
        qint64 pid;
        QDateTime heartbeat;
        int choice; // -1: no question expected
        bool opens, readOnly, locksHere;
    };
    const QString here = QSysInfo::machineHostName();
    const Case cases[] = {
        {"live elsewhere, read-only", QStringLiteral("laptop"), 4242, now, 0, true, true, false},
        {"live elsewhere, anyway", QStringLiteral("laptop"), 4242, now, 1, true, false, true},
        {"live elsewhere, cancel", QStringLiteral("laptop"), 4242, now, 2, false, false, false},
        {"heartbeat long ago", QStringLiteral("laptop"), 4242, now.addSecs(-3600), -1, true, false, true},
        {"process gone on this computer", here, 999999999, now, -1, true, false, true},
    };
    for (const Case& lock : cases) {
        writeLock(lock.host, lock.pid, lock.heartbeat);
        messageBox::clearShownBoxes();
        if (lock.opens) // the catalogue's version box, shown only once the collection opens
            messageBox::queueAnswer(messageBox::Answer::Ok);
        if (lock.choice >= 0)
            messageBox::queueChoice(lock.choice);
        EXPECT_EQ(start(), lock.opens) << lock.what;
        EXPECT_EQ(lockQuestions(), lock.choice >= 0 ? 1 : 0) << lock.what;
        EXPECT_EQ(session->readOnly, lock.readOnly) << lock.what;
        const std::optional<LockHolder> holder = readLock(collectionPath());
        ASSERT_TRUE(holder.has_value()) << lock.what;
        EXPECT_EQ(holder->isThisProcess(), lock.locksHere) << lock.what;
        if (lock.opens)
            startUp->mainWindow()->close();
        startUp.reset();
        session.reset();
        EXPECT_EQ(QFile::exists(lockPath(collectionPath())), !lock.locksHere) << lock.what << ": ours goes at the end";
    }
}

// Changed elsewhere with nothing unsaved here: read again; with unsaved counts here: merged, and a comment
// changed on both sides is chosen in the merge list. The program's own saves are not taken for changes.
TEST_F(SyncTest, AFileChangedElsewhereIsReadAgainOrMerged) {
    saveNewCollection();
    startWithAnswers([] {});
    frmMain* main = startUp->mainWindow();
    Data& data = session->data;
    saveElsewhere([](Data& other) { twoEuro(other).setNumbers(0, 0, 4); });
    ASSERT_TRUE(waitFor([&] { return twoEuro(data).numbers(0, 0) == 4; })) << "read again";
    const QLabel* status = control<QLabel>("lblStatus");
    EXPECT_EQ(status->text(), translate(QStringLiteral("COLLECTION_RELOADED")));

    main->counter().plusStandard(0, 0, 7, 2);
    main->counter().plusStandard(0, 0, 0, 1);
    twoEuro(data).setUserComment(QStringLiteral("here"));
    dialogRunner::queueAnswer([](QDialog& window) {
        static_cast<frmMerge&>(window).chooseTheirs(0, true);
        window.accept();
    });
    saveElsewhere([](Data& other) {
        twoEuro(other).setNumbers(0, 0, 5);
        twoEuro(other).setUserComment(QStringLiteral("there"));
    });
    ASSERT_TRUE(waitFor([&] { return twoEuro(data).numbers(0, 0) == 7; })) << "4 + 1 there + 2 here";
    EXPECT_EQ(oneCent(data).numbers(0, 0), 1);
    EXPECT_EQ(twoEuro(data).userComment(), QStringLiteral("there")) << "chosen in the merge list";
    EXPECT_EQ(status->text(), translate(QStringLiteral("COLLECTION_MERGED")));
    EXPECT_TRUE(dialogRunner::dialogsRun().contains(QStringLiteral("frmMerge")));
    EXPECT_EQ(main->counter().undoStack().count(), 0) << "an undo would take back what the merge brought";

    const qsizetype listsBefore = dialogRunner::dialogsRun().size();
    ASSERT_TRUE(main->saveNow(QString()));
    twoEuro(data).setNumbers(0, 0, 9); // not saved: a reload now would take it back
    QTest::qWait(3 * CollectionSync::kSettleMilliseconds);
    EXPECT_EQ(twoEuro(data).numbers(0, 0), 9) << "the program's own save is no change elsewhere";
    EXPECT_EQ(dialogRunner::dialogsRun().size(), listsBefore);
    messageBox::queueAnswer(messageBox::Answer::Yes);
    control<QPushButton>("cmdCancel")->click();
}

// Before a save the file is checked even when the watcher has not told yet.
TEST_F(SyncTest, ASaveMergesWhatWasSavedElsewhereSinceItRead) {
    saveNewCollection();
    startWithAnswers([] {});
    startUp->mainWindow()->counter().plusStandard(0, 0, 7, 2);
    saveElsewhere([](Data& other) { oneCent(other).setNumbers(0, 0, 3); });
    ASSERT_TRUE(startUp->mainWindow()->saveNow(QString()));
    Data again;
    QuietLoad quiet;
    openCollection(again, collectionPath(), quiet, Translations::AlreadyLoaded);
    EXPECT_EQ(twoEuro(again).numbers(0, 0), 2);
    EXPECT_EQ(oneCent(again).numbers(0, 0), 3);
    startUp->mainWindow()->close();
}

TEST_F(SyncTest, AConflictCopyIsMergedAndMovedIntoBackups) {
    saveNewCollection();
    const QString copy = dataPath() + QStringLiteral("/cbk_user (conflicted copy 2026-12-13 101500).dat");
    const QString syncthing = dataPath() + QStringLiteral("/cbk_user.sync-conflict-20261213-101500-ABCDEFG.dat");
    ASSERT_TRUE(QFile::copy(collectionPath(), syncthing));
    saveElsewhere([](Data& other) { twoEuro(other).setNumbers(0, 0, 2); });
    ASSERT_TRUE(QFile::rename(collectionPath(), copy));
    ASSERT_TRUE(QFile::copy(syncthing, collectionPath()));
    ASSERT_TRUE(QFile::remove(syncthing));
    QFile::setPermissions(collectionPath(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(conflictCopies(collectionPath()), QStringList{copy});

    startWithAnswers([] { messageBox::queueAnswer(messageBox::Answer::Yes); });
    EXPECT_EQ(twoEuro(session->data).numbers(0, 0), 2) << "the copy's count";
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(QDir(dataPath() + QStringLiteral("/backups")).entryList({QStringLiteral("*conflicted copy*")}).size(), 1);
    startUp->mainWindow()->close();
}

// Two processes: a child runs the program, counts and holds the lock; the program here is asked, opens anyway,
// counts and saves; the child saves after it. The file holds the counts of both. Then a child killed (SIGKILL)
// while it holds the lock: the next start takes the lock over without a question.
TEST_F(SyncTest, TwoProcessesCountOnOneCollectionAndAKilledOneLeavesNoQuestion) {
    saveNewCollection();
    std::unique_ptr<QProcess> child = startChild();
    ASSERT_TRUE(waitForLine(*child, kChildReady));
    startWithAnswers([] { messageBox::queueChoice(1); });
    EXPECT_EQ(lockQuestions(), 1);
    startUp->mainWindow()->counter().plusStandard(0, 0, 0, 3);
    ASSERT_TRUE(startUp->mainWindow()->saveNow(QString()));
    child->write("save\n");
    ASSERT_TRUE(waitForLine(*child, kChildSaved));
    ASSERT_TRUE(child->waitForFinished(60000));
    EXPECT_EQ(child->exitCode(), 0);
    startUp->mainWindow()->close();
    startUp.reset();
    session.reset();
    {
        Data after;
        QuietLoad quiet;
        openCollection(after, collectionPath(), quiet, Translations::AlreadyLoaded);
        EXPECT_EQ(oneCent(after).numbers(0, 0), 3) << "counted here";
        EXPECT_EQ(twoEuro(after).numbers(0, 0), 5) << "counted in the child";
    }

    child = startChild();
    ASSERT_TRUE(waitForLine(*child, kChildReady));
    child->kill();
    ASSERT_TRUE(child->waitForFinished(30000));
    ASSERT_TRUE(QFile::exists(lockPath(collectionPath()))) << "left behind by the killed child";
    messageBox::clearShownBoxes();
    startWithAnswers([] {});
    EXPECT_EQ(lockQuestions(), 0);
    EXPECT_TRUE(readLock(collectionPath())->isThisProcess());
    startUp->mainWindow()->close();
}

// The child of the test above: runs the program on the settings file it is given, counts 5 on the 2 euro coin
// and says so; on the line "save" it saves, says so and ends.
TEST(SyncChild, DISABLED_CountsAndSavesWhenTold) {
    ChildProgram child(kChildSettings);
    ASSERT_TRUE(child.start());
    ASSERT_TRUE(child.session.lock.held());
    child.main().counter().plusStandard(0, 0, 7, 5);
    std::puts(kChildReady);
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    ASSERT_EQ(line, "save");
    ASSERT_TRUE(child.main().saveNow(QString()));
    std::puts(kChildSaved);
    std::fflush(stdout);
    child.main().close();
}

} // namespace
