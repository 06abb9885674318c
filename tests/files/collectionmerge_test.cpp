// One collection file changed by two runs of the program (two computers sharing a synced folder): what each
// side changed since it read the file ends up in the file, whichever side saves first.

#include "core/language.h"
#include "files/collectionfolder.h"
#include "files/collectionmerge.h"
#include "files/datafiles.h"
#include "support/collectiontesting.h"
#include "support/guards.h"
#include "support/qtprinters.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// One run of the program on the shared file: its collection and what it read.
struct Side {
    // The collection of this run, held on the heap so a Side can be handed out of open and
    // reassigned to saved; the coin references taken by coinOf and inFile point into this Data.
    std::unique_ptr<Data> data;
    // The file as this side last read or saved it. save compares it with the file on disk to
    // decide whether to merge, and mergeFromFile uses it to tell what each side changed since
    // then.
    CollectionBaseline loaded;
};

// Every test starts from a file in which cell (1, 1) of coin 7 holds count 2 and the comment "as
// found"; all other cells keep what the fixture catalogue gives them.
struct CollectionMergeTest : ::testing::Test {
    LanguageGuard languages{1, 1};
    // Tests that loop call SetUp again at the start of each round, so each case starts from this
    // file and not from the file the previous case left behind.
    void SetUp() override {
        useProgramFolder(QStringLiteral("program"));
        Data empty;
        loadFixtureCatalogue(empty);
        coinOf(empty, 7).setNumbers(1, 1, 2);
        coinOf(empty, 7).setDetailUserComment(1, 1, QStringLiteral("as found"));
        // A failed save returns from SetUp here, so the sides would open a file that is not in its
        // starting state.
        ASSERT_TRUE(saveUserData(empty, path, messages));
    }
    // Coin c of the first coin set of the first country; in these tests 7 is the 2 euro coin and 0
    // the 1 cent coin.
    static coin& coinOf(Data& of, int c) { return of.countryCoinSetDirect(0).coinset(0).coin(c); }
    // Like a program start: a fresh Data, the catalogue, then the collection file. The baseline is
    // taken after loading so it records the file exactly as read.
    Side open() {
        Side run{std::make_unique<Data>(), {}};
        loadFixtureCatalogue(*run.data);
        // Collects what loading reports; nothing here checks it.
        CollectionRecorder recorder;
        loadUserData(*run.data, path, recorder);
        run.loaded = CollectionBaseline(*run.data, path);
        return run;
    }
    // The save of the program: merged first when the file changed since it was read.
    std::vector<MergeConflict> save(Side& run) {
        std::vector<MergeConflict> conflicts;
        // When the file still matches the baseline, the save just writes this side's data over it.
        if (run.loaded.fileChanged(path)) {
            CollectionBaseline theirs;
            // The baseline the merge returns goes unused, because a fresh one is taken once the
            // merged data is saved.
            conflicts = mergeFromFile(run.loaded, *run.data, path, theirs);
        }
        // EXPECT and not ASSERT, since ASSERT may only be used in a function returning void.
        EXPECT_TRUE(saveUserData(*run.data, path, messages));
        // Re-baselined on the saved file, so a later save by the same side does not merge its own
        // write a second time.
        run.loaded = CollectionBaseline(*run.data, path);
        return conflicts;
    }
    // Reopens the file into saved, so results come from disk and not from either side's memory;
    // the reference stays valid only until the next inFile replaces saved.
    coin& inFile(int c) {
        saved = open();
        return coinOf(*saved.data, c);
    }

    Recorder messages;
    ScratchFolder folder;
    // Declared after folder, so the scratch folder exists before its path is taken (members are
    // initialised in declaration order).
    const QString path = folder.path(QStringLiteral("cbk_user.dat"));
    Side saved;
};

TEST_F(CollectionMergeTest, CountsOfBothSidesStayWhicheverSavesFirst) {
    // Both orders are run, because the merged file must be the same whichever side saves first.
    for (const bool desktopFirst : {true, false}) {
        SetUp();
        Side desktop = open();
        Side laptop = open();
        // Cell (1, 1) goes from 2 to 5 here and from 2 to 3 on the laptop; merged, 2 + 3 + 1 = 6.
        coinOf(*desktop.data, 7).setNumbers(1, 1, 5);   // +3
        coinOf(*desktop.data, 0).setNumbers(0, 0, 1);   // +1
        coinOf(*laptop.data, 7).setNumbers(1, 1, 3);    // +1
        // Only the laptop changes cell (0, 0) of coin 7, and only the desktop changes coin 0, so
        // both changes arrive in the file unchanged.
        coinOf(*laptop.data, 7).setNumbers(0, 0, 4);    // +4
        // Counts are merged by adding each side's difference, so neither save reports a conflict.
        EXPECT_TRUE(save(desktopFirst ? desktop : laptop).empty());
        EXPECT_TRUE(save(desktopFirst ? laptop : desktop).empty());
        EXPECT_EQ(inFile(7).numbers(1, 1), 6) << "2 + 3 + 1, desktop first: " << desktopFirst;
        EXPECT_EQ(inFile(7).numbers(0, 0), 4);
        EXPECT_EQ(inFile(0).numbers(0, 0), 1);
        // The second saver took a fresh baseline after saving, so at least one side must see the
        // file unchanged; the first saver's baseline is stale.
        EXPECT_FALSE(laptop.loaded.fileChanged(path) && desktop.loaded.fileChanged(path))
            << "the side that saved last has the file as it is";
    }
}

// What each side does to the cell (1, 1) of the 2 euro coin (count 2, comment "as found" in the file), and what
// the file holds once both saved.
TEST_F(CollectionMergeTest, TableOfChangesOnOneCell) {
    using Change = std::function<void(coin&)>;
    // One row: what each side does to the cell, then the count, hidden flag and comment expected
    // in the file, and how many conflicts this side's save reports.
    struct Case {
        const char* what;
        Change mine, theirs;
        int count;
        bool hidden;
        QString comment;
        int conflicts;
    };
    // Builds a change that sets cell (1, 1) to n.
    const auto count = [](int n) { return Change([n](coin& c) { c.setNumbers(1, 1, static_cast<qint16>(n)); }); };
    const auto comment = [](const char* t) {
        return Change([t](coin& c) { c.setDetailUserComment(1, 1, QString::fromUtf8(t)); });
    };
    const Change hide = [](coin& c) { c.setHide(1, 1, true); };
    const Change nothing = [](coin&) {};
    const QString asFound = QStringLiteral("as found");
    // Worked from count 2: 4 and 3 add 2 + 2 + 1 = 5; 0 and 7 give 2 - 2 + 5 = 5; two zeros give 2
    // - 2 - 2 = -2, kept at 0; two 900s give 2 + 898 + 898 = 1798, held at 999.
    const Case cases[] = {
        {"the same coin counted on both sides", count(4), count(3), 5, false, asFound, 0},
        {"one side hides the coin, the other counts it", hide, count(3), 3, true, asFound, 0},
        {"both hide it", hide, hide, 2, true, asFound, 0},
        {"both change the comment, to different ends", comment("mine"), comment("theirs"), 2, false, "mine", 1},
        {"both change the comment alike", comment("same"), comment("same"), 2, false, "same", 0},
        {"only they change the comment", nothing, comment("theirs"), 2, false, "theirs", 0},
        {"taken to 0 on one side, raised on the other", count(0), count(7), 5, false, asFound, 0},
        {"taken to 0 on both sides, never below", count(0), count(0), 0, false, asFound, 0},
        {"raised beyond 999 together", count(900), count(900), 999, false, asFound, 0},
    };
    for (const Case& change : cases) {
        SetUp();
        Side theirs = open();
        Side mine = open();
        // They change and save first, so their save writes directly; only this side's later save
        // merges.
        change.theirs(coinOf(*theirs.data, 7));
        save(theirs);
        change.mine(coinOf(*mine.data, 7));
        // Only this save can report conflicts, because the file changed after this side read it.
        const std::vector<MergeConflict> conflicts = save(mine);
        EXPECT_EQ(inFile(7).numbers(1, 1), change.count) << change.what;
        EXPECT_EQ(inFile(7).hide(1, 1), change.hidden) << change.what;
        EXPECT_EQ(inFile(7).detailUserComment(1, 1), change.comment) << change.what;
        // ASSERT ends the test on a wrong count, before conflicts[0] is read from a list that
        // might be empty.
        ASSERT_EQ(int(conflicts.size()), change.conflicts) << change.what;
        if (!conflicts.empty()) {
            // The single conflict row sets the comments "mine" and "theirs", and the file keeps
            // this side's "mine" until theirs is chosen.
            EXPECT_EQ(conflicts[0].mine, QStringLiteral("mine"));
            EXPECT_EQ(conflicts[0].theirs, QStringLiteral("theirs"));
        }
    }
}

// A conflict keeps this side's until the collector takes theirs; values and coin comments are listed as comments are.
TEST_F(CollectionMergeTest, ConflictsListedAndTheirSideTakenOnChoice) {
    Side theirs = open();
    Side mine = open();
    // They change a value, a coin comment and the user name; this side changes the same value and
    // comment differently but leaves the name alone.
    coinOf(*theirs.data, 7).setValue(1, 1, 3.5);
    coinOf(*theirs.data, 0).setUserComment(QStringLiteral("theirs\nsecond line"));
    theirs.data->setUserName(QStringLiteral("Laptop"));
    save(theirs);
    coinOf(*mine.data, 7).setValue(1, 1, 4.25);
    coinOf(*mine.data, 0).setUserComment(QStringLiteral("mine"));
    CollectionBaseline fileNow;
    // Calls the merge directly instead of save, so the conflicts can be checked before anything is
    // written.
    std::vector<MergeConflict> conflicts = mergeFromFile(mine.loaded, *mine.data, path, fileNow);
    ASSERT_EQ(conflicts.size(), 2u);
    // In the order of the file: the 1 cent coin's comment, then the 2 euro coin's value.
    EXPECT_EQ(conflicts[1].what, translate(QStringLiteral("MERGE_VALUE")));
    EXPECT_EQ(conflicts[1].mine, QStringLiteral("4.25"));
    // Their 3.5 is listed with two decimals.
    EXPECT_EQ(conflicts[1].theirs, QStringLiteral("3.50"));
    EXPECT_TRUE(conflicts[1].place.contains(coinOf(*mine.data, 7).name())) << conflicts[1].place.toStdString();
    EXPECT_EQ(mine.data->userName(), QStringLiteral("Laptop")) << "changed on one side only";
    EXPECT_EQ(coinOf(*mine.data, 7).value(1, 1), 4.25) << "this side's until chosen";
    // Choosing theirs for one conflict changes only that field; the value conflict keeps this
    // side's 4.25.
    conflicts[0].takeTheirs(*mine.data);
    EXPECT_EQ(coinOf(*mine.data, 0).userComment(), QStringLiteral("theirs\nsecond line"));
    EXPECT_EQ(coinOf(*mine.data, 7).value(1, 1), 4.25);
    // fileNow was filled by the merge with the file as it is now, while mine.loaded still holds
    // the file as first read, since nothing here saved.
    EXPECT_FALSE(fileNow.fileChanged(path)) << "the baseline of the file as it is now";
    EXPECT_TRUE(mine.loaded.fileChanged(path));
}

// The names sync programs give their conflict copies: offered for merging, and never listed as collections.
TEST(ConflictCopies, NamesOfNextcloudDropboxAndSyncthing) {
    // copy: conflictCopies offers the name for cbk_user.dat; listed: isListedCollectionFile
    // accepts it.
    const struct {
        const char* name;
        bool copy;   // of cbk_user.dat
        bool listed; // by the chooser
    } names[] = {
        {"cbk_user (conflicted copy 2026-12-13 101500).dat", true, false},
        {"cbk_user (Anna's conflicted copy 2026-12-13).dat", true, false},
        {"cbk_user.sync-conflict-20261213-101500-ABCDEFG.dat", true, false},
        {"cbk_user2 (conflicted copy 2026-12-13 101500).dat", false, false},
        {"cbk_user.dat", false, true},
        {"cbk_user (copy).dat", false, true},
        {"cbk_user.sync-conflict-2026-ABCDEFG.dat", false, true},
    };
    // The rows share one folder, so conflictCopies must pick the copies out from the other names.
    ScratchFolder folder;
    for (const auto& name : names)
        folder.write(QString::fromUtf8(name.name), "VER 1 5 0");
    // Given the path of cbk_user.dat, it returns the full paths of the copies beside it in the
    // same folder.
    const QStringList copies = conflictCopies(folder.path(QStringLiteral("cbk_user.dat")));
    for (const auto& name : names) {
        EXPECT_EQ(copies.contains(folder.path(QString::fromUtf8(name.name))), name.copy) << name.name;
        // Copies of another file (cbk_user2) are neither offered nor listed, while names merely
        // close to a copy's, such as "(copy)" or a sync-conflict name of another form, are listed
        // as collections.
        EXPECT_EQ(isListedCollectionFile(QString::fromUtf8(name.name)), name.listed) << name.name;
    }
}

} // namespace
