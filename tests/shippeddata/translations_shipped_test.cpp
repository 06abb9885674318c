// The shipped translation tables (data/cbk_lang_<n>.dat): they load, every key has a text in every
// shipped language, and every key the program's sources use is among them.

#include "support/qtprinters.h"

#include "core/programpaths.h"
#include "files/fileerror.h"
#include "files/textfile.h"
#include "files/translations.h"
#include "support/guards.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kSource = QStringLiteral(COINBROOK_SOURCE_DIR);
const int kShippedLanguages[] = {0, 1, 2, 4, 5, 6};

struct ShippedTranslations : ::testing::Test {
    ProgramFolderGuard program{kSource};
    LanguageGuard languages;
    void SetUp() override {
        try {
            initialiseTranslations();
        } catch (const FileError& error) {
            FAIL() << error.message().toStdString();
        }
    }
    void TearDown() override { clearTranslationTables(); }
};

// Every key of a KEY line in any shipped translation file.
QSet<QString> shippedKeys() {
    QSet<QString> keys;
    for (int n : kShippedLanguages) {
        const QStringList lines =
            readTextLines(programPath(QStringLiteral("data/cbk_lang_%1.dat").arg(n))).value_or(QStringList());
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String("KEY ")))
                keys.insert(line.mid(4).section(QLatin1Char(' '), 0, 0));
    }
    return keys;
}

// Keys the program's sources look up: the first argument of a lookup call, and every upper-case literal
// with an underscore (keys kept in tables before they are looked up).
QSet<QString> keysInSources() {
    const QRegularExpression call(QStringLiteral(
        R"re((?:translate|lookUpText|translateOrFallback|translatedAlignRight)\s*\(\s*(?:QStringLiteral\s*\(|QLatin1String\s*\(|QString\s*\()?\s*u?"([^"]+)")re"));
    const QRegularExpression fallback(QStringLiteral(R"re(translateOrFallback\s*\([^;]*?,\s*(?:QStringLiteral\s*\()?\s*"([^"]+)")re"));
    const QRegularExpression tableKey(QStringLiteral(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re"));
    QSet<QString> keys;
    QDirIterator files(kSource + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression* pattern : {&call, &fallback, &tableKey})
            for (const QRegularExpressionMatch& m : pattern->globalMatch(text))
                keys.insert(m.captured(1));
    }
    // Texts that reach lookUpText as language names (pseudo-language 99) or numbers, not keys.
    keys.removeIf([](const QString& key) { return key.isEmpty() || key.front().isDigit(); });
    // Upper-case literals that are not keys: the SQLite driver's option for opening a database read-only.
    keys.remove(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return keys;
}

TEST_F(ShippedTranslations, EveryKeyHasATextInEveryShippedLanguage) {
    const QSet<QString> keys = shippedKeys();
    EXPECT_GT(keys.size(), 200);
    for (const QString& key : keys)
        for (int n : kShippedLanguages)
            EXPECT_NE(lookUpText(key, n), missingTranslation()) << key.toStdString() << " in language " << n;
}

TEST_F(ShippedTranslations, EveryKeyTheProgramUsesIsShipped) {
    const QSet<QString> keys = keysInSources();
    EXPECT_TRUE(keys.contains(QStringLiteral("ERROR_MESSAGE_FILE_PART_1"))) << "the scan finds the reader's keys";
    for (const QString& key : keys)
        for (int n : kShippedLanguages)
            EXPECT_NE(lookUpText(key, n), missingTranslation()) << key.toStdString() << " in language " << n;
}

TEST_F(ShippedTranslations, LanguagesAreNamedInTheirOwnLanguage) {
    const QList<QPair<int, QString>> names = {{0, QStringLiteral("Deutsch")},  {1, QStringLiteral("English")},
                                              {2, QStringLiteral("Français")}, {4, QStringLiteral("Italiano")},
                                              {5, QStringLiteral("Español")},  {6, QStringLiteral("Nederlands")}};
    for (const auto& [n, name] : names) {
        EXPECT_EQ(lookUpText(QString::number(n), kLanguageNames), name);
        EXPECT_EQ(lookUpText(name, kLanguageNames), QString::number(n));
    }
    EXPECT_EQ(lookUpText(QStringLiteral("3"), kLanguageNames), missingTranslation());
}

TEST_F(ShippedTranslations, TextsKeepWhatTheirUseNeeds) {
    for (int n : kShippedLanguages) {
        EXPECT_EQ(lookUpText(QStringLiteral("link"), n), QStringLiteral(COINBROOK_HOMEPAGE)) << n;
        EXPECT_TRUE(lookUpText(QStringLiteral("ALL_X_CENT_COINS"), n).contains(QLatin1Char('$'))) << n;
        // The file's path stands between the two parts of the file error, so each needs its blank.
        EXPECT_TRUE(lookUpText(QStringLiteral("ERROR_MESSAGE_FILE_PART_1"), n).endsWith(QLatin1Char(' '))) << n;
        EXPECT_TRUE(lookUpText(QStringLiteral("ERROR_MESSAGE_FILE_PART_2"), n).startsWith(QLatin1Char(' '))) << n;
        EXPECT_TRUE(lookUpText(QStringLiteral("ERROR_MESSAGE_SAVE_PART_2"), n).startsWith(QLatin1Char(' '))) << n;
        for (const char* key : {"COLLECTIONS_SET_ASIDE", "COLLECTION_MOVED_TO_BACKUPS", "COPY_ERROR_PARTIAL",
                                "RESTORE_CHANGES_QUESTION"})
            EXPECT_EQ(lookUpText(QString::fromLatin1(key), n).count(QLatin1Char('$')), 1) << key << " " << n;
        EXPECT_TRUE(lookUpText(QStringLiteral("CANCEL_QUESTION"), n).contains(QLatin1Char('\n'))) << n;
    }
}

} // namespace
