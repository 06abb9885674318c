/*
 * Tests the CSV export in three ways. It checks how csvField quotes a single field and how csvText
 * marks texts that a spreadsheet would read as a formula. It also checks that the bytes from
 * csvBytes, read back by the python3 csv module, give the values that went in. The round trip
 * writes a small Profi catalogue to a temporary file and runs a short script that prints the row
 * count and then each row joined by "|". The test compares those printed lines.
 */
#include "reports/csvexport.h"
#include "support/guards.h"
#include "support/tinycatalogue.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CsvExport, FieldsAreQuotedOnlyWhereTheyMustBe) {
    struct Case { const char* text; const char* field; };
    // A field is quoted when it holds a comma, a quote or a line break, and inner quotes are
    // doubled; a plain or empty text stays as it is.
    const Case cases[] = {{"plain", "plain"}, {"a, b", "\"a, b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
                          {"two\r\nlines", "\"two\r\nlines\""}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(csvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
}

TEST(CsvExport, TextsThatASpreadsheetWouldRunAsAFormulaAreMarkedAsText) {
    struct Case { const char* text; const char* field; };
    // A leading =, +, -, @, tab or CR gets an apostrophe in front. The same characters later in
    // the text, as in a=1, leave it unchanged, and so do non-ASCII letters.
    const Case cases[] = {{"=1+1", "'=1+1"}, {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"}, {"+49 123", "'+49 123"},
                          {"-2", "'-2"}, {"@SUM(A1)", "'@SUM(A1)"}, {"\tx", "'\tx"}, {"\rx", "'\rx"},
                          {"a=1", "a=1"}, {"", ""}, {"Brücke", "Brücke"}};
    for (const Case& c : cases)
        EXPECT_EQ(csvText(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
}

// The file read back by Python's csv module gives the values that went in, comment and umlauts included.
TEST(CsvExport, RoundTripThroughPythonsCsvModule) {
    LanguageGuard languages;
    TinyCatalogue tiny;
    tiny.data.setProfessional(true);
    coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Österreich")), QStringLiteral("Serie 1"),
                                   {QStringLiteral("2004")}, {QStringLiteral("Wien")});
    // Only the 50 cent coin (index 5) has copies, three of them, which the row checked as out[7]
    // shows.
    for (int c = 0; c < 8; ++c)
        tiny.addVariant(set, c, 1, 1, c == 5 ? 3 : 0);
    set.coin(5).setDetailUserComment(1, 1, QStringLiteral("worn, \"nice\"\nsecond line"));
    set.coin(5).setCopies(1, 1, 1200000);
    set.coin(5).setValue(1, 1, 1.25);
    tiny.addCommemorative(set, 1, 1, TinyCatalogue::Kind::Plain, QStringLiteral("Brücke, alt"), 1);
    set.coin(6).setUserComment(QStringLiteral("=cmd|' /C calc'!A0")); // no copies of unknown year and mint

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("collection.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(csvBytes(tiny.data));
    file.close();
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys\n"
                                 "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='utf-8')))\n"
                                 "print(len(rows))\n"
                                 "for r in rows:\n"
                                 "  print('|'.join(x.replace('\\n','\\\\n') for x in r))"),
                  path});
    // Waits up to 30 seconds for the script to end.
    ASSERT_TRUE(python.waitForFinished(30000));
    const QStringList out = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // If there are too few lines, the script's error output is printed, for instance when python3
    // cannot be started or the file cannot be read.
    ASSERT_GE(out.size(), 11) << python.readAllStandardError().constData();
    EXPECT_EQ(out[0], QStringLiteral("11")) << "a header, eight coins, the 1 euro coin's comment and one commemorative";
    EXPECT_EQ(out[1], QStringLiteral("country|coin_set|coin|year|mint|copies|mintage|value|value_2|comment"));
    // The embedded newline comes back as a backslash followed by n because the script replaces it
    // before printing; the comma and the quotes survive unchanged.
    EXPECT_EQ(out[7], QStringLiteral("Österreich|Serie 1|50 Cent|2004|Wien|3|1200000|1.25|0.50|worn, \"nice\"\\nsecond line"));
    // The 1 euro row has no year or mint and shows its comment with the apostrophe that csvText
    // puts in front.
    EXPECT_EQ(out[8], QStringLiteral("Österreich|Serie 1|1 Euro|||0||1.00|1.00|'=cmd|' /C calc'!A0"));
    EXPECT_EQ(out[11], QStringLiteral("Österreich|Additional coins|Brücke, alt|2004|Wien|1||2.00|2.00|"))
        << "a commemorative is not listed under the series that holds it";
}

} // namespace
