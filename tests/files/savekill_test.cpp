// A save killed at any moment leaves the old or the new complete file: a child process saves two collections in
// turn until it is killed with SIGKILL at a random moment, fifty times over; the file must be one of the two
// each time.

#include "core/language.h"
#include "files/atomicfile.h"
#include "files/datafiles.h"
#include "support/collectiontesting.h"

#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kKills = 50;

struct SaveKillTest : ::testing::Test {
    void SetUp() override {
        useProgramFolder(QStringLiteral("program"));
        setLanguage(0);
        setSecondLanguage(1);
        loadFixtureCatalogue(data);
        // Two collections of different sizes, so that a cut-off file is told from either.
        for (int version = 0; version < 2; ++version) {
            setVersion(version);
            const QString at = folder.path(QStringLiteral("version%1.dat").arg(version));
            EXPECT_TRUE(saveUserData(data, at, messages));
            versions[version] = withoutSaveTime(folder.read(QStringLiteral("version%1.dat").arg(version)));
        }
    }
    void setVersion(int version) {
        coin& twoEuro = data.countryCoinSetDirect(0).coinset(0).coin(7);
        twoEuro.setNumbers(1, 1, static_cast<qint16>(version + 1));
        twoEuro.setUserComment(QString(version == 0 ? 100 : 20000, QLatin1Char('c')));
    }
    // The child tells through `signal` that it has begun and then each save it finished; it saves version 1
    // and 0 in turn for ever.
    [[noreturn]] void saveForever(int signal) {
        const char mark = 1;
        (void)!::write(signal, &mark, 1);
        for (int version = 1;; version = 1 - version) {
            setVersion(version);
            saveUserData(data, path, messages);
            (void)!::write(signal, &mark, 1);
        }
    }
    // A child that saves; its signal pipe's reading end is `signal` once it has begun.
    pid_t startSaving(int& signal) {
        int ends[2];
        if (pipe(ends) != 0)
            return -1;
        const pid_t child = fork();
        if (child == 0)
            saveForever(ends[1]);
        ::close(ends[1]);
        signal = ends[0];
        char mark = 0;
        return ::read(signal, &mark, 1) == 1 ? child : -1;
    }
    static void stop(pid_t child, int signal) {
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ::close(signal);
    }
    // How long a save takes in a child, in microseconds.
    int childSaveTime() {
        int signal = -1;
        const pid_t child = startSaving(signal);
        QElapsedTimer timer;
        timer.start();
        char mark = 0;
        const bool saved = child > 0 && ::read(signal, &mark, 1) == 1;
        const int time = int(timer.nsecsElapsed() / 1000);
        if (child > 0)
            stop(child, signal);
        EXPECT_TRUE(saved);
        return time;
    }

    Data data;
    Recorder messages;
    ScratchFolder folder;
    QByteArray versions[2];
    const QString path = folder.path(QStringLiteral("cbk_user.dat"));
};

TEST_F(SaveKillTest, AKilledSaveLeavesTheOldOrTheNewCompleteFile) {
    setVersion(0);
    ASSERT_TRUE(saveUserData(data, path, messages));
    std::mt19937 random(20260513);
    // Kills fall anywhere in the first two saves after the child has begun.
    std::uniform_int_distribution<int> moment(0, childSaveTime() * 2);
    int seen[2] = {0, 0};
    int leftovers = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QString error;
        ASSERT_TRUE(replaceFileAtomically(path, versions[0], error, Durability::Written)) << "the file starts as version 0";
        int signal = -1;
        const pid_t child = startSaving(signal);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        stop(child, signal);
        const QByteArray found = withoutSaveTime(folder.read(QStringLiteral("cbk_user.dat")));
        const int version = found == versions[0] ? 0 : found == versions[1] ? 1 : -1;
        ASSERT_GE(version, 0) << "kill " << kill << ": a file of " << found.size() << " bytes";
        ++seen[version];
        const QStringList temporary = folder.entries().filter(QStringLiteral(".coinbrook-"));
        leftovers += int(temporary.size());
        for (const QString& name : temporary)
            QFile::remove(folder.path(name));
    }
    EXPECT_GT(seen[1], 0) << "some kills came after a whole save";
    std::printf("%d kills: the old or the new complete file every time (%d times version 0, %d times version 1); "
                "%d temporary files left by saves cut off before their rename\n",
                kKills, seen[0], seen[1], leftovers);
}

} // namespace
