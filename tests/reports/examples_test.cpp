/*
 * Writes whole reports with ReportWriter from small catalogues built in the fixture and compares
 * the written lines against fixed examples. The examples cover the text offer list in both modes,
 * the BBCode offer list with a date, the search lists in text and plain text, and the country
 * table of the statistic report. The fixture owns the catalogue, the list of written lines and a
 * Statistic over the catalogue's data. The writer appends to that list, so each test fills the
 * catalogue first and then calls one write method. A copy count of -1 adds no variant, which the
 * tables show as a coin never issued.
 */
#include "core/clock.h"
#include "reports/reportframe.h"
#include "reports/reportwriter.h"
#include "stats/statistic.h"
#include "support/tinycatalogue.h"
#include "support/guards.h"

#include <QLocale>
#include <gtest/gtest.h>

// The examples that stand with the rules of the offer list, the search list and the statistic report, written
// from made-up catalogues built here.
namespace {

const QString kMotive = QStringLiteral("Example motive");

struct ExampleTest : ::testing::Test {
    TinyCatalogue tiny;
    QStringList lines;
    // Statistic and the writer hold references to tiny.data and lines, so they must stay declared
    // after those members, since members are built in declaration order.
    Statistic statistic{tiny.data};
    ReportWriter writer{tiny.data, statistic, lines};

    // Finland, Series 1, one mint (Vantaa), 2004; the 20 cent coin hidden and never issued.
    coinset& finland(bool profi) {
        tiny.data.setProfessional(profi);
        tiny.data.setHide20Cent(true);
        return tiny.addCoinset(tiny.addCountry(QStringLiteral("Finland")), QStringLiteral("Series 1"),
                               {QStringLiteral("2004")}, {QStringLiteral("Vantaa")});
    }
    void expectLines(int from, const QStringList& expected) {
        // Stops the test when fewer lines were written than the slice needs, so the loop never
        // reads past the end. Each failure reports the line number counted from 1.
        ASSERT_GE(lines.size(), from + expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(lines[from + i].toStdString(), expected[i].toStdString()) << "line " << from + i + 1;
    }
};

TEST_F(ExampleTest, OfferListTextInStandardMode) {
    coinset& set = finland(false);
    // The index order is 1, 2, 5, 10, 20 and 50 cent, then 1 and 2 euro. The -1 leaves the 20 cent
    // without a variant, shown as "---".
    const int copies[] = {1, 0, 1, 0, -1, 0, 1, 1};
    for (int c = 0; c < 8; ++c)
        if (copies[c] >= 0)
            tiny.addVariant(set, c, 1, 1, copies[c]);
    tiny.addCommemorative(set, 1, 1, TinyCatalogue::Kind::Plain, kMotive, 1).setCommemorativeCoinName(QStringLiteral("2 € (2 Euro 2004)"));
    writer.writeOfferList(0, false, false, false, QString(), false);
    // The check starts with the data row at index 7; the lines above it are not compared.
    expectLines(7, {
        QStringLiteral("|      Finland |     Series 1 |   X |     |   X |     | --- |     |   X |   X |"),
        QStringLiteral("+--------------+--------------+-----+-----+-----+-----+-----+-----+-----+-----+"),
        QStringLiteral("|                             |            Additional coins             |     |"),
        QStringLiteral("+--------------+--------------+-----------------------------------------+-----+"),
        QStringLiteral("|      Finland |  2 Euro 2004 |                          Example motive |   X |"),
        QStringLiteral("+--------------+--------------+-----------------------------------------+-----+"),
    });
}

TEST_F(ExampleTest, OfferListTextInProfiModeWithRestrictionAndNumbers) {
    coinset& set = finland(true);
    // In Profi mode a cell shows the copies beyond the first. Counts 2, 2, 4 and 3 become 1, 1, 3
    // and 2, while counts 1 and 0 leave the cell blank. The commemorative's 2 copies become 1.
    const int copies[] = {2, 1, 2, 0, -1, 1, 4, 3};
    for (int c = 0; c < 8; ++c)
        if (copies[c] >= 0)
            tiny.addVariant(set, c, 1, 1, copies[c]);
    tiny.addCommemorative(set, 1, 1, TinyCatalogue::Kind::Plain, kMotive, 2);
    writer.writeOfferList(0, true, true, false, QString(), false);
    // The commemorative row leaves the set column empty and shows the year and mint instead.
    expectLines(7, {
        QStringLiteral("|      Finland |     Series 1 | 2004 |           Vantaa |   1 |     |   1 |     | --- |     |   3 |   2 |"),
        QStringLiteral("+--------------+--------------+------+------------------+-----+-----+-----+-----+-----+-----+-----+-----+"),
        QStringLiteral("|                                                       |            Additional coins             |     |"),
        QStringLiteral("+--------------+--------------+------+------------------+-----------------------------------------+-----+"),
        QStringLiteral("|      Finland |              | 2004 |           Vantaa |                          Example motive |   1 |"),
        QStringLiteral("+--------------+--------------+------+------------------+-----------------------------------------+-----+"),
    });
}

TEST_F(ExampleTest, OfferListBBCodeWithTheDate) {
    // A fixed day and a locale with a known short date form make the title's date predictable.
    setToday(QDate(2018, 3, 21));
    const LocaleGuard russian(QLocale(QLocale::Russian, QLocale::Russia)); // a short date of the form 21.03.2018
    coinset& set = finland(false);
    const int copies[] = {1, 0, 1, 0, -1, 0, 0, 1};
    for (int c = 0; c < 8; ++c)
        if (copies[c] >= 0)
            tiny.addVariant(set, c, 1, 1, copies[c]);
    tiny.addCommemorative(set, 1, 1, TinyCatalogue::Kind::Plain, kMotive, 1);
    // Style 3 is BBCode, and with the fourth argument true the title carries the date.
    writer.writeOfferList(3, false, false, true, QString(), false);
    // Only 1 cent, 5 cent and 2 euro have a copy to offer, so the circulation line lists these
    // three and the commemorative follows on its own line.
    EXPECT_EQ(lines, QStringList({QStringLiteral("[u]Offer (as of 21.03.2018):[/u]"), QString(), QStringLiteral("[b]Finland[/b]"),
                                  QStringLiteral("[list]"), QStringLiteral("1c, 5c, 2€"),
                                  QStringLiteral("2004: 2€ CC \"Example motive\""), QStringLiteral("[/list]")}));
}

TEST_F(ExampleTest, SearchListTextInStandardMode) {
    coinset& set = finland(false);
    // Missing here are 1 cent, 10 cent and 2 euro, which have no copy, plus the commemorative
    // added with 0 copies, which makes four.
    const int copies[] = {0, 1, 1, 0, -1, 1, 1, 0};
    for (int c = 0; c < 8; ++c)
        if (copies[c] >= 0)
            tiny.addVariant(set, c, 1, 1, copies[c]);
    tiny.addCommemorative(set, 1, 1, TinyCatalogue::Kind::Plain, kMotive, 0).setCommemorativeCoinName(QStringLiteral("2 € (2 Euro 2004)"));
    writer.writeSearchList(0, false, QString(), false);
    // The example's title counts 12 coins of a larger collection; this one misses 4.
    EXPECT_EQ(lines.value(1), QStringLiteral("|                          Search (4 Coins)                           |"));
    expectLines(2, {
        QStringLiteral("+--------------+--------------+-----------------------------+---------+"),
        QStringLiteral("|   Country    |     Set      |            Cent             |  Euro   |"),
        QStringLiteral("+--------------+--------------+----+----+----+----+----+----+----+----+"),
        QStringLiteral("|              |              |  1 |  2 |  5 | 10 | 20 | 50 |  1 |  2 |"),
        QStringLiteral("+--------------+--------------+----+----+----+----+----+----+----+----+"),
        QStringLiteral("|      Finland |     Series 1 |  X |    |    |  X | -- |    |    |  X |"),
        QStringLiteral("+--------------+--------------+----+----+----+----+----+----+----+----+"),
        QStringLiteral("|                             |        Additional coins          |    |"),
        QStringLiteral("+--------------+--------------+----------------------------------+----+"),
        QStringLiteral("|      Finland |  2 Euro 2004 |                   Example motive |  X |"),
        QStringLiteral("+--------------+--------------+----------------------------------+----+"),
    });
}

TEST_F(ExampleTest, SearchListPlainTextInProfiMode) {
    tiny.data.setProfessional(true);
    coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Germany")), QStringLiteral("Series 1"),
                                   {QStringLiteral("2004"), QStringLiteral("2005")},
                                   {QStringLiteral("A (Berlin)"), QStringLiteral("D (Munich)")});
    // Only these five variants exist. 2 cent and 50 cent of 2004 at mint A and 1 euro of 2005 at
    // mint D have no copy, which gives the three in the country line. Coins without a variant are
    // not listed.
    tiny.addVariant(set, 1, 1, 1, 0);
    tiny.addVariant(set, 5, 1, 1, 0);
    tiny.addVariant(set, 3, 1, 2, 1);
    tiny.addVariant(set, 3, 2, 1, 2);
    tiny.addVariant(set, 6, 2, 2, 0);
    writer.writeSearchList(4, false, QString(), false);
    // Style 4 writes plain text with one line per year and mint, the mint named by its letter.
    EXPECT_EQ(lines, QStringList({QStringLiteral("Search:"), QString(), QStringLiteral("Germany (3)"),
                                  QStringLiteral("2004 A: 2c, 50c"), QStringLiteral("2005 D: 1€"), QString()}));
}

TEST_F(ExampleTest, StatisticReportCountryListInProfiMode) {
    tiny.data.setProfessional(true);
    tiny.data.setReportsDisplayCountryList(true);
    countryCoinSet& country = tiny.addCountry(QStringLiteral("Finland"));
    const QStringList three{QStringLiteral("2004"), QStringLiteral("2005"), QStringLiteral("2006")};
    int present = 0, doubled = 0;
    for (int k = 0; k < 6; ++k) {
        // Sets 1 to 3 have three years and sets 4 to 6 have two. That makes 48 coins and 8 × (3×3
        // + 3×2) = 120 variants.
        coinset& set = tiny.addCoinset(country, QStringLiteral("Series %1").arg(k + 1), k < 3 ? three : three.mid(0, 2),
                                       {QStringLiteral("Vantaa")});
        for (int c = 0; c < 8; ++c)
            for (int y = 1; y <= set.numberOfYears(); ++y) {
                // 40 coins of the first five sets present, 20 of them in two variants; 28 variants doubled.
                const bool wanted = k < 5 && (y == 1 || (y == 2 && present < 60 && k * 8 + c < 20));
                // Year 1 of sets 1 to 5 gives 40 present variants. Year 2 adds the first 20 by the
                // k × 8 + c count: sets 1 and 2 whole and four coins of set 3, which makes 60. The
                // first 28 of these hold two copies.
                const int copies = wanted ? (doubled++ < 28 ? 2 : 1) : 0;
                present += wanted ? 1 : 0;
                tiny.addVariant(set, c, y, 1, copies);
            }
    }
    writer.writeStatisticReport(0, false, QStringLiteral("Jane Doe"), false);
    // Pieces are 60 + 28 = 88. Coins are 40 of 48, 83.3 % shown as 83, and variants are 60 of 120,
    // 50 %.
    expectLines(0, {
        QStringLiteral("+--------------------------------------------------------------------------------+"),
        QStringLiteral("|                                  Country list                                  |"),
        QStringLiteral("+----------------------+---------------------------------------------------------+"),
        QStringLiteral("|       Contact        |                                                Jane Doe |"),
        QStringLiteral("+----------------------+-------------+---------------------+---------------------+"),
        QStringLiteral("|       Country        |   Pieces    |        Coins        |      Variants       |"),
        QStringLiteral("+----------------------+-------------+---------------------+---------------------+"),
        QStringLiteral("|              Finland |          88 |  40  of  48 ( 83 %) |  60  of 120 ( 50 %) |"),
        QStringLiteral("+----------------------+-------------+---------------------+---------------------+"),
    });
}

// Germany has more than a thousand variants: the columns widen for the widest number instead of cutting it.
TEST_F(ExampleTest, StatisticReportColumnsWidenForNumbersOfFourDigits) {
    tiny.data.setProfessional(true);
    tiny.data.setReportsDisplayCountryList(true);
    QStringList years;
    for (int year = 2002; year < 2032; ++year)
        years << QString::number(year);
    // Thirty years by five mints by eight coins give 1200 variants, 150 per coin.
    coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Germany")), QStringLiteral("Series 1"), years,
                                   {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("G"),
                                    QStringLiteral("J")});
    int variant = 0;
    // Variants are filled coin after coin. The first 1001 cover coins 0 to 5 fully (900) and 101
    // of coin 6, so 7 of 8 coins are present (87.5 %, shown as 88). 1001 of 1200 variants are
    // present (83.4 %, shown as 83).
    for (int c = 0; c < 8; ++c)
        for (int y = 1; y <= set.numberOfYears(); ++y)
            for (int s = 1; s <= set.numberOfStampPlaces(); ++s)
                tiny.addVariant(set, c, y, s, variant++ < 1001 ? 1 : 0);
    writer.writeStatisticReport(0, false, QString(), false);
    expectLines(0, {
        QStringLiteral("+----------------------------------------------------------------------------------+"),
        QStringLiteral("|                                   Country list                                   |"),
        QStringLiteral("+----------------------+-------------+---------------------+-----------------------+"),
        QStringLiteral("|       Country        |   Pieces    |        Coins        |       Variants        |"),
        QStringLiteral("+----------------------+-------------+---------------------+-----------------------+"),
        QStringLiteral("|              Germany |        1001 |   7  of   8 ( 88 %) | 1001  of 1200 ( 83 %) |"),
        QStringLiteral("+----------------------+-------------+---------------------+-----------------------+"),
    });
    // Every line, rules included, keeps the width of the first, so the wider variants column
    // widens the whole frame.
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), lines.first().size()) << line.toStdString();
}

} // namespace
