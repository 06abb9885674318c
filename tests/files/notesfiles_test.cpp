// The notes files: where they lie, and a store that never loses a note to a broken file or a failed save.

#include "core/language.h"
#include "files/notesfiles.h"
#include "model/data.h"
#include "support/collectiontesting.h"
#include "support/guards.h"
#include "support/recorder.h"

#include <QDir>
#include <cerrno>
#include <system_error>
#include <gtest/gtest.h>

namespace {

// The platform's wording for an errno value, so the checks match the store's message on any
// system.
QString systemReason(int number) { return QString::fromStdString(std::generic_category().message(number)); }

struct NotesStoreTest : ::testing::Test {
    Recorder messages;
    // Declared after messages, so the recorder exists before the store takes it.
    NotesStore store{messages};
    ScratchFolder folder;
};

// With collection number 1 a name holds only the country's index (country_notes_1,
// general_notes_0); with 2 the collection number comes first (country_notes_2_0).
TEST(NotesFilesTest, NamesFollowTheCollectionNumberAndTheCountrysStorageIndex) {
    ProgramFolderGuard program(fixturePath(QStringLiteral("program")));
    LanguageGuard languages;
    Data data;
    loadFixtureCatalogue(data);
    data.setDataPath(QStringLiteral("/data"));
    data.setUserNumber(1);
    EXPECT_EQ(countryNotesPath(data, 1), QStringLiteral("/data/country_notes_1.rtf"));
    EXPECT_EQ(generalNotesPath(data), QStringLiteral("/data/general_notes_0.rtf"));
    data.setUserNumber(2);
    EXPECT_EQ(countryNotesPath(data, 0), QStringLiteral("/data/country_notes_2_0.rtf"));
    EXPECT_EQ(generalNotesPath(data), QStringLiteral("/data/general_notes_2_0.rtf"));
}

// Complete means every group opened is closed: an escaped brace does not count, and text that is
// not rich text counts as complete despite a stray brace.
TEST(NotesFilesTest, RichTextIsCompleteWhenItsGroupsClose) {
    EXPECT_TRUE(rtfComplete("{\\rtf1 {\\b bold} text}\r\n"));
    EXPECT_TRUE(rtfComplete("{\\rtf1 an escaped \\{ brace}"));
    EXPECT_TRUE(rtfComplete("plain text { without rich text"));
    EXPECT_FALSE(rtfComplete("{\\rtf1 {\\b bold} text cut"));
    EXPECT_FALSE(rtfComplete("{\\rtf1 an escaped \\} brace"));
}

TEST_F(NotesStoreTest, MissingFilesAreEmptyNotesAndSavesKeepTheOldFileInBackups) {
    const QString path = folder.path(QStringLiteral("country_notes_3.rtf"));
    // A missing file loads as an empty note, not as a failure, which would lack a value.
    EXPECT_EQ(store.load(path), QByteArray());
    ASSERT_TRUE(store.save(path, "{\\rtf1 first}"));
    // The second save moves the first version into backups/, so exactly one backup exists
    // afterwards.
    ASSERT_TRUE(store.save(path, "{\\rtf1 second}"));
    EXPECT_EQ(store.load(path), QByteArray("{\\rtf1 second}"));
    const QStringList backups = folder.entries(QStringLiteral("backups"));
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(folder.read(QStringLiteral("backups/") + backups[0]), QByteArray("{\\rtf1 first}"));
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(NotesStoreTest, ABrokenFileIsToldOnceAndNeverSavedOver) {
    // Rich text whose groups never close, so the store treats it as broken.
    const QByteArray cut = "{\\rtf1 {\\b important notes that were cut";
    const QString broken = folder.write(QStringLiteral("country_notes_1.rtf"), cut);
    // A folder under a notes file's name, which cannot be read as a file.
    QDir(folder.dir.path()).mkdir(QStringLiteral("general_notes_0.rtf"));
    const QString folderInstead = folder.path(QStringLiteral("general_notes_0.rtf"));
    for (const QString& path : {broken, folderInstead}) {
        SCOPED_TRACE(path.toStdString());
        // Loaded twice, to show the second load adds no message.
        EXPECT_FALSE(store.load(path).has_value());
        EXPECT_FALSE(store.load(path).has_value());
        // A broken file is never saved over, so the cut notes survive.
        EXPECT_FALSE(store.save(path, "{\\rtf1 }"));
        EXPECT_TRUE(store.isBroken(path));
    }
    // One message for each of the two paths, despite two loads and a save on each.
    ASSERT_EQ(messages.messages.size(), 2) << "each broken file is told once";
    EXPECT_TRUE(messages.messages[0].text.contains(broken));
    EXPECT_TRUE(messages.messages[1].text.contains(systemReason(EISDIR))) << messages.messages[1].text.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("country_notes_1.rtf")), cut);
    // The refused saves made no backup.
    EXPECT_TRUE(folder.entries(QStringLiteral("backups")).isEmpty());
}

TEST_F(NotesStoreTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    const QString path = folder.path(QStringLiteral("general_notes_0.rtf"));
    ASSERT_TRUE(store.save(path, "{\\rtf1 old}"));
    {
        // While the limit holds, writing the large note fails with EFBIG.
        FileSizeLimit limit(64);
        EXPECT_FALSE(store.save(path, "{\\rtf1 " + QByteArray(500, 'x') + "}"));
    }
    // The failed save left the old file in place.
    EXPECT_EQ(folder.read(QStringLiteral("general_notes_0.rtf")), QByteArray("{\\rtf1 old}"));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].text.contains(path));
    EXPECT_TRUE(messages.messages[0].text.contains(systemReason(EFBIG))) << messages.messages[0].text.toStdString();
    // A failed save does not mark the file broken, so once the limit is gone the next save goes
    // through.
    EXPECT_FALSE(store.isBroken(path)) << "the next save tries again";
    EXPECT_TRUE(store.save(path, "{\\rtf1 new}"));
}

TEST_F(NotesStoreTest, ASaveThatCouldKeepNoBackupSavesAndTellsWhyOnce) {
    const QString path = folder.path(QStringLiteral("country_notes_4.rtf"));
    ASSERT_TRUE(store.save(path, "{\\rtf1 first}"));
    // A plain file where backups/ would be created, so no backup can be kept.
    folder.write(QStringLiteral("backups"), "a file where the folder should be");
    EXPECT_TRUE(store.save(path, "{\\rtf1 second}"));
    EXPECT_TRUE(store.save(path, "{\\rtf1 third}"));
    EXPECT_EQ(folder.read(QStringLiteral("country_notes_4.rtf")), QByteArray("{\\rtf1 third}"));
    // Both saves succeed and the missing backup is told only once.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].text.contains(folder.path(QStringLiteral("backups"))));
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("saved without a backup")));
}

// The notes changed by another program since they were read: this side's notes are saved, the other version goes
// into backups/ first, and the collector is told.
TEST_F(NotesStoreTest, NotesChangedElsewhereSinceReadingAreKeptInBackups) {
    const QString path = folder.write(QStringLiteral("general_notes_0.rtf"), "{\\rtf1 as read}");
    // Loading records the file as read, so a later save can tell whether someone else changed it.
    EXPECT_EQ(store.load(path), QByteArray("{\\rtf1 as read}"));
    ASSERT_TRUE(store.save(path, "{\\rtf1 saved here}"));
    // The store's own save updated what it last saw, so the next save finds no outside change.
    EXPECT_TRUE(messages.messages.isEmpty()) << "its own save is no change elsewhere";
    // Another writer replaces the file behind the store's back.
    folder.write(QStringLiteral("general_notes_0.rtf"), "{\\rtf1 written on the laptop}");
    ASSERT_TRUE(store.save(path, "{\\rtf1 written here}"));
    EXPECT_EQ(folder.read(QStringLiteral("general_notes_0.rtf")), QByteArray("{\\rtf1 written here}"));
    QStringList kept;
    for (const QString& name : folder.entries(QStringLiteral("backups")))
        kept.append(QString::fromUtf8(folder.read(QStringLiteral("backups/") + name)));
    EXPECT_TRUE(kept.contains(QStringLiteral("{\\rtf1 written on the laptop}"))) << kept.join(u' ').toStdString();
    ASSERT_EQ(messages.messages.size(), 1);
    // The message is the translated text with each $ replaced by the path.
    EXPECT_EQ(messages.messages[0].text, translate(QStringLiteral("NOTES_CHANGED_ELSEWHERE")).replace(u'$', path));
}

} // namespace
