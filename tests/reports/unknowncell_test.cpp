#include "reports/reportwriter.h"
#include "stats/statistic.h"
#include "support/tinycatalogue.h"

#include <gtest/gtest.h>

// Counts made in Standard mode lie in each coin's cell of unknown year and mint. After the switch to Profi mode
// the lists still see them: the search does not ask for such a coin, the offer shows them in a row of their own.
namespace {

const QString kMotive = QStringLiteral("Example motive");

// Finland, Series 1, 2004 at Vantaa and Espoo, every regular coin but the 20 cent coin issued at both, a
// commemorative of 2004 from Vantaa. Counted in Standard mode: 3 of the 50 cent coin, 1 of the 1 euro coin, 2 of
// the commemorative.
struct UnknownCellTest : ::testing::Test {
    UnknownCellTest() {
        for (int c = 0; c < 8; ++c)
            if (c != 4) {
                tiny.addVariant(set, c, 1, 1, 0);
                tiny.addVariant(set, c, 1, 2, 0);
            }
        tiny.addCommemorative(set, 1, 1, TinyCatalogue::Kind::Plain, kMotive);
        tiny.data.setProfessional(false);
        count(5, 3);
        count(6, 1);
        count(8, 2);
        tiny.data.setProfessional(true);
    }
    // As the coin page counts in Standard mode: the coin's copies gathered into its unknown cell, then added.
    void count(int c, int copies) {
        set.coin(c).reset();
        set.coin(c).plusNumbers(0, 0, copies);
    }
    enum List { Search, Offer, Complete };
    QStringList report(List list, int style, bool restriction = false) {
        QStringList lines;
        Statistic statistic(tiny.data);
        ReportWriter writer(tiny.data, statistic, lines);
        if (list == Search)
            writer.writeSearchList(style, false, QString(), false);
        else if (list == Offer)
            writer.writeOfferList(style, restriction, true, false, QString(), false);
        else
            writer.writeCompleteOfferList(style, true, false, QString(), false);
        return lines;
    }

    TinyCatalogue tiny;
    coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Finland")), QStringLiteral("Series 1"),
                                   {QStringLiteral("2004")}, {QStringLiteral("Vantaa"), QStringLiteral("Espoo")});
};

// The HTML lines of the unknown cell's labels and its value cells (a cell of each coin that holds nothing there,
// even of the coin never issued, is blank).
QString htmlUnknownRow(const QStringList& values) {
    QString row = QStringLiteral("<B>&nbsp;????&nbsp;</B>\n</TD>\n<TD ALIGN=RIGHT BGCOLOR=#BCBCDE>\n<B>&nbsp;unknown&nbsp;</B>\n</TD>");
    for (const QString& value : values)
        row += QStringLiteral("\n<TD ALIGN=RIGHT BGCOLOR=#E9E9F3>\n") + value + QStringLiteral("\n</TD>");
    return row;
}

const QString kNone = QStringLiteral("&nbsp;");

// Text pieces each list must hold, in this order (a piece may span lines); the search never names the unknown
// cell nor the commemorative.
struct ListCase {
    const char* what;
    UnknownCellTest::List list;
    int style;
    bool restriction;
    QStringList expected;
};

TEST_F(UnknownCellTest, ProfiListsCountTheCopiesOfUnknownYearAndMint) {
    const QString offeredCells = htmlUnknownRow({kNone, kNone, kNone, kNone, kNone, "3", "1", kNone});
    const ListCase cases[] = {
        {"search, text", UnknownCellTest::Search, 0, false,
         {"|                                     Search (10 variants)                                      |",
          "|      Finland |     Series 1 | 2004 |           Vantaa |  X |  X |  X |  X | -- |    |    |  X |",
          "|      Finland |     Series 1 | 2004 |            Espoo |  X |  X |  X |  X | -- |    |    |  X |",
          "|                                    Created with Coinbrook                                     |"}},
        {"search, BBCode", UnknownCellTest::Search, 3, false,
         {"[b]Finland (10)[/b]\n[list]\n2004 Vantaa: 1c, 2c, 5c, 10c, 2€\n2004 Espoo: 1c, 2c, 5c, 10c, 2€\n[/list]"}},
        {"offer, text", UnknownCellTest::Offer, 0, false,
         {"|      Finland |     Series 1 | ???? |          unknown |     |     |     |     |     |   3 |   1 |     |",
          "|                                                       |            Additional coins             |     |",
          "|      Finland |              | ???? |          unknown |                          Example motive |   2 |"}},
        {"offer, text, restricted", UnknownCellTest::Offer, 0, true,
         {"|      Finland |     Series 1 | ???? |          unknown |     |     |     |     |     |   2 |     |     |",
          "|      Finland |              | ???? |          unknown |                          Example motive |   1 |"}},
        {"offer, HTML", UnknownCellTest::Offer, 1, false,
         {offeredCells, htmlUnknownRow({}) + "\n<TD COLSPAN=7 ALIGN=RIGHT BGCOLOR=#BCBCDE>\n&nbsp;<B>Example motive</B>&nbsp;"
                            "\n</TD>\n<TD ALIGN=RIGHT BGCOLOR=#E9E9F3>\n2\n</TD>"}},
        {"offer, extended HTML", UnknownCellTest::Offer, 2, false,
         {"&nbsp;<A HREF=\"#offerFinland\">Finland&nbsp;</A>", offeredCells,
          htmlUnknownRow({}) + "\n<TD COLSPAN=7 ALIGN=RIGHT BGCOLOR=#BCBCDE>\n<B>&nbsp;Example motive&nbsp;</B>"
                               "\n</TD>\n<TD ALIGN=RIGHT BGCOLOR=#E9E9F3>\n2\n</TD>"}},
        {"offer, BBCode", UnknownCellTest::Offer, 3, false, {"[b]Finland[/b]\n[list]\n???? unknown: 50c, 1€, 2€ CC \"Example motive\"\n[/list]"}},
        {"complete, text", UnknownCellTest::Complete, 0, false,
         {"|      Finland |     Series 1 | ???? |          unknown |   0 |   0 |   0 |   0 | --- |   3 |   1 |   0 |",
          "|      Finland |     Series 1 | 2004 |           Vantaa |   0 |   0 |   0 |   0 | --- |   0 |   0 |   0 |",
          "|      Finland |              | ???? |          unknown |                          Example motive |   2 |",
          "|      Finland |              | 2004 |           Vantaa |                          Example motive |   0 |"}},
        {"offer, BBCode, restricted", UnknownCellTest::Offer, 3, true, {"[list]\n???? unknown: 50c, 2€ CC \"Example motive\"\n[/list]"}},
    };
    for (const ListCase& test : cases) {
        SCOPED_TRACE(test.what);
        const QString text = report(test.list, test.style, test.restriction).join(QLatin1Char('\n'));
        qsizetype at = 0;
        for (const QString& wanted : test.expected) {
            at = text.indexOf(wanted, at);
            EXPECT_GE(at, 0) << "missing or out of order:\n" << wanted.toStdString() << "\nin:\n" << text.toStdString();
            at = std::max<qsizetype>(at, 0);
        }
        if (test.list == UnknownCellTest::Search) {
            EXPECT_FALSE(text.contains(QStringLiteral("????")));
            EXPECT_FALSE(text.contains(kMotive));
        }
    }
}

TEST_F(UnknownCellTest, SwitchingBackToStandardModeKeepsEveryCount) {
    report(Offer, 0);
    report(Search, 3);
    tiny.data.setProfessional(false);
    EXPECT_EQ(set.coin(5).number(), 3);
    EXPECT_EQ(set.coin(6).number(), 1);
    EXPECT_EQ(set.coin(8).number(), 2);
    EXPECT_EQ(report(Offer, 3).mid(2), QStringList({"[b]Finland[/b]", "[list]", "50c, 1€", "2004: 2€ CC \"Example motive\"",
                                                    "[/list]"}));
}

} // namespace
