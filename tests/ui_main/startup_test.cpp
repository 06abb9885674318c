/*
 * Starts the program on the fixture's data folder and checks the first start, the collection
 * chooser, the stored report layout, the Cancel and Save buttons, and a start or save that fails.
 * Each test calls start(), which returns false when the start ends early, and then reads back what
 * was written through inData and the settings file. FailedSaveTest puts a folder in the collection
 * file's place, so every save there fails with the system's is-a-directory reason. The close
 * question then offers four choices, which are answered from a queue in the order they were added.
 */
#include "ui/controls/tabstrip.h"
#include "ui/dialogs/frmuser.h"
#include "ui/main/frmmain.h"
#include "ui_main/startupfixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <cerrno>
#include <system_error>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using StartUpTest = StartUpFixture;

TEST_F(StartUpTest, AnEmptyDataFolderStartsANewCollectionSavedAtTheEnd) {
    // This accepts the window that a first start opens before the main window.
    acceptNextDialog();
    ASSERT_TRUE(start());
    frmMain* main = startUp->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(startUp->chooser()->isVisible());
    EXPECT_EQ(session->userFileName, QStringLiteral("cbk_user.dat"));
    EXPECT_EQ(control<TabStrip>("tbsOptions")->count(), 15 + 8 + 1 + 2);
    EXPECT_EQ(control<TabStrip>("tbsOptions")->selectedTab(), 1);
    EXPECT_TRUE(session->data.trackChanges());
    EXPECT_EQ(session->data.missingCoinMode(), 4);
    EXPECT_EQ(session->data.htmlReportTableWidth(), 600) << "a width of 0 squeezes the extended HTML report";
    EXPECT_EQ(session->data.reportsTableSetsColour(), QStringLiteral("#E1E1FF"));
    // The collection file is written only when the window closes, not at the start.
    EXPECT_FALSE(inData(QStringLiteral("cbk_user.dat")));
    main->close();
    EXPECT_TRUE(inData(QStringLiteral("cbk_user.dat")));
    QFile settings(settingsPath);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The settings file records the data folder in a line that starts with DPA.
    EXPECT_TRUE(settings.readAll().contains("DPA " + dataPath().toUtf8()));
}

TEST_F(StartUpTest, OneCollectionOpensWithoutTheChooserAndTwoShowIt) {
    acceptNextDialog();
    ASSERT_TRUE(start());
    startUp->mainWindow()->close();
    // With one collection file and the chooser off, the second start opens the main window
    // directly.
    ASSERT_TRUE(start());
    ASSERT_NE(startUp->mainWindow(), nullptr) << "one collection, chooser off: opened at once";
    EXPECT_FALSE(startUp->chooser()->isVisible());
    startUp->mainWindow()->close();

    // A copy of the collection file makes two collections, so the next start shows the chooser and
    // no main window.
    QFile::copy(dataPath() + QStringLiteral("/cbk_user.dat"), dataPath() + QStringLiteral("/cbk_user2.dat"));
    ASSERT_TRUE(start());
    EXPECT_EQ(startUp->mainWindow(), nullptr);
    EXPECT_TRUE(startUp->chooser()->isVisible());
    EXPECT_EQ(startUp->chooser()->findChild<QListWidget*>(QStringLiteral("lstUsers"))->count(), 2);
    EXPECT_TRUE(session->data.showUserDialog());
    startUp->chooser()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    ASSERT_NE(startUp->mainWindow(), nullptr);
    EXPECT_FALSE(startUp->chooser()->isVisible());
    // Confirming the chooser sets the forced flag on the session.
    EXPECT_TRUE(session->showDialogAtStartForced);
    startUp->mainWindow()->close();
}

// The stored full-screen setting is the reports page's layout with the report alone, not a full-screen window;
// the reports tab of that layout shows a fresh report at once.
TEST_F(StartUpTest, TheReportsPageComesUpFromTheStoredReportSettings) {
    acceptNextDialog();
    ASSERT_TRUE(start());
    EXPECT_TRUE(control<QWidget>("cmdPrint")->isHidden() && control<QWidget>("cmdBrowser")->isHidden());
    EXPECT_FALSE(control<QWidget>("fraReportElements")->isHidden());
    // Both settings are changed in memory and take effect only through the save at close and the
    // next start.
    session->data.setFullScreenMode(true);
    session->data.setReportsDisplayDate(true);
    startUp->mainWindow()->close();
    ASSERT_TRUE(start());
    frmMain* main = startUp->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isFullScreen());
    EXPECT_TRUE(session->data.fullScreenMode());
    EXPECT_TRUE(control<QWidget>("fraReportElements")->isHidden());
    EXPECT_TRUE(control<QCheckBox>("chkDate")->isChecked());
    // No report exists until the reports tab is selected, which shows that the tab writes a new
    // report.
    EXPECT_FALSE(inData(QStringLiteral("reports/report.txt")));
    control<TabStrip>("tbsOptions")->setSelectedTab(main->tabModel().reportsTab());
    EXPECT_TRUE(inData(QStringLiteral("reports/report.txt"))) << "the tab refreshed the report";
    EXPECT_FALSE(control<QPlainTextEdit>("rtbReport")->toPlainText().isEmpty());
    main->close();
}

TEST_F(StartUpTest, CancelWithYesWritesNothing) {
    acceptNextDialog();
    ASSERT_TRUE(start());
    frmMain* main = startUp->mainWindow();
    // The settings file is removed first, so the last check proves that Cancel with Yes wrote
    // none.
    QFile::remove(settingsPath);
    messageBox::queueAnswer(messageBox::Answer::No);
    control<QPushButton>("cmdCancel")->click();
    EXPECT_TRUE(main->isVisible()) << "No keeps the program running";
    messageBox::queueAnswer(messageBox::Answer::Yes);
    control<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(inData(QStringLiteral("cbk_user.dat")));
    EXPECT_FALSE(QFile::exists(settingsPath));
}

TEST_F(StartUpTest, SaveNowWritesCollectionAndSettingsAndCanSwitchTheFolder) {
    acceptNextDialog();
    ASSERT_TRUE(start());
    frmMain* main = startUp->mainWindow();
    control<QPushButton>("cmdSave")->click();
    EXPECT_TRUE(inData(QStringLiteral("cbk_user.dat")));
    QDir(dir.path()).mkdir(QStringLiteral("other"));
    // saveNow with a folder switches the data path to it and writes that folder into the settings
    // file.
    main->saveNow(dir.filePath(QStringLiteral("other")));
    EXPECT_EQ(session->data.dataPath(), dir.filePath(QStringLiteral("other")));
    QFile settings(settingsPath);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("DPA " + dir.filePath(QStringLiteral("other")).toUtf8()));
    // The final Cancel needs a queued Yes, or it would leave the window open.
    messageBox::queueAnswer(messageBox::Answer::Yes);
    control<QPushButton>("cmdCancel")->click();
}

TEST_F(StartUpTest, ABrokenCatalogueEndsTheStartWithTheFileMessage) {
    QTemporaryDir program;
    QDir(program.path()).mkdir(QStringLiteral("data"));
    // The program folder holds an empty data folder, so the catalogue file cannot be read and the
    // start must stop.
    const ProgramFolderGuard emptyProgram(program.path());
    acceptNextDialog();
    EXPECT_FALSE(start());
    EXPECT_EQ(startUp->mainWindow(), nullptr);
    ASSERT_FALSE(messageBox::shownBoxes().isEmpty());
    // The message names the full path of the catalogue file that failed.
    EXPECT_TRUE(messageBox::shownBoxes().last().text.contains(program.filePath(QStringLiteral("data/cbk_static.dat"))));
    EXPECT_FALSE(inData(QStringLiteral("cbk_user.dat")));
}

// A folder in the collection file's place: the save at the end fails, the window stays open and the collector
// decides; nothing goes on as if the collection were saved.
struct FailedSaveTest : StartUpFixture {
    void SetUp() override {
        StartUpFixture::SetUp();
        acceptNextDialog();
        ASSERT_TRUE(start());
        main = startUp->mainWindow();
        // A user name is set so that a saved file can be recognised by its content later.
        session->data.setUserName(QStringLiteral("Anna"));
        // The start runs before the folder is created, so only the saves that follow fail.
        QDir(dataPath()).mkdir(QStringLiteral("cbk_user.dat"));
        // Boxes from the start are cleared, so the counts only include boxes from the failing
        // saves.
        messageBox::clearShownBoxes();
    }
    int questionsAsked() const {
        int asked = 0;
        for (const messageBox::Shown& box : messageBox::shownBoxes())
            asked += box.buttons == messageBox::Buttons::Choices ? 1 : 0;
        return asked;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // These are the positions of the four choices in the close question.
    static constexpr int kRetry = 0, kSaveElsewhere = 1, kQuitWithoutSaving = 2, kCancel = 3;
    PrintingTestMode fileDialogs;
    frmMain* main = nullptr;
};

TEST_F(FailedSaveTest, TheCloseIsCancelledUntilTheCollectionIsSavedElsewhere) {
    // Cancel makes close() return false and keeps the window open.
    messageBox::queueChoice(kCancel);
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    ASSERT_EQ(questionsAsked(), 1);
    const messageBox::Shown& question = messageBox::shownBoxes().last();
    EXPECT_EQ(question.choices.size(), 4);
    EXPECT_TRUE(question.text.contains(dataPath() + QStringLiteral("/cbk_user.dat")));
    EXPECT_TRUE(question.text.contains(QString::fromStdString(std::generic_category().message(EISDIR))))
        << "the system's reason: " << question.text.toStdString();

    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.dat"));
    // The choices are used in order. Retry fails and asks again, Save elsewhere with an empty name
    // acts as a cancelled dialog and asks again, and the last choice saves to the given path. This
    // makes 1 + 3 questions and two save windows.
    messageBox::queueChoice(kRetry);
    messageBox::queueChoice(kSaveElsewhere);
    printing::queueFileName(QString());
    messageBox::queueChoice(kSaveElsewhere);
    printing::queueFileName(elsewhere);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(questionsAsked(), 4) << "a retry that fails and a cancelled file dialog ask again";
    EXPECT_EQ(printing::windowsShown(), (QStringList{QStringLiteral("save"), QStringLiteral("save")}));
    EXPECT_TRUE(bytesOf(elsewhere).contains("\r\nUSE Anna\r\n"));
    // The folder in the file's place is left as it was.
    EXPECT_TRUE(QFileInfo(dataPath() + QStringLiteral("/cbk_user.dat")).isDir());
}

TEST_F(FailedSaveTest, QuitWithoutSavingEndsAndTheSaveButtonSaysNotSaved) {
    // A failed Save shows one message with the system's reason and leaves the window open.
    control<QPushButton>("cmdSave")->click();
    ASSERT_EQ(messageBox::shownBoxes().size(), 1) << "one box for a failed save";
    EXPECT_TRUE(messageBox::shownBoxes()[0].text.contains(QString::fromStdString(std::generic_category().message(EISDIR))));
    EXPECT_TRUE(main->isVisible());

    messageBox::queueChoice(kQuitWithoutSaving);
    // Quit without saving closes after a single question and opens no file window.
    EXPECT_TRUE(main->close());
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_TRUE(printing::windowsShown().isEmpty());
    EXPECT_TRUE(QFileInfo(dataPath() + QStringLiteral("/cbk_user.dat")).isDir());
}

} // namespace
