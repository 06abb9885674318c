/*
 * Tests that split a long HTML report into pieces and fill a text browser with them. The
 * htmlPieces tests check that cuts fall only before table rows, that each later piece reopens the
 * table and each earlier one closes it, and that rejoining gives back every line. The HtmlFiller
 * tests check three things: the first piece shows at once, the rest arrive from the event loop
 * with the progress label shown until the filled signal, and a new report drops one still filling.
 */
#include "support/guards.h"
#include "ui/main/pages/reporthtmlfiller.h"
#include "ui/main/pages/reporthtmlpieces.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Compared with the first line of every later piece, after trimming, so the reopened table must
// match the writers' own opening line exactly.
const QString kTableStart = QStringLiteral("<TABLE BORDER=1 ALIGN=CENTER>");

// A report as the writers shape it: head, a title, one table of `rows` rows (each row five lines), the end.
QString report(int rows, const QString& last = QStringLiteral("last row")) {
    QStringList lines{QStringLiteral("<HEAD>"), QStringLiteral("<TITLE>t</TITLE>"), QStringLiteral("</HEAD>"),
                      QStringLiteral("<BODY BGCOLOR=#E2E2E2>"), QStringLiteral("<P>Title</P>"), kTableStart};
    // Only the last row carries `last`, so a test can tell whether the end of the report has
    // arrived.
    for (int row = 1; row <= rows; ++row)
        lines << QStringLiteral("<TR BGCOLOR=#D7D7EC>") << QStringLiteral("<TD ALIGN=CENTER>")
              << (row == rows ? last : QStringLiteral("row-%1-end").arg(row)) << QStringLiteral("</TD>")
              << QStringLiteral("</TR>");
    lines << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>");
    return lines.join(QStringLiteral("\r\n"));
}

TEST(ReportHtmlPieces, CutsOnlyBeforeRowsAndReopensTheTable) {
    const QString html = report(100);
    const QStringList pieces = htmlPieces(html, 40, 100);
    ASSERT_EQ(pieces.size(), 6) << "40 lines, then about 100 each, of 508";
    QStringList joined;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QStringList lines = pieces[i].split(QLatin1Char('\n'));
        // Dropping the added opening line of later pieces and the added closing line of earlier
        // ones must leave only the report's own lines.
        if (i > 0) {
            EXPECT_EQ(lines.first().trimmed(), kTableStart) << "piece " << i << " opens the table again";
            EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("<TR"))) << "piece " << i;
            lines.removeFirst();
        }
        if (i + 1 < pieces.size()) {
            EXPECT_EQ(lines.last(), QStringLiteral("</TABLE>")) << "piece " << i << " closes it";
            lines.removeLast();
        }
        joined << lines;
    }
    // Splitting on LF kept each line's CR, so joining with LF rebuilds the CR LF text exactly.
    EXPECT_EQ(joined.join(QLatin1Char('\n')), html) << "every line once, in order";
    EXPECT_TRUE(pieces.first().contains(QStringLiteral("<HEAD>")));
}

TEST(ReportHtmlPieces, AShortReportAndTheHeadStayWhole) {
    // Three rows make 21 lines, fewer than the first piece's 40, so the report comes back as one
    // unchanged piece.
    EXPECT_EQ(htmlPieces(report(3), 40, 100), QStringList{report(3)});
    // These rows stand inside the head, so even piece sizes of 1 find no place to cut.
    const QString headOnly = QStringLiteral("<HEAD>\n<TR>\n<TR>\n<TR>\n</HEAD>");
    EXPECT_EQ(htmlPieces(headOnly, 1, 1).size(), 1) << "no cut before the body";
}

// Members are built in declaration order, so the view and label exist before the filler that
// writes to them, and the spy attaches to the finished filler.
struct HtmlFillerTest : ::testing::Test {
    QTextBrowser view;
    QLabel progress;
    HtmlFiller filler{&view, &progress};
    QSignalSpy filled{&filler, &HtmlFiller::filled};
};

TEST_F(HtmlFillerTest, TheFirstScreenAtOnceAndTheRestFromTheEventLoop) {
    // 3000 rows are 15008 lines.
    filler.show(report(3000));
    EXPECT_TRUE(filler.filling());
    EXPECT_FALSE(progress.isHidden());
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("row-1-end")));
    EXPECT_FALSE(view.toPlainText().contains(QStringLiteral("last row")));
    // The wait runs the event loop, which is what delivers the remaining pieces.
    ASSERT_TRUE(filled.wait(20000));
    EXPECT_FALSE(filler.filling());
    EXPECT_TRUE(progress.isHidden());
    const QString text = view.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("row-2999-end")));
    EXPECT_TRUE(text.contains(QStringLiteral("last row")));
    // Rows 1 to 2999 each end in "-end" and row 3000 holds "last row", so exactly 2999 are
    // expected.
    EXPECT_EQ(text.count(QStringLiteral("-end")), 2999) << "no row twice, none left out";
}

TEST_F(HtmlFillerTest, ANewReportReplacesOneStillFilling) {
    filler.show(report(3000, QStringLiteral("old end")));
    filler.show(report(2, QStringLiteral("new end")));
    EXPECT_FALSE(filler.filling()) << "a short report shows at once";
    EXPECT_EQ(filled.count(), 1);
    QSignalSpy again(&filler, &HtmlFiller::filled);
    // The event loop runs for 300 ms here; any piece left over from the old report would show up
    // as another filled signal.
    EXPECT_FALSE(again.wait(300)) << "the old report's pieces are dropped";
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("new end")));
    EXPECT_FALSE(view.toPlainText().contains(QStringLiteral("old end")));
    EXPECT_FALSE(view.toPlainText().contains(QStringLiteral("row-400-end"))) << "not even its second piece";
    // An empty report clears the view.
    filler.show(QString());
    EXPECT_TRUE(view.toPlainText().isEmpty());
}

} // namespace
