// Crash recovery in the running program: the recovery file follows the changes a moment later, goes with a save
// or a discard, and a run killed after counting gets its counts back at the next start.

#include "files/recoveryfile.h"
#include "ui/main/coincounter.h"
#include "ui/main/collectionrecovery.h"
#include "ui_main/startupfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <cstdio>

namespace {

const char* const kChildSettings = "COINBROOK_RECOVERY_CHILD_SETTINGS";
const char* const kChildReady = "recovery written";

// The counts of one run: coins of both countries (display index, coin set, coin), each by its own step.
struct Counted {
    int displayIndex, coinset, coinIndex, step;
};
constexpr Counted kCounted[] = {{0, 0, 0, 1}, {0, 0, 7, 3}, {1, 1, 7, 2}};

void countInStandardMode(frmMain& main) {
    for (const Counted& counted : kCounted)
        main.counter().plusStandard(counted.displayIndex, counted.coinset, counted.coinIndex, counted.step);
}

QVector<int> countedCoins(Data& data) {
    QVector<int> counts;
    for (const Counted& counted : kCounted)
        counts.append(
            data.countryCoinSet(counted.displayIndex)->coinset(counted.coinset).coin(counted.coinIndex).numbers(0, 0));
    return counts;
}

bool waitForFile(const QString& path) {
    return QTest::qWaitFor([&] { return QFile::exists(path); }, 10 * CollectionRecovery::kDelay);
}

struct RecoveryTest : StartUpFixture {
    QString collectionPath() const { return dataPath() + QStringLiteral("/cbk_user.dat"); }
    QString recoveryFile() const { return recoveryPath(collectionPath()); }
    // A saved collection with nothing counted.
    void saveNewCollection() {
        acceptNextDialog();
        ASSERT_TRUE(start());
        startUp->mainWindow()->close();
        startUp.reset();
        session.reset(); // the run ends: its lock on the collection goes
        ASSERT_TRUE(QFile::exists(collectionPath()));
    }
    QByteArray collectionBytes() const {
        QFile file(collectionPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList setAside() const {
        return QDir(dataPath() + QStringLiteral("/backups")).entryList({QStringLiteral("*_recovery_cbk_user.dat")});
    }
    // The answer to the restore question of the next start; the fixture catalogue's version box comes first.
    static void answerRestoreQuestion(messageBox::Answer answer) {
        messageBox::queueAnswer(messageBox::Answer::Ok);
        messageBox::queueAnswer(answer);
    }
    // The shown boxes that asked to restore changes.
    int restoreQuestions() const {
        int asked = 0;
        for (const messageBox::Shown& box : messageBox::shownBoxes())
            asked += box.title == translate(QStringLiteral("RESTORE_CHANGES")) ? 1 : 0;
        return asked;
    }
};

TEST_F(RecoveryTest, AChangeIsKeptAMomentLaterAndGoesWithASaveOrADiscard) {
    saveNewCollection();
    ASSERT_TRUE(start());
    frmMain* main = startUp->mainWindow();
    countInStandardMode(*main);
    EXPECT_FALSE(QFile::exists(recoveryFile())) << "not at the change itself";
    ASSERT_TRUE(waitForFile(recoveryFile()));
    EXPECT_TRUE(main->saveNow(QString()));
    EXPECT_FALSE(QFile::exists(recoveryFile())) << "a save takes it away";

    main->counter().plusStandard(0, 0, 0, 1);
    ASSERT_TRUE(waitForFile(recoveryFile()));
    main->counter().undoStack().undo();
    EXPECT_TRUE(main->recovery().writeNow());
    EXPECT_FALSE(QFile::exists(recoveryFile())) << "undone back to the saved state: nothing to recover";

    session->data.setUserName(QStringLiteral("changed in a window"));
    Q_EMIT main->notifier().settingsChanged();
    ASSERT_TRUE(waitForFile(recoveryFile())) << "settings are changes too";
    messageBox::queueAnswer(messageBox::Answer::Yes);
    control<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(QFile::exists(recoveryFile())) << "Cancel discards the changes and their recovery file";
    EXPECT_TRUE(setAside().isEmpty());
}

// A save that fails at the end and is left with "Quit without saving" keeps the changes for the next start.
TEST_F(RecoveryTest, QuittingWithoutSavingKeepsTheChangesForTheNextStart) {
    saveNewCollection();
    ASSERT_TRUE(start());
    countInStandardMode(*startUp->mainWindow());
    ASSERT_TRUE(QFile::remove(collectionPath()));
    ASSERT_TRUE(QDir().mkdir(collectionPath())) << "a folder in the collection file's place";
    messageBox::queueChoice(2);
    startUp->mainWindow()->close();
    EXPECT_FALSE(startUp->mainWindow()->isVisible());
    const QByteArray kept = [&] {
        QFile file(recoveryFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(kept.contains("NUM 0 0 7 0 0 3\r\n")) << kept.toStdString();
}

TEST_F(RecoveryTest, NoSetsTheChangesAsideAndAnotherStateIsNeverOffered) {
    saveNewCollection();
    ASSERT_TRUE(start());
    countInStandardMode(*startUp->mainWindow());
    ASSERT_TRUE(startUp->mainWindow()->recovery().writeNow());
    startUp.reset(); // the run ends without closing its window, as in a crash
    const QByteArray kept = [&] {
        QFile file(recoveryFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    answerRestoreQuestion(messageBox::Answer::No);
    ASSERT_TRUE(start());
    EXPECT_EQ(restoreQuestions(), 1);
    EXPECT_EQ(countedCoins(session->data), (QVector<int>{0, 0, 0}));
    EXPECT_FALSE(QFile::exists(recoveryFile()));
    ASSERT_EQ(setAside().size(), 1);
    QFile aside(dataPath() + QStringLiteral("/backups/") + setAside()[0]);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), kept);

    // The same changes against a file saved since: not offered, set aside too.
    startUp->mainWindow()->counter().plusStandard(0, 0, 0, 1);
    startUp->mainWindow()->close();
    ASSERT_TRUE(QFile::copy(aside.fileName(), recoveryFile()));
    messageBox::clearShownBoxes();
    ASSERT_TRUE(start());
    EXPECT_EQ(restoreQuestions(), 0);
    EXPECT_EQ(countedCoins(session->data), (QVector<int>{1, 0, 0})) << "as saved by the run before";
    EXPECT_FALSE(QFile::exists(recoveryFile()));
    EXPECT_EQ(setAside().size(), 2);
    startUp->mainWindow()->close();
}

// A run that counted is killed (SIGKILL) once its recovery file is written; the next start restores the counts
// on Yes, and they are then saved as any change.
TEST_F(RecoveryTest, ARunKilledAfterCountingGetsItsCountsBackAtTheNextStart) {
    saveNewCollection();
    const QByteArray before = collectionBytes();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildSettings), settingsPath);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=RecoveryChild.DISABLED_CountsAndWaitsToBeKilled")});
    QByteArray told;
    while (!told.contains(kChildReady) && child.waitForReadyRead(120000))
        told += child.readAllStandardOutput();
    ASSERT_TRUE(told.contains(kChildReady)) << told.toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(collectionBytes(), before) << "the counts never reached the collection file";

    answerRestoreQuestion(messageBox::Answer::Yes);
    ASSERT_TRUE(start());
    EXPECT_EQ(restoreQuestions(), 1);
    EXPECT_EQ(countedCoins(session->data), (QVector<int>{1, 3, 2}));
    EXPECT_TRUE(QFile::exists(recoveryFile())) << "restored changes are unsaved changes";
    startUp->mainWindow()->close();
    EXPECT_FALSE(QFile::exists(recoveryFile()));
    EXPECT_TRUE(collectionBytes().contains("NUM 0 0 7 0 0 3\r\n"));
}

// The child of the test above: run only by it, with the settings file it names; it counts, tells once the
// recovery file is written, and waits to be killed.
TEST(RecoveryChild, DISABLED_CountsAndWaitsToBeKilled) {
    ChildProgram child(kChildSettings);
    ASSERT_TRUE(child.start());
    countInStandardMode(child.main());
    ASSERT_TRUE(waitForFile(recoveryPath(child.session.collectionPath())));
    std::puts(kChildReady);
    std::fflush(stdout);
    for (;;)
        QTest::qWait(1000);
}

} // namespace
