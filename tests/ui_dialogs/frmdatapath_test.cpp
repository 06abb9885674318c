/*
 * Exercises frmDataPath, the dialog that moves the collection's data directory, in temporary "old"
 * and "new" folders. The session's data path starts at "old", which holds two collection files and
 * two notes files whose contents are their own names. Each test picks a folder with
 * selectDirectory, presses OK and answers queued message boxes. It then checks which files were
 * copied or set aside, whether the path changed, and whether the dialog stayed open. The
 * SaveAndSwitch callback stands in for the main window and records the folder it was asked to
 * switch to.
 */
#include "ui/dialogs/frmdatapath.h"
#include "ui/shell/session.h"
#include "ui_dialogs/controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct DataPathTest : ::testing::Test {
    void SetUp() override {
        QDir(root.path()).mkdir(QStringLiteral("old"));
        QDir(root.path()).mkdir(QStringLiteral("new"));
        session.data.setDataPath(oldPath());
        // The copying tests run with dialogDataPathDialogMode set to 1, and
        // OtherModesOnlySwitchAndTheSameDirectoryChangesNothing sets it to 3.
        session.dataPathDialogMode = 1;
        for (const char* name : {"cbk_user.dat", "cbk_user2.dat", "country_notes_1.rtf", "general_notes_0.rtf"})
            write(oldPath() + QLatin1Char('/') + QString::fromLatin1(name), name);
    }
    QString oldPath() const { return root.filePath(QStringLiteral("old")); }
    QString newPath() const { return root.filePath(QStringLiteral("new")); }
    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    bool inNew(const char* name) const { return QFile::exists(newPath() + QLatin1Char('/') + QString::fromLatin1(name)); }

    static void pressOK(frmDataPath& window) { control<QPushButton>(window, "cmdOK").click(); }
    // The main window's save and switch: it records the folder and works while `saveWorks`.
    frmDataPath::SaveAndSwitch switcher() {
        // The callback returns saveWorks so that tests can make the save fail; it switches nothing
        // itself.
        return [this](const QString& to) {
            switchedTo = to;
            return saveWorks;
        };
    }

    DialogTestState state;
    // The temporary folder is removed with the fixture, taking both data folders with it.
    QTemporaryDir root;
    Session session;
    QString switchedTo;
    bool saveWorks = true;
};

TEST_F(DataPathTest, MovingIntoAnEmptyDirectoryCopiesCollectionsAndCountryNotes) {
    frmDataPath window(session, switcher());
    window.selectDirectory(newPath());
    EXPECT_EQ(control<QLabel>(window, "lblDataPath").text(), newPath());
    pressOK(window);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(session.data.dataPath(), newPath());
    EXPECT_TRUE(inNew("cbk_user.dat"));
    EXPECT_TRUE(inNew("cbk_user2.dat"));
    EXPECT_TRUE(inNew("country_notes_1.rtf"));
    // Only collections and country notes are copied, so the general notes file stays behind.
    EXPECT_FALSE(inNew("general_notes_0.rtf"));
    EXPECT_TRUE(QFile::exists(oldPath() + QStringLiteral("/cbk_user.dat"))) << "the old directory keeps its files";
    // Copying reports its result in exactly one box and asks no question when the target has no
    // collections.
    ASSERT_EQ(messageBox::shownBoxes().size(), 1) << "the information box only";
}

TEST_F(DataPathTest, TheCopyQuestionOnADirectoryWithCollections) {
    write(newPath() + QStringLiteral("/cbk_user7.dat"), "theirs");
    {
        frmDataPath window(session, switcher());
        window.selectDirectory(newPath());
        // The answer is queued before OK, because the copy question is asked during the click.
        messageBox::queueAnswer(messageBox::Answer::Cancel);
        pressOK(window);
        // A result of 0 means the dialog neither accepted nor rejected, so it is still open for
        // another try.
        EXPECT_EQ(window.result(), 0) << "Cancel keeps the window open";
        EXPECT_EQ(session.data.dataPath(), oldPath());
        EXPECT_TRUE(inNew("cbk_user7.dat"));

        saveWorks = false;
        messageBox::queueAnswer(messageBox::Answer::No);
        pressOK(window);
        // No calls the switch callback with the new folder; with saveWorks false the dialog stays
        // open.
        EXPECT_EQ(switchedTo, newPath());
        EXPECT_EQ(window.result(), 0) << "a failed save keeps the window open";

        saveWorks = true;
        messageBox::queueAnswer(messageBox::Answer::No);
        pressOK(window);
        EXPECT_EQ(window.result(), QDialog::Accepted) << "No saves into the old directory and switches";
        // No moves nothing into the new folder.
        EXPECT_FALSE(inNew("cbk_user.dat"));
    }
    // The first window was destroyed with its block. This one has no callback, so Yes must do its
    // work without one.
    frmDataPath window(session, {});
    window.selectDirectory(newPath());
    messageBox::clearShownBoxes();
    messageBox::queueAnswer(messageBox::Answer::Yes);
    pressOK(window);
    EXPECT_FALSE(inNew("cbk_user7.dat")) << "Yes replaces the collections there";
    EXPECT_TRUE(inNew("cbk_user2.dat"));
    EXPECT_EQ(session.data.dataPath(), newPath());
    // What Yes replaces goes into exactly one new folder under "backups".
    const QStringList aside = QDir(newPath() + QStringLiteral("/backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(aside.size(), 1);
    const QString setAside = newPath() + QStringLiteral("/backups/") + aside[0];
    QFile kept(setAside + QStringLiteral("/cbk_user7.dat"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "what Yes replaced is kept";
    EXPECT_EQ(kept.readAll(), QByteArray("theirs"));
    // The three boxes are the question, the copy report and the notice of where the replaced files
    // went.
    ASSERT_EQ(messageBox::shownBoxes().size(), 3);
    EXPECT_TRUE(messageBox::shownBoxes().last().text.contains(setAside)) << "the collector is told where it went";
}

// A data directory stored in another spelling of the chosen one: OK without choosing another folder changes
// nothing, asks nothing and keeps every file.
TEST_F(DataPathTest, TheCurrentFolderInAnySpellingChangesNothing) {
    // Creates a symbolic link to the old folder, giving a third spelling of the same directory.
    ASSERT_TRUE(QFile::link(oldPath(), root.filePath(QStringLiteral("link"))));
    QDir(oldPath()).mkdir(QStringLiteral("sub"));
    // Each spelling names the old folder: with a trailing slash, through "sub/..", through the
    // link, and through the link with a slash.
    for (const QString& stored : {oldPath() + QLatin1Char('/'), oldPath() + QStringLiteral("/sub/.."),
                                  root.filePath(QStringLiteral("link")), root.filePath(QStringLiteral("link/"))}) {
        SCOPED_TRACE(stored.toStdString());
        messageBox::clearShownBoxes();
        session.data.setDataPath(stored);
        frmDataPath window(session, switcher());
        window.selectDirectory(oldPath());
        // A Yes is queued so that any copy question would replace files, and the checks below
        // would catch it.
        messageBox::queueAnswer(messageBox::Answer::Yes);
        pressOK(window);
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_TRUE(messageBox::shownBoxes().isEmpty());
        // The stored spelling is kept as it was and is not rewritten to the chosen one.
        EXPECT_EQ(session.data.dataPath(), stored);
        EXPECT_TRUE(switchedTo.isEmpty());
        for (const char* name : {"cbk_user.dat", "cbk_user2.dat", "country_notes_1.rtf", "general_notes_0.rtf"}) {
            QFile file(oldPath() + QLatin1Char('/') + QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            EXPECT_EQ(file.readAll(), QByteArray(name));
        }
        EXPECT_FALSE(QFileInfo::exists(oldPath() + QStringLiteral("/backups")));
    }
}

TEST_F(DataPathTest, OtherModesOnlySwitchAndTheSameDirectoryChangesNothing) {
    // Choosing the current folder in mode 1 accepts without any box.
    frmDataPath same(session, {});
    same.selectDirectory(oldPath());
    pressOK(same);
    EXPECT_EQ(same.result(), QDialog::Accepted);
    EXPECT_TRUE(messageBox::shownBoxes().isEmpty());

    session.dataPathDialogMode = 3;
    frmDataPath fromChooser(session, {});
    fromChooser.selectDirectory(newPath());
    pressOK(fromChooser);
    EXPECT_EQ(session.data.dataPath(), newPath());
    // Mode 3 only switches the path.
    EXPECT_FALSE(inNew("cbk_user.dat")) << "nothing is copied";
}

TEST_F(DataPathTest, CopyingWithoutCollectionsReportsAndKeepsTheDirectory) {
    for (const char* name : {"cbk_user.dat", "cbk_user2.dat"})
        QFile::remove(oldPath() + QLatin1Char('/') + QString::fromLatin1(name));
    frmDataPath window(session, {});
    window.selectDirectory(newPath());
    pressOK(window);
    // With no collections to copy, an info box and then an error box appear, and the error carries
    // the form and a number in brackets.
    ASSERT_EQ(messageBox::shownBoxes().size(), 2);
    EXPECT_TRUE(messageBox::shownBoxes().last().text.contains(QStringLiteral("(frmDataPath / 53 / ")));
    EXPECT_EQ(session.data.dataPath(), oldPath());
    EXPECT_EQ(window.result(), 0);
}

} // namespace
