/*
 * Tests the translation tables read from the program fixture folder: the languages chosen at
 * start, and how translate falls back from the current language to a second one and then to a
 * fixed missing text. It also covers keys that ignore case, and language numbers and names that
 * map both ways. Loading a file with repeated keys or languages must throw a DuplicateKey
 * FileError naming the file and line. determineLanguage is checked to read a user file only up to
 * its first LAN line, and to fail with a fixed German message when it finds none or the file is
 * missing.
 */
#include "core/programpaths.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "files/translations.h"
#include "model/data.h"
#include "support/recorder.h"
#include "support/guards.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TranslationsTest : ::testing::Test {
    LanguageGuard languages;
    void SetUp() override { useProgramFolder(QStringLiteral("program")); }
};

// With no language set, both the current and the second language are 1, and the key resolves in
// that table.
TEST_F(TranslationsTest, InitialisingSelectsEnglishForBoth) {
    EXPECT_EQ(language(), 1);
    EXPECT_EQ(secondLanguage(), 1);
    EXPECT_EQ(translate(QStringLiteral("UNKNOWN")), QStringLiteral("unknown"));
}

TEST_F(TranslationsTest, FallbacksAndMissingTexts) {
    // Language 7 is tried first and language 0 serves as fallback, so a key only language 0 holds
    // is taken from it.
    setLanguage(7);
    setSecondLanguage(0);
    EXPECT_EQ(translate(QStringLiteral("ONLY_GERMAN")), QStringLiteral("Nur deutsch"));
    EXPECT_EQ(translate(QStringLiteral("UNKNOWN")), QStringLiteral("onbekend"));
    setSecondLanguage(1);
    // With the fallback also 1, a key missing from both 7 and 1 gives the fixed missing text.
    EXPECT_EQ(translate(QStringLiteral("ONLY_GERMAN")), QStringLiteral("*missing translation*"));
    // lookUpText asks one language directly and gives the same missing text when the key is absent
    // there.
    EXPECT_EQ(lookUpText(QStringLiteral("NOWHERE"), 0), QStringLiteral("*missing translation*"));
    // The first key is tried in the current language only, the other key with the fallback.
    EXPECT_EQ(translateOrFallback(QStringLiteral("UNKNOWN"), QStringLiteral("SINCE")), QStringLiteral("onbekend"));
    // WELCOME is absent from language 7, so SINCE is looked up instead, with language 1 as
    // fallback.
    EXPECT_EQ(translateOrFallback(QStringLiteral("WELCOME"), QStringLiteral("SINCE")), QStringLiteral("since"));
}

TEST_F(TranslationsTest, KeysIgnoreCaseAndTextsConvertMarks) {
    setLanguage(1);
    EXPECT_EQ(translate(QStringLiteral("CANCEL")), QStringLiteral("Cancel"));
    EXPECT_EQ(translate(QStringLiteral("cancel")), QStringLiteral("Cancel"));
    // The stored text comes back with real double quotes and a line break in place of the marks
    // the file uses for them.
    EXPECT_EQ(lookUpText(QStringLiteral("QUOTED"), 0), QStringLiteral("Der \"Text\" hier\nzweite Zeile"));
    EXPECT_EQ(lookUpText(QStringLiteral("UMLAUTS"), 7), QStringLiteral("Grüße € “quoted”"));
}

TEST_F(TranslationsTest, LanguageNamesBothWays) {
    // Language 99 is the table of language names: a number gives its name, and a name in any case
    // gives its number. A number with no name there gives the missing text.
    EXPECT_EQ(lookUpText(QStringLiteral("7"), 99), QStringLiteral("Dutch"));
    EXPECT_EQ(lookUpText(QStringLiteral("Dutch"), 99), QStringLiteral("7"));
    EXPECT_EQ(lookUpText(QStringLiteral("deutsch"), 99), QStringLiteral("0"));
    EXPECT_EQ(lookUpText(QStringLiteral("2"), 99), QStringLiteral("*missing translation*"));
}

TEST_F(TranslationsTest, RepeatedKeysAndLanguagesStopWithFileAndLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cbk_lang_3.dat"));
    struct Case { const char* content; const char* needle; };
    for (const Case& c : {Case{"KEY A one\nKEY a two\n", "line 2"}, Case{"LAN 1 Other\n", "line 1"},
                          Case{"# c\n\nLAN 3 Dutch\n", "line 3"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        try {
            loadTranslationFile(path, 3);
            FAIL() << c.content;
        } catch (const FileError& error) {
            EXPECT_EQ(error.number(), FileError::DuplicateKey);
            // The description must carry both the line and the full path of the file.
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.needle))) << error.description().toStdString();
            EXPECT_TRUE(error.description().contains(path));
        }
    }
}

TEST_F(TranslationsTest, DetermineLanguageReadsOnlyUpToTheFirstLanLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cbk_user.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the first LAN line counts: language becomes 5, while the LA2 line and the second LAN
    // line after it are never read, leaving the second language at 1.
    file.write("# header\r\nVER 1.4.0\r\nLAN 5\r\nLA2 0\r\nLAN 9 x\r\n");
    file.close();
    Data data;
    setSecondLanguage(1);
    determineLanguage(path);
    EXPECT_EQ(language(), 5);
    EXPECT_EQ(secondLanguage(), 1);
}

TEST_F(TranslationsTest, DetermineLanguageFailsInFixedGerman) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cbk_user3.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("VER 1.4.0\r\n");
    file.close();
    Data data;
    // A file without a LAN line and a missing file fail alike, with the German title and a message
    // that embeds the path between << and >>.
    for (const QString& candidate : {path, dir.filePath(QStringLiteral("missing.dat"))}) {
        try {
            determineLanguage(candidate);
            FAIL();
        } catch (const FileError& error) {
            EXPECT_EQ(error.title(), QStringLiteral("Fehler aufgetreten!"));
            EXPECT_EQ(error.message(),
                      QStringLiteral("Das Programm konnte die Datei\n\n<<") + candidate +
                          QStringLiteral(">>\n\nnicht verarbeiten.\n\nBitte stellen Sie sicher, daß diese Datei "
                                         "vorhanden ist und starten sie das Programm erneut."));
        }
    }
}

} // namespace
