/*
 * Tests how the collection files write and read numbers. DecimalWriter writes a double into a
 * fixed buffer as a given QLocale writes it with 15 significant digits and no group separator, and
 * convertedNumber reads such text back whichever decimal mark it holds. convertedFlag and
 * convertedWhole read flags and bounded integers, and every reader throws FileError on text it
 * refuses.
 */
#include "files/fileerror.h"
#include "files/filenumbers.h"
#include "support/guards.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// write returns the end of what it wrote, so the text's length is the end minus the start of the
// buffer, which kLongest sizes for the longest output.
QString written(const DecimalWriter& decimals, double value) {
    char text[DecimalWriter::kLongest];
    return QString::fromUtf8(text, decimals.write(text, value) - text);
}

// The files write values as the locale writes "%.15g": compared with QLocale over edges and random values.
TEST(FileNumbersTest, DecimalsAsTheLocaleWritesThem) {
    // Edges of the "%.15g" rule: 0.0001 stays plain and 1e-5 takes an exponent (exponent below
    // -4), 1e14 stays plain and 1e15 takes an exponent (exponent 15 or more); 5e-324 is the
    // smallest subnormal and the last value is the largest double.
    std::vector<double> values{0.0, 1.0, 2.0, 100.0, 1200.0, 0.01, 0.5, 2.35, 1234.75, 1e-5, 1.25e-5, 0.0001, 0.00012,
                               1e14, 123456789012345.0, 1e15, 1e20, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 999999999999999.9,
                               -3.25, -0.001, 5e-324, 1.7976931348623157e308};
    // A fixed seed, so a failing value comes back on every run.
    QRandomGenerator random(20260513);
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::ldexp(random.generateDouble() - 0.5, random.bounded(-40, 60)));
    for (int i = 0; i < 2000; ++i)
        values.push_back(random.bounded(100000) / 100.0);
    // The two locales differ in their decimal mark.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale expected = locale;
        expected.setNumberOptions(QLocale::OmitGroupSeparator);
        const DecimalWriter decimals(locale);
        for (const double value : values)
            ASSERT_EQ(written(decimals, value).toStdString(), expected.toString(value, 'g', 15).toStdString()) << value;
    }
}

// Whatever marks and signs a locale shows, every value written under it reads back under it.
TEST(FileNumbersTest, EveryValueWrittenReadsBack) {
    for (const QLocale& locale : {QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::French, QLocale::France)}) {
        const LocaleGuard pinned(locale);
        const DecimalWriter decimals(locale);
        // The expected value is the 15-digit text read back, not the exact double: 0.1 + 0.2 reads
        // back as 0.3.
        for (const double value : {-3.25, -1e-7, 0.1 + 0.2, -2.0 / 3.0, 1e300, 1234567.125})
            EXPECT_EQ(convertedNumber(written(decimals, value)), QLocale::c().toString(value, 'g', 15).toDouble())
                << locale.name().toStdString() << " " << written(decimals, value).toStdString();
    }
}

TEST(FileNumbersTest, ValuesReadWithEitherSeparator) {
    struct Case { const char* text; double value; };
    for (const Case& c : {Case{"2,5", 2.5}, Case{"2.5", 2.5}, Case{"-0,125", -0.125}, Case{"1E-05", 1e-5},
                          Case{"1,25E-05", 1.25e-5}, Case{" 7 ", 7.0}, Case{"+3", 3.0}, Case{"12", 12.0}})
        EXPECT_DOUBLE_EQ(convertedNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    // Refused: a second separator, both marks, a word, an exponent without digits, inf and nan, a
    // value beyond double range, and hexadecimal.
    for (const char* bad : {"", "2,5,0", "1.234,5", "zwei", "1e", "inf", "nan", "1e999", "0x10"})
        EXPECT_THROW(convertedNumber(QString::fromLatin1(bad)), FileError) << bad;
    EXPECT_TRUE(convertedFlag(QStringLiteral("1")));
    // A fraction after the 1 still reads as set; 2 does not.
    EXPECT_TRUE(convertedFlag(QStringLiteral("1,2")));
    EXPECT_FALSE(convertedFlag(QStringLiteral("2")));
    // 40000 lies outside the range -32768 to 32767 passed in.
    EXPECT_THROW(convertedWhole(QStringLiteral("40000"), -32768, 32767), FileError);
}

} // namespace
