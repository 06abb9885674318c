/*
 * Tests parseCsv and csvSeparator. Fields are split on the separator the header uses most and
 * trimmed, and quotes may hold separators, doubled quotes and line breaks. Empty lines are
 * dropped, and lines records the text line on which each row starts.
 */
#include "import/csvtable.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvTable, QuotesSeparatorsBlanksAndLines) {
    const CsvTable table = parseCsv(QString::fromUtf8("\xEF\xBB\xBF" "Country ; Year;Comment\r\n"
                                                      "Germany ;2002;\"one; \"\"two\"\"\r\nthree\"\r\n"
                                                      "\r\n"
                                                      "France;2003\n"
                                                      "Italy;2004;x;surplus"));
    EXPECT_EQ(table.header, (QStringList{"Country", "Year", "Comment"}));
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_EQ(table.rows[0], (QStringList{"Germany", "2002", "one; \"two\"\r\nthree"}));
    EXPECT_EQ(table.lines, (QVector<int>{2, 5, 6})) << "a quoted line break counts; the empty line is skipped";
    EXPECT_EQ(table.field(1, 2), QString()) << "a short row lacks its last field";
    EXPECT_EQ(table.field(2, 3), QStringLiteral("surplus"));
}

TEST(CsvTable, SeparatorIsTheOneTheHeaderUsesMost) {
    EXPECT_EQ(csvSeparator(QStringLiteral("a,b;c,d")), QLatin1Char(','));
    // The comma inside quotes is not counted, so the two semicolons win.
    EXPECT_EQ(csvSeparator(QStringLiteral("\"a,b\";c;d")), QLatin1Char(';'));
    EXPECT_EQ(csvSeparator(QStringLiteral("a\tb\tc")), QLatin1Char('\t'));
    // With no separator in the header the comma is the default.
    EXPECT_EQ(csvSeparator(QStringLiteral("single")), QLatin1Char(','));
}

TEST(CsvTable, AnUnclosedQuoteEndsWithTheText) {
    const CsvTable table = parseCsv(QStringLiteral("a,b\n\"open,1\n2,3\n"));
    ASSERT_EQ(table.rows.size(), 1);
    // The unclosed quote takes the rest of the text, line breaks included, as one field of a
    // single row.
    EXPECT_EQ(table.rows[0].value(0), QStringLiteral("open,1\n2,3\n"));
}

} // namespace
