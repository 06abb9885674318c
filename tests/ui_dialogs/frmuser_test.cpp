/*
 * Tests for the collection chooser. Each test points the session's data path at a fresh temporary
 * directory and writes cbk_user*.dat files with chosen modification times. It then calls setUp(),
 * whose Outcome says whether the main window opened, the chooser was shown, or the program ended.
 * The callback given to frmUser counts how often the main window opens. Message boxes and the
 * frmDataPath and frmRestore windows answer from queues that must be filled before the click that
 * raises them. The boxes shown and the dialogs run are recorded for the checks and pile up until
 * cleared.
 */
#include "core/language.h"
#include "ui/dialogs/frmdatapath.h"
#include "ui/dialogs/frmrestore.h"
#include "ui/shell/dialogrunner.h"
#include "ui/dialogs/frmuser.h"
#include "ui/shell/session.h"
#include "ui_dialogs/controls.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct ChooserTest : ::testing::Test {
    // Runs after all members are built, chooser included. The data path is therefore set after
    // frmUser's construction but before any setUp() call.
    void SetUp() override { session.data.setDataPath(dir.path()); }

    // Writes content and backdates the modification time by secondsAgo. The chooser orders
    // collections by that time, so a smaller value means a newer collection.
    void writeCollection(const QString& name, const QByteArray& content, int secondsAgo) {
        const QString path = dir.filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The buffered bytes are written before the time is set, so the later close does not write
        // again and move the time forward.
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
    }
    // Creates an empty file; the temporary QFile closes at the end of the statement.
    void touch(const QString& name) { QFile(dir.filePath(name)).open(QIODevice::WriteOnly); }
    bool exists(const QString& name) const { return QFile::exists(dir.filePath(name)); }
    QListWidget& list() { return control<QListWidget>(chooser, "lstUsers"); }
    QCheckBox& display() { return control<QCheckBox>(chooser, "chkDisplay"); }
    QPushButton& button(const char* name) { return control<QPushButton>(chooser, name); }

    DialogTestState state;
    QTemporaryDir dir;
    Session session;
    int mainOpened = 0;
    // Built after session and dir in member order. The callback only counts the opening of the
    // main window.
    frmUser chooser{session, [this] { ++mainOpened; }};
};

TEST_F(ChooserTest, AnEmptyDirectoryStartsCollectionOne) {
    EXPECT_EQ(chooser.setUp(), frmUser::Outcome::MainOpened);
    EXPECT_EQ(mainOpened, 1);
    // Collection number 1 is the file with no digit in its name.
    EXPECT_EQ(session.userFileName, QStringLiteral("cbk_user.dat"));
    EXPECT_EQ(session.data.userNumber(), 1);
    EXPECT_FALSE(chooser.isVisible());
}

// The number in cbk_user2.dat becomes the user number, 2. A single collection skips the chooser
// unless showUserDialog is set.
TEST_F(ChooserTest, OneCollectionOpensAtOnceUnlessAskedFor) {
    writeCollection(QStringLiteral("cbk_user2.dat"), "LAN 0\r\nUSE Anna\r\n", 10);
    EXPECT_EQ(chooser.setUp(), frmUser::Outcome::MainOpened);
    EXPECT_EQ(session.userFileName, QStringLiteral("cbk_user2.dat"));
    EXPECT_EQ(session.data.userNumber(), 2);
    EXPECT_FALSE(session.showDialogAtStartForced);

    session.data.setShowUserDialog(true);
    EXPECT_EQ(chooser.setUp(), frmUser::Outcome::Shown);
    EXPECT_TRUE(display().isVisibleTo(&chooser));
    display().click();
    // Clicking the box toggles it to checked, which turns showUserDialog off.
    EXPECT_FALSE(session.data.showUserDialog()) << "checked means: do not show again";
}

TEST_F(ChooserTest, SeveralCollectionsAlwaysShowTheChooserWithTheNewestSelected) {
    writeCollection(QStringLiteral("cbk_user.dat"), "LAN 0\r\nLA2 0\r\nUSE Anna\r\n", 100);
    writeCollection(QStringLiteral("cbk_user3.dat"), "LAN 5\r\nLA2 1\r\nUSE \r\n", 10);
    // A file that only shares the cbk_user prefix is not listed, so the list holds 2 entries.
    touch(QStringLiteral("cbk_user_guide.pdf"));
    EXPECT_EQ(chooser.setUp(), frmUser::Outcome::Shown);
    EXPECT_TRUE(session.data.showUserDialog());
    EXPECT_FALSE(display().isVisibleTo(&chooser));
    ASSERT_EQ(list().count(), 2);
    EXPECT_TRUE(list().item(1)->text().endsWith(QStringLiteral("  *missing translation*")))
        << "an empty user name shows the text of NO_USERNAME";
    // cbk_user3.dat was written 10 seconds ago against 100, so it is the newest and is selected.
    // Its LAN 5 becomes the language.
    EXPECT_EQ(chooser.selectedCollectionFile(), QStringLiteral("cbk_user3.dat"));
    EXPECT_EQ(language(), 5);
    // The highest number present is 3, so a new collection gets 3 + 1 = 4.
    EXPECT_EQ(chooser.nextCollectionNumber(), 4);

    // A new collection is named cbk_user4.dat and gets the two display settings turned on. It
    // forces the chooser at the next start and opens the main window once.
    button("cmdNew").click();
    EXPECT_EQ(session.userFileName, QStringLiteral("cbk_user4.dat"));
    EXPECT_TRUE(session.data.treatMaybeSpecialAsSpecial());
    EXPECT_TRUE(session.data.hideValue2Columns());
    EXPECT_TRUE(session.showDialogAtStartForced);
    EXPECT_EQ(mainOpened, 1);
}

TEST_F(ChooserTest, DeleteSetsTheCollectionAndItsNotesAsideIntoBackups) {
    writeCollection(QStringLiteral("cbk_user.dat"), "LAN 1\r\nUSE Anna\r\n", 100);
    writeCollection(QStringLiteral("cbk_user2.dat"), "LAN 1\r\nUSE Bert\r\n", 10);
    // Of these notes, only country_notes_2_0, country_notes_2_30 and general_notes_2_0 are
    // expected to move with collection 2. The others stay where they are.
    for (const char* name : {"country_notes_2_0.rtf", "country_notes_2_30.rtf", "country_notes_2_31.rtf",
                             "country_notes_5.rtf", "general_notes_2_0.rtf", "general_notes_0.rtf"})
        touch(QString::fromLatin1(name));
    chooser.setUp();
    // The first answer is Cancel, so the selected newest collection, cbk_user2.dat, stays.
    messageBox::queueAnswer(messageBox::Answer::Cancel);
    button("cmdDelete").click();
    EXPECT_TRUE(exists(QStringLiteral("cbk_user2.dat")));

    messageBox::clearShownBoxes();
    messageBox::queueAnswer(messageBox::Answer::Ok);
    button("cmdDelete").click();
    // Two boxes appear: the confirmation naming the user Bert, then the notice naming the backup
    // folder.
    ASSERT_EQ(messageBox::shownBoxes().size(), 2);
    EXPECT_EQ(messageBox::shownBoxes()[0].text, QStringLiteral("*missing translation*Bert*missing translation*"));
    // Deletion makes one subdirectory under backups, whose name ends in "_deleted".
    const QStringList aside = QDir(dir.filePath(QStringLiteral("backups"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside[0].endsWith(QStringLiteral("_deleted")));
    const QString where = QStringLiteral("backups/") + aside[0] + QLatin1Char('/');
    EXPECT_TRUE(messageBox::shownBoxes()[1].text.contains(dir.filePath(where.chopped(1))))
        << "the collector is told where the collection went";
    for (const char* name : {"cbk_user2.dat", "country_notes_2_0.rtf", "country_notes_2_30.rtf", "general_notes_2_0.rtf"}) {
        EXPECT_FALSE(exists(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(exists(where + QString::fromLatin1(name))) << "kept to be restored: " << name;
    }
    // 17 bytes is the full length of "LAN 1\r\nUSE Bert\r\n": 5 + 2 + 8 + 2.
    EXPECT_EQ(QFile(dir.filePath(where + QStringLiteral("cbk_user2.dat"))).size(), 17) << "the collection whole";
    EXPECT_TRUE(exists(QStringLiteral("country_notes_2_31.rtf")));
    EXPECT_TRUE(exists(QStringLiteral("country_notes_5.rtf")));
    EXPECT_TRUE(exists(QStringLiteral("general_notes_0.rtf")));
    EXPECT_EQ(list().count(), 1);
    EXPECT_TRUE(display().isVisibleTo(&chooser)) << "one left: the box shows again";

    // Deleting the last collection empties the list, which disables OK and Delete.
    messageBox::queueAnswer(messageBox::Answer::Ok);
    button("cmdDelete").click();
    EXPECT_EQ(list().count(), 0);
    EXPECT_FALSE(button("cmdOK").isEnabled());
    EXPECT_FALSE(button("cmdDelete").isEnabled());
}

// Every save keeps a copy in backups/; the chooser lists a collection's copies and puts the chosen one back,
// keeping the collection as it was there too.
TEST_F(ChooserTest, RestoreListsTheCopiesNewestFirstAndKeepsWhatItReplaces) {
    writeCollection(QStringLiteral("cbk_user.dat"), "LAN 1\r\nUSE Now\r\n", 10);
    writeCollection(QStringLiteral("cbk_user2.dat"), "LAN 1\r\nUSE Other\r\n", 100);
    chooser.setUp();
    // Moves through the rows until cbk_user.dat is selected, whichever row it sits in.
    const auto selectFirstCollection = [this] {
        for (int row = 0; row < list().count() && chooser.selectedCollectionFile() != QLatin1String("cbk_user.dat"); ++row)
            list().setCurrentRow(row);
    };
    selectFirstCollection();
    ASSERT_EQ(chooser.selectedCollectionFile(), QStringLiteral("cbk_user.dat"));
    button("cmdRestore").click();
    // With no backups folder, one box says there is nothing, and frmRestore is never run.
    ASSERT_EQ(messageBox::shownBoxes().size(), 1) << "no copies yet: said, nothing shown";
    EXPECT_TRUE(dialogRunner::dialogsRun().isEmpty());

    QDir(dir.path()).mkdir(QStringLiteral("backups"));
    // Backup copies are named with a timestamp prefix and the collection's file name. The
    // cbk_user2.dat copy must not be offered for cbk_user.dat.
    writeCollection(QStringLiteral("backups/20261101-080000000_cbk_user.dat"), "LAN 1\r\nUSE Oldest\r\n", 50);
    writeCollection(QStringLiteral("backups/20261201-080000000_cbk_user.dat"), "LAN 1\r\nUSE Newer\r\n", 40);
    writeCollection(QStringLiteral("backups/20261201-080000000_cbk_user2.dat"), "LAN 1\r\nUSE Not ours\r\n", 40);
    QStringList listed;
    // Stands in for the collector in frmRestore. It records the listed copies, then picks row 1,
    // which is the older copy "Oldest" in newest-first order.
    dialogRunner::queueAnswer([&listed](QDialog& window) {
        auto& copies = control<QListWidget>(window, "lstCopies");
        for (int row = 0; row < copies.count(); ++row)
            listed << copies.item(row)->text();
        EXPECT_EQ(copies.currentRow(), 0) << "the newest is chosen unless the collector chooses another";
        copies.setCurrentRow(1);
        static_cast<frmRestore&>(window).accept();
    });
    messageBox::clearShownBoxes();
    selectFirstCollection();
    button("cmdRestore").click();
    ASSERT_EQ(listed.size(), 2) << "only this collection's copies";
    QFile restored(dir.filePath(QStringLiteral("cbk_user.dat")));
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), QByteArray("LAN 1\r\nUSE Oldest\r\n"));
    // Counts the backup files holding the replaced "USE Now" content. Exactly one means the
    // collection was saved before being overwritten.
    int keptNow = 0;
    for (const QString& copy : QDir(dir.filePath(QStringLiteral("backups"))).entryList(QDir::Files)) {
        QFile file(dir.filePath(QStringLiteral("backups/") + copy));
        file.open(QIODevice::ReadOnly);
        keptNow += file.readAll().contains("USE Now") ? 1 : 0;
    }
    EXPECT_EQ(keptNow, 1) << "the restore keeps what it replaces";
    ASSERT_EQ(messageBox::shownBoxes().size(), 1) << "the restore says so";
    // The list entries are rebuilt from the restored file, so the user name now reads "Oldest".
    EXPECT_TRUE(chooser.entryTexts().join(QLatin1Char('|')).contains(QStringLiteral("Oldest")));
}

TEST_F(ChooserTest, ADeleteThatCannotKeepTheCollectionDeletesNothing) {
    writeCollection(QStringLiteral("cbk_user.dat"), "LAN 1\r\nUSE Anna\r\n", 100);
    writeCollection(QStringLiteral("cbk_user2.dat"), "LAN 1\r\nUSE Bert\r\n", 10);
    touch(QStringLiteral("country_notes_2_0.rtf"));
    // A plain file named backups stops the backup directory from being made. The delete must then
    // leave both the collection and its notes.
    touch(QStringLiteral("backups"));
    chooser.setUp();
    messageBox::queueAnswer(messageBox::Answer::Ok);
    button("cmdDelete").click();
    EXPECT_TRUE(exists(QStringLiteral("cbk_user2.dat")));
    EXPECT_TRUE(exists(QStringLiteral("country_notes_2_0.rtf")));
    EXPECT_EQ(list().count(), 2) << "the entry stays";
    // The error box carries the "(frmUser / 75 / " marker. The full text is printed when the check
    // fails.
    EXPECT_TRUE(messageBox::shownBoxes().last().text.contains(QStringLiteral("(frmUser / 75 / ")))
        << messageBox::shownBoxes().last().text.toStdString();
}

TEST_F(ChooserTest, AFileWithoutANumberCannotBeOpenedNorCounted) {
    writeCollection(QStringLiteral("cbk_user.dat"), "LAN 1\r\nUSE Anna\r\n", 100);
    // Newer than cbk_user.dat, so it is selected even though its name holds no number.
    writeCollection(QStringLiteral("cbk_user_old.dat"), "LAN 1\r\nUSE Old\r\n", 10);
    chooser.setUp();
    EXPECT_EQ(chooser.selectedCollectionFile(), QStringLiteral("cbk_user_old.dat"));
    button("cmdOK").click();
    // OK and New each show one box and neither opens the main window, giving two boxes in all.
    button("cmdNew").click();
    EXPECT_EQ(mainOpened, 0);
    EXPECT_EQ(messageBox::shownBoxes().size(), 2);
}

// Works the data directory window as the user would: picks `path` and presses OK; notes the mode it was opened in.
std::function<void(QDialog&)> pickDirectory(const QString& path, int* openedInMode, const Session& session) {
    // Records the session's mode at the moment the dialog runs, then selects path and presses OK.
    // The session is captured by reference, so it must outlive the returned function.
    return [path, openedInMode, &session](QDialog& window) {
        *openedInMode = session.dataPathDialogMode;
        EXPECT_FALSE(window.isVisible()) << "answered without being shown";
        static_cast<frmDataPath&>(window).selectDirectory(path);
        control<QPushButton>(window, "cmdOK").click();
    };
}

TEST_F(ChooserTest, AMissingDataDirectoryIsAskedForUntilOneExists) {
    const QString missing = dir.filePath(QStringLiteral("gone"));
    session.data.setDataPath(missing);
    // With no queued answer, frmDataPath counts as cancelled. A missing directory then ends the
    // program.
    EXPECT_EQ(chooser.setUp(), frmUser::Outcome::Ended) << "cancelled: the program ends";
    EXPECT_EQ(dialogRunner::dialogsRun(), QStringList{QStringLiteral("frmDataPath")});
    EXPECT_EQ(mainOpened, 0);

    int mode = 0;
    // The queued Accepted result returns first without choosing a directory. The directory is
    // still missing, so the chooser asks a second time, and pickDirectory answers that second run.
    dialogRunner::queueResult(QDialog::Accepted);
    dialogRunner::queueAnswer(pickDirectory(dir.path(), &mode, session));
    EXPECT_EQ(chooser.setUp(), frmUser::Outcome::MainOpened);
    // The dialog record is not cleared, so it counts 1 from the first setUp() and 2 from this one.
    EXPECT_EQ(dialogRunner::dialogsRun().size(), 3) << "OK on a directory that still is missing asks again";
    // The window ran in mode 2, and the mode is back at 1 afterwards.
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(session.dataPathDialogMode, 1);
    EXPECT_EQ(session.data.dataPath(), dir.path());
    EXPECT_EQ(session.userFileName, QStringLiteral("cbk_user.dat"));
}

TEST_F(ChooserTest, ChangingTheDirectorySetsTheChooserUpAgainThere) {
    writeCollection(QStringLiteral("cbk_user.dat"), "LAN 1\r\nUSE Anna\r\n", 100);
    writeCollection(QStringLiteral("cbk_user2.dat"), "LAN 1\r\nUSE Bert\r\n", 10);
    QTemporaryDir other;
    QTemporaryDir empty;
    QFile::copy(dir.filePath(QStringLiteral("cbk_user.dat")), other.filePath(QStringLiteral("cbk_user5.dat")));
    ASSERT_EQ(chooser.setUp(), frmUser::Outcome::Shown);

    // Nothing is queued, so the directory window is cancelled and the chooser keeps its directory
    // and list.
    button("cmdChangeDataDir").click();
    EXPECT_EQ(dialogRunner::dialogsRun(), QStringList{QStringLiteral("frmDataPath")});
    EXPECT_EQ(session.data.dataPath(), dir.path()) << "cancelled: nothing changes";
    EXPECT_EQ(list().count(), 2);
    EXPECT_TRUE(chooser.isVisible());

    int mode = 0;
    dialogRunner::queueAnswer(pickDirectory(other.path(), &mode, session));
    button("cmdChangeDataDir").click();
    // A directory change runs the window in mode 3. Afterwards the chooser rebuilds the list from
    // the new directory.
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(session.dataPathDialogMode, 1);
    EXPECT_EQ(session.data.dataPath(), other.path());
    ASSERT_EQ(list().count(), 1);
    EXPECT_EQ(chooser.selectedCollectionFile(), QStringLiteral("cbk_user5.dat"));
    EXPECT_TRUE(chooser.isVisible()) << "the box was shown for several collections, so it stays on";
    EXPECT_TRUE(display().isVisibleTo(&chooser));
    EXPECT_EQ(mainOpened, 0);

    dialogRunner::queueAnswer(pickDirectory(empty.path(), &mode, session));
    button("cmdChangeDataDir").click();
    // The empty directory holds no collection, so cbk_user.dat is started there and the main
    // window opens.
    EXPECT_EQ(mainOpened, 1) << "no collection there: a new one starts at once";
    EXPECT_EQ(session.userFileName, QStringLiteral("cbk_user.dat"));
    EXPECT_EQ(session.data.userNumber(), 1);
}

} // namespace
