/*
 * Tests the routines that split a file line into fields. takeNumber reads the first
 * blank-separated field as a 16-bit number and removes it along with the blank, takeWord does the
 * same for a word, and either leaves the text as it is when no blank follows. wholeNumber reads a
 * wider integer, leadingNumber reads the number a text begins with as a double, and values that do
 * not fit end in a FileError.
 */
#include "files/fileerror.h"
#include "files/linetokens.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(LineTokens, TakeNumberTable) {
    struct Case { const char* text; int number; const char* rest; };
    // A field with digits then letters counts its digits (12abc gives 12); a fraction rounds half
    // to even, so 2.5 gives 2 and 3.5 gives 4; 32767 is the largest 16-bit value.
    const Case cases[] = {
        {"12 34 word", 12, "34 word"},
        {"7", 7, "7"},                 // no blank: the whole text, left as it is
        {"abc 5 x", 0, "5 x"},         // a field beginning with a letter counts 0 and is dropped
        {"-1", -1, "-1"},
        {"+3 x", 3, "x"},
        {"12abc rest", 12, "rest"},
        {" 5 x", 0, "5 x"},            // double blank: an empty field
        {"2.5 x", 2, "x"},             // half to even
        {"3.5 x", 4, "x"},
        {"", 0, ""},
        {"32767", 32767, "32767"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        // Each row checks both the number returned and what is left of the text.
        EXPECT_EQ(takeNumber(text), c.number) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.rest)) << c.text;
    }
}

TEST(LineTokens, TakeNumberOutsideSixteenBitsIsAFileError) {
    QString text = QStringLiteral("40000 x");
    try {
        // The path passed in is carried by the error it throws.
        takeNumber(text, QStringLiteral("/tmp/file.dat"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.number(), FileError::Overflow);
        EXPECT_EQ(error.path(), QStringLiteral("/tmp/file.dat"));
    }
    // wholeNumber takes values beyond 16 bits, but not 99999999999.
    EXPECT_EQ(wholeNumber(QStringLiteral("1000000")), 1000000);
    EXPECT_THROW(wholeNumber(QStringLiteral("99999999999")), FileError);
}

// Past the range of a double the result is an infinity, not an error; 16 digits stay exact because
// they lie below 2^53, while 23 digits round to the nearest double.
TEST(LineTokens, LeadingNumberOfLongAndShortDigitRuns) {
    const QString many = QString(400, QLatin1Char('9'));
    const struct { QString text; double value; } cases[] = {
        {QStringLiteral("007"), 7.0},
        {QStringLiteral("-0"), 0.0},
        {QStringLiteral("999999999999999"), 999999999999999.0},      // 15 digits
        {QStringLiteral("-1234567890123456"), -1234567890123456.0},  // 16 digits
        {QStringLiteral("12345678901234567890123"), 1.2345678901234568e22},
        {many, std::numeric_limits<double>::infinity()},
        {QStringLiteral("-") + many, -std::numeric_limits<double>::infinity()},
        {QStringLiteral("0.") + many, 1.0},
        {QStringLiteral("42x7"), 42.0},
    };
    // Only the first 30 characters are printed, so a failure does not show 400 nines.
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text.left(30).toStdString();
}

TEST(LineTokens, TakeWord) {
    QString text = QStringLiteral("CANCEL Do you really want to leave?");
    EXPECT_EQ(takeWord(text), QStringLiteral("CANCEL"));
    EXPECT_EQ(text, QStringLiteral("Do you really want to leave?"));
    QString single = QStringLiteral("alone");
    EXPECT_EQ(takeWord(single), QStringLiteral("alone"));
    // Without a blank the word is returned and the text is left whole, as takeNumber does with
    // "7".
    EXPECT_EQ(single, QStringLiteral("alone"));
}

} // namespace
