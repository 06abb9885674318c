#include "ui/dialogs/frmdatapath.h"
#include "ui/shell/session.h"
#include "ui_dialogs/controls.h"

#include <QDir>
#include <QFile>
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

    DialogTestState state;
    QTemporaryDir root;
    Session session;
    QString switchedTo;
};

TEST_F(DataPathTest, MovingIntoAnEmptyDirectoryCopiesCollectionsAndCountryNotes) {
    frmDataPath window(session, [this](const QString& to) { switchedTo = to; });
    window.selectDirectory(newPath());
    EXPECT_EQ(control<QLabel>(window, "lblDataPath").text(), newPath());
    pressOK(window);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(session.data.dataPath(), newPath());
    EXPECT_TRUE(inNew("cbk_user.dat"));
    EXPECT_TRUE(inNew("cbk_user2.dat"));
    EXPECT_TRUE(inNew("country_notes_1.rtf"));
    EXPECT_FALSE(inNew("general_notes_0.rtf"));
    EXPECT_TRUE(QFile::exists(oldPath() + QStringLiteral("/cbk_user.dat"))) << "the old directory keeps its files";
    ASSERT_EQ(messageBox::shownBoxes().size(), 1) << "the information box only";
}

TEST_F(DataPathTest, TheCopyQuestionOnADirectoryWithCollections) {
    write(newPath() + QStringLiteral("/cbk_user7.dat"), "theirs");
    {
        frmDataPath window(session, [this](const QString& to) { switchedTo = to; });
        window.selectDirectory(newPath());
        messageBox::queueAnswer(messageBox::Answer::Cancel);
        pressOK(window);
        EXPECT_EQ(window.result(), 0) << "Cancel keeps the window open";
        EXPECT_EQ(session.data.dataPath(), oldPath());
        EXPECT_TRUE(inNew("cbk_user7.dat"));

        messageBox::queueAnswer(messageBox::Answer::No);
        pressOK(window);
        EXPECT_EQ(switchedTo, newPath()) << "No saves into the old directory and switches";
        EXPECT_FALSE(inNew("cbk_user.dat"));
    }
    frmDataPath window(session, {});
    window.selectDirectory(newPath());
    messageBox::queueAnswer(messageBox::Answer::Yes);
    pressOK(window);
    EXPECT_FALSE(inNew("cbk_user7.dat")) << "Yes replaces the collections there";
    EXPECT_TRUE(inNew("cbk_user2.dat"));
    EXPECT_EQ(session.data.dataPath(), newPath());
}

TEST_F(DataPathTest, OtherModesOnlySwitchAndTheSameDirectoryChangesNothing) {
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
    EXPECT_FALSE(inNew("cbk_user.dat")) << "nothing is copied";
}

TEST_F(DataPathTest, CopyingWithoutCollectionsReportsAndKeepsTheDirectory) {
    for (const char* name : {"cbk_user.dat", "cbk_user2.dat"})
        QFile::remove(oldPath() + QLatin1Char('/') + QString::fromLatin1(name));
    frmDataPath window(session, {});
    window.selectDirectory(newPath());
    pressOK(window);
    ASSERT_EQ(messageBox::shownBoxes().size(), 2);
    EXPECT_TRUE(messageBox::shownBoxes().last().text.contains(QStringLiteral("(frmDataPath / 53 / ")));
    EXPECT_EQ(session.data.dataPath(), oldPath());
    EXPECT_EQ(window.result(), 0);
}

} // namespace
