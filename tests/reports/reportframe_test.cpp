/*
 * Tests the report frame and its parts: refreshing a report into the reports folder, reporting a
 * failed write, the HTML head in each language, the styles each type offers, how choosing a type
 * changes the style, and the empty frame. Further tests cover the text table's fixed line length,
 * the counts in the search title and the rounding of statistic percentages. They also cover the
 * extended HTML index, HTML escaping and the footer's link check. FrameTest loads the Profi
 * fixture collection for each test. It builds a report by choosing the type on the data, reading
 * the parameters back and overriding only the style.
 */
#include "core/language.h"
#include "files/fileerror.h"
#include "reports/htmltable.h"
#include "reports/reportframe.h"
#include "reports/reporttext.h"
#include "reports/reportwriter.h"
#include "reports/statisticreport.h"
#include "reports/texttable.h"
#include "stats/statistic.h"
#include "support/guards.h"
#include "support/reportcatalogue.h"
#include "support/tinycatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct FrameTest : ::testing::Test {
    ReportCatalogue catalogue{QStringLiteral("profi.dat")};
    Data& data = catalogue.data;
    // Built over data, so it must stay declared after catalogue and the data reference.
    Statistic statistic{data};

    QStringList build(ReportType type, int style) {
        // The type is set on the data first because reportParametersOf reads it from there; only
        // the style is then overridden.
        chooseReportType(data, type);
        ReportParameters parameters = reportParametersOf(data);
        parameters.style = style;
        return buildReport(data, statistic, parameters);
    }
};

TEST_F(FrameTest, RefreshWritesTheFileOfTheStyleIntoTheReportsFolderAndReadsItBack) {
    QTemporaryDir folder;
    // A temporary folder as data path keeps the written report out of the fixture folder.
    data.setDataPath(folder.path());
    chooseReportType(data, ReportType::OfferList);
    data.setReportsReportStyle(StyleBBCode);
    const ReportFile text = refreshReport(data, statistic);
    // BBCode writes report.txt in the reports subfolder of the data path.
    EXPECT_EQ(text.path, folder.path() + QStringLiteral("/reports/report.txt"));
    QFile file(text.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("[u]Angebot (Stand 21/03/2026):[/u]\r\n\r\n[b]\xC3\x96sterreich[/b]\r\n")) << bytes.left(60).data();
    EXPECT_EQ(text.text.toUtf8(), bytes) << "every line read back ends in CR LF";

    data.setReportsReportStyle(StyleHtmlExtended);
    const ReportFile html = refreshReport(data, statistic);
    EXPECT_EQ(html.path, folder.path() + QStringLiteral("/reports/report.html"));
    EXPECT_TRUE(html.text.startsWith(QStringLiteral("<HEAD>\r\n")));
    EXPECT_TRUE(html.text.endsWith(QStringLiteral("</BODY>\r\n")));
    // Switching to extended HTML writes report.html and leaves the earlier text file in place.
    EXPECT_TRUE(QFile::exists(text.path)) << "each style overwrites only its own file";
}

TEST_F(FrameTest, RefreshFailureIsAFileErrorNamingTheReport) {
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("reports")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    data.setDataPath(folder.path());
    try {
        // The thrown error must name the report file itself, not the blocking folder; returning
        // without a throw fails the test.
        refreshReport(data, statistic);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), folder.path() + QStringLiteral("/reports/report.txt"));
    }
}

TEST_F(FrameTest, HtmlReportsDeclareUtf8InEveryLanguage) {
    setSecondLanguage(0); // languages 7 and 12 have no texts of their own here: German ones stand in
    // Each language must give the same head with the UTF-8 declaration and close with the body
    // tag.
    for (qint16 l : {0, 1, 7, 12}) {
        setLanguage(l);
        const QStringList lines = build(ReportType::SearchList, StyleHtml);
        ASSERT_GE(lines.size(), 5);
        EXPECT_EQ(lines.mid(0, 4), QStringList({QStringLiteral("<HEAD>"),
                                                QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">"),
                                                QStringLiteral("</HEAD>"), QStringLiteral("<BODY BGCOLOR=#E2E2E2>")}))
            << "language " << l;
        EXPECT_EQ(lines.last(), QStringLiteral("</BODY>"));
        if (l != 1) {
            EXPECT_TRUE(lines.contains(l == 12 ? QStringLiteral("Prägestätte") : QStringLiteral("Pr&auml;gest&auml;tte")))
                << "language " << l << ": umlauts stay only in language 12";
        }
    }
}

TEST_F(FrameTest, StylesThatATypeDoesNotOfferWriteNothing) {
    for (int style : {StyleHtml, StyleHtmlExtended, StyleBBCode, StylePlainText}) {
        const QStringList complete = build(ReportType::CompleteOfferList, style);
        // HTML styles still write a bare frame of five lines for the complete offer list, while
        // BBCode and plain text write nothing.
        EXPECT_EQ(complete.size(), isHtmlStyle(style) ? 5 : 0) << "complete offer list, style " << style;
    }
    for (int style : {StyleHtmlExtended, StyleBBCode, StylePlainText})
        EXPECT_EQ(build(ReportType::StatisticReport, style).size(), isHtmlStyle(style) ? 5 : 0) << "statistic, style " << style;
    data.setReportsDisplayCollectionList(false);
    data.setReportsDisplayCountryList(false);
    data.setReportsDisplayCoinsList(false);
    data.setReportsDisplayYearsList(false);
    // With all four statistic tables switched off, even the text style writes nothing.
    EXPECT_TRUE(build(ReportType::StatisticReport, StyleText).isEmpty()) << "no table chosen";
}

TEST_F(FrameTest, ChoosingATypeAdjustsTheStyle) {
    data.setReportsReportStyle(StyleBBCode);
    chooseReportType(data, ReportType::StatisticReport);
    // BBCode is not offered for the statistic report, so choosing that type turns it into text;
    // below, extended HTML turns into plain HTML.
    EXPECT_EQ(data.reportsReportStyle(), StyleText);
    EXPECT_EQ(reportTypeOfFlags(data), ReportType::StatisticReport);
    data.setReportsReportStyle(StyleHtmlExtended);
    chooseReportType(data, ReportType::StatisticReport);
    EXPECT_EQ(data.reportsReportStyle(), StyleHtml);
    chooseReportType(data, ReportType::OfferList);
    EXPECT_EQ(data.reportsReportStyle(), StyleHtml) << "the offer list keeps the style";
    chooseReportType(data, ReportType::SearchAndOfferList);
    // The combined list is kept as two flags, and reportTypeOfFlags reads them back as the
    // combined type.
    EXPECT_TRUE(data.reportsSearchList() && data.reportsOfferList() && !data.reportsStatisticReport());
    EXPECT_EQ(reportTypeOfFlags(data), ReportType::SearchAndOfferList);
    chooseReportType(data, ReportType::CompleteOfferList);
    // Choosing the complete offer list turns the HTML style left over from before into text.
    EXPECT_EQ(data.reportsReportStyle(), StyleText);
    EXPECT_EQ(reportTypeOfFlags(data), ReportType::CompleteOfferList);
    data.setReportsDisplayContact(false);
    EXPECT_TRUE(reportParametersOf(data).contact.isEmpty()) << "the contact text counts only with its box ticked";
}

TEST_F(FrameTest, AdditionalCoinsSwitchedOffLeaveNoTraceInAnyStyle) {
    data.setDisplayNoAdditionalcoins(true);
    for (ReportType type : {ReportType::OfferList, ReportType::SearchList, ReportType::CompleteOfferList})
        for (int style = StyleText; style <= StylePlainText; ++style) {
            const QString report = build(type, style).join(QLatin1Char('\n'));
            for (const char* trace : {"Zus", "GM \"", "Palast", "Wappen", "Ausgabe"})
                EXPECT_FALSE(report.contains(QString::fromUtf8(trace))) << int(type) << "/" << style << ": " << trace;
        }
}

TEST_F(FrameTest, WithoutAVisibleCountryTheFrameIsWrittenAlone) {
    // A display index of -1 hides a country; with the countries at index 0 and 1 hidden, no
    // country row is written.
    data.countryCoinSetDirect(0).setDisplayIndex(-1);
    data.countryCoinSetDirect(1).setDisplayIndex(-1);
    const QStringList text = build(ReportType::OfferList, StyleText);
    ASSERT_EQ(text.size(), 13) << "title, contact, date, headings, nominals, footer and their rules";
    // The nominal heading row and the footer are still written around the missing data.
    EXPECT_TRUE(text[9].endsWith(QStringLiteral(" |   1 |   2 |   5 |  10 |  20 |  50 |   1 |   2 |")));
    EXPECT_EQ(text[11].trimmed(), QStringLiteral("|                                        Erstellt mit Coinbrook                                         |"));
    const QStringList html = build(ReportType::OfferList, StyleHtml);
    EXPECT_TRUE(html.contains(QStringLiteral("</TABLE>")));
    EXPECT_FALSE(html.join(QString()).contains(QStringLiteral("<TR>"))) << "no data row";
    // The plain search list then holds only its title, counting zero variants, and a blank line.
    EXPECT_EQ(build(ReportType::SearchList, StylePlainText), QStringList({QStringLiteral("Suche (0 Varianten, Stand 21/03/2026):"), QString()}));
}

TEST(TextTableTest, LinesKeepTheirLengthWithALongTitleAndLongNames) {
    TinyCatalogue tiny;
    QStringList lines;
    // The run carries a contact text longer than any column of the table.
    const ReportRun run{tiny.data, lines, StyleText, true, QStringLiteral("A contact text far longer than any column of the table ever is"), false};
    for (bool profi : {false, true})
        for (int cellWidth : {3, 2}) {
            tiny.data.setProfessional(profi);
            lines.clear();
            TextCoinTable table(run, cellWidth);
            table.writeHead(QString(120, QLatin1Char('T')) + QStringLiteral("end"));
            table.writeCoinRow(QStringLiteral("A country name longer than twelve"), QStringLiteral("A coin set name"),
                               QStringLiteral("2004"), QStringLiteral("A mint with a very long name"), {});
            table.writeAdditionalHeading();
            table.writeAdditionalRow(QStringLiteral("Country"), QStringLiteral("2004/2"), QStringLiteral("2004"),
                                     QStringLiteral("Mint"), QString(60, QLatin1Char('m')), QStringLiteral("X"));
            table.writeFooter();
            // Cell width 3 gives 79 characters and width 2 gives 71, since each of the eight
            // nominal cells is one character narrower. Profi adds 26 for the year and mint
            // columns.
            const int width = (cellWidth == 3 ? 79 : 71) + (profi ? 26 : 0);
            for (const QString& line : lines)
                EXPECT_EQ(line.size(), width) << line.toStdString();
            // A title wider than the line keeps only its rightmost characters.
            EXPECT_TRUE(lines[1].endsWith(QStringLiteral("TTTend |"))) << "the rightmost characters of the title";
            // A country name wider than its column of 12 characters keeps its last 12, here " than
            // twelve".
            EXPECT_TRUE(lines[11].startsWith(QStringLiteral("|  than twelve |"))) << lines[11].toStdString();
        }
}

TEST(SearchTitleTest, CountsCoinsInTheSingularAndVariantsWithThousandsSeparators) {
    TinyCatalogue tiny;
    coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Finland")), QStringLiteral("Series 1"),
                                   {QStringLiteral("2004")}, {QStringLiteral("Vantaa")});
    // Only the 10 cent coin lacks a copy, so the HTML title uses the singular "1 Coin".
    for (int c = 0; c < 8; ++c)
        tiny.addVariant(set, c, 1, 1, c == 3 ? 0 : 1);
    QStringList lines;
    Statistic statistic(tiny.data);
    ReportWriter writer(tiny.data, statistic, lines);
    writer.writeSearchList(StyleHtml, false, QString(), false);
    EXPECT_TRUE(lines.contains(QStringLiteral("My search list (1 Coin)")));

    QStringList years;
    for (int y = 0; y < 160; ++y)
        years << QString::number(1850 + y);
    coinset& many = tiny.addCoinset(tiny.data.countryCoinSetDirect(0), QStringLiteral("Series 2"), years, {QStringLiteral("Vantaa")});
    // 160 years of 8 coins give 1,280 variants, and 5 are present, leaving 1,275. The missing 10
    // cent variant of the first set makes 1,276.
    for (int c = 0; c < 8; ++c)
        for (int y = 1; y <= 160; ++y)
            tiny.addVariant(many, c, y, 1, y <= 5 && c < 1 ? 1 : 0); // 1,280 variants, 5 of them present
    tiny.data.setProfessional(true);
    lines.clear();
    writer.writeSearchList(StylePlainText, true, QString(), false);
    EXPECT_EQ(lines.value(0), QStringLiteral("Search (1,276 variants, as of 21/03/2026):"));
}

TEST(StatisticPercentTest, RoundingOfTheCountCells) {
    using R = StatisticReport::Rounding;
    using E = StatisticReport::WhenEmpty;
    struct Case { qint32 present, total; R rounding; E empty; const char* text; };
    // 7/8 is 87.5, and both modes give 88, which is even. 1/8 is 12.5: half-even gives 12 and
    // half-away 13. 3/8 and 5/8 are 37.5 and 62.5 and round to the even 38 and 62. 2/3 is 66.7 and
    // gives 67. 0 of 0 has no ratio, so WhenEmpty picks 0, 100 or a dash.
    const Case cases[] = {
        {7, 8, R::HalfEven, E::Zero, "88"},          {7, 8, R::HalfAwayFromZero, E::Zero, "88"},
        {1, 8, R::HalfEven, E::Zero, "12"},          {1, 8, R::HalfAwayFromZero, E::Zero, "13"},
        {3, 8, R::HalfEven, E::Zero, "38"},          {5, 8, R::HalfEven, E::Zero, "62"},
        {2, 3, R::HalfEven, E::Zero, "67"},          {8, 8, R::HalfEven, E::Zero, "100"},
        {0, 0, R::HalfEven, E::Zero, "0"},           {0, 0, R::HalfAwayFromZero, E::Hundred, "100"},
        {0, 0, R::HalfAwayFromZero, E::Dash, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentText({c.present, c.total, c.rounding, c.empty}), QString::fromLatin1(c.text))
            << c.present << "/" << c.total;
}

TEST(StatisticReportTest, AnEmptyAdditionalCoinsRowShowsDashes) {
    TinyCatalogue tiny;
    coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Finland")), QStringLiteral("Series 1"),
                                   {QStringLiteral("2004")}, {QStringLiteral("Vantaa")});
    tiny.addVariant(set, 0, 1, 1, 1);
    tiny.data.setProfessional(true);
    tiny.data.setReportsDisplayCoinsList(true);
    for (int c = 1; c < 8; ++c) // every nominal but the 1 cent hidden
        tiny.data.setHide1Cent(false);
    tiny.data.setHide2Cent(true);
    tiny.data.setHide5Cent(true);
    tiny.data.setHide10Cent(true);
    tiny.data.setHide20Cent(true);
    tiny.data.setHide50Cent(true);
    tiny.data.setHide1Euro(true);
    tiny.data.setHide2Euro(true);
    QStringList lines;
    Statistic statistic(tiny.data);
    ReportWriter(tiny.data, statistic, lines).writeStatisticReport(StyleText, false, QString(), false);
    EXPECT_EQ(lines.value(5), QStringLiteral("|                     1 Cent |           1 |   1  of   1 (100 %) |   1  of   1 (100 %) |"));
    // The additional coins row has no coins at all, so its percent cells show a dash instead of a
    // number.
    EXPECT_EQ(lines.value(7), QStringLiteral("|           Additional coins |           0 |   0  of   0 (  - %) |   0  of   0 (  - %) |"));
    lines.clear();
    ReportWriter(tiny.data, statistic, lines).writeStatisticReport(StyleHtml, false, QString(), false);
    // In HTML every space of the cell becomes a non-breaking space entity.
    EXPECT_TRUE(lines.contains(QStringLiteral("&nbsp;&nbsp;0&nbsp;of&nbsp;&nbsp;&nbsp;0&nbsp;(&nbsp;&nbsp;-&nbsp;%)")));
}

} // namespace

namespace {

// The index of the extended HTML style: rows of six countries, spans by the number of countries, filler cells.
TEST(ExtendedIndexTest, RowsOfSixWithTheirSpansAndFillers) {
    struct Case { int countries; int labelSpan; int valueSpan; int rows; const char* filler; };
    // In these cases one to six countries fit one row, spanning 1+1, 1+2 or 2+4 columns. From
    // seven on, rows of six use spans 4 and 2, and one cell fills the empty places of the last
    // row. For example, 7 = 6 + 1 leaves five places and 26 = 4 × 6 + 2 leaves four.
    const Case cases[] = {{1, 1, 1, 1, "<TD>&nbsp;</TD>"}, {3, 1, 2, 1, nullptr}, {6, 2, 4, 1, nullptr},
                          {7, 4, 2, 2, "<TD COLSPAN=5>&nbsp;</TD>"}, {12, 4, 2, 2, nullptr}, {26, 4, 2, 5, "<TD COLSPAN=4>&nbsp;</TD>"}};
    for (const Case& c : cases) {
        TinyCatalogue tiny;
        for (int i = 1; i <= c.countries; ++i) {
            coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Land %1").arg(i)), QStringLiteral("Series"),
                                           {QStringLiteral("2004")}, {QStringLiteral("Vantaa")});
            tiny.addVariant(set, 0, 1, 1, i < c.countries || i == 1 ? 1 : 0); // the last country offers nothing
        }
        QStringList lines;
        Statistic statistic(tiny.data);
        ReportWriter(tiny.data, statistic, lines).writeOfferList(StyleHtmlExtended, false, false, true, QString(), false);
        // The index is everything up to and including the first closing table tag.
        const QStringList index = lines.mid(0, lines.indexOf(QStringLiteral("</TABLE>")) + 1);
        const QString what = QStringLiteral("%1 countries").arg(c.countries);
        EXPECT_EQ(index.value(2), QStringLiteral("<TD COLSPAN=%1 ALIGN=CENTER>").arg(c.labelSpan + c.valueSpan)) << qPrintable(what);
        EXPECT_TRUE(index.contains(QStringLiteral("<TD COLSPAN=%1 ALIGN=CENTER>").arg(c.labelSpan))) << qPrintable(what);
        EXPECT_TRUE(index.contains(QStringLiteral("<TD COLSPAN=%1 ALIGN=RIGHT>").arg(c.valueSpan))) << qPrintable(what);
        EXPECT_EQ(index.count(QStringLiteral("<TR BGCOLOR=#BCBCDE>")), c.rows) << qPrintable(what);
        // Besides the country rows, the title, the date and the footer each close a row.
        EXPECT_EQ(index.count(QStringLiteral("</TR>")), c.rows + 3) << qPrintable(what) << ": title, date, footer, rows";
        EXPECT_EQ(index.count(QStringLiteral("<TD ALIGN=CENTER>")), c.countries) << qPrintable(what);
        // The third line from the end is the filler cell when the last row is short, and otherwise
        // the closing cell of the last country.
        EXPECT_EQ(index.value(index.size() - 3), c.filler ? QString::fromLatin1(c.filler) : QStringLiteral("</TD>")) << qPrintable(what);
        // The first country offers a coin, so it keeps its anchor link.
        EXPECT_TRUE(index.contains(QStringLiteral("&nbsp;<A HREF=\"#offerLand 1\">Land 1&nbsp;</A>"))) << qPrintable(what);
        if (c.countries > 1) {
            // The last country offers nothing, so it is listed without a link and gets no table of
            // its own.
            EXPECT_TRUE(index.contains(QStringLiteral("&nbsp;Land %1&nbsp;").arg(c.countries))) << qPrintable(what);
            EXPECT_EQ(lines.count(QStringLiteral("<P>")), c.countries - 1) << qPrintable(what) << ": a table per country that offers";
        }
    }
}

} // namespace

// Texts from the catalogue and the user reach HTML as text, never as markup; the mail link carries the contact
// escaped for an attribute. Umlauts keep their entities.
TEST(HtmlEscapingTest, CatalogueAndUserTextsAreEscapedInEveryHtmlStyle) {
    struct Case { const char* text; const char* escaped; };
    // An ampersand becomes &amp; even when it already starts an entity, so no text turns into
    // markup. Umlauts and ß become named entities.
    const Case cases[] = {
        {"Fish & Chips", "Fish &amp; Chips"},
        {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {"say \"cheese\"", "say &quot;cheese&quot;"},
        {"Münze & Straße", "M&uuml;nze &amp; Stra&szlig;e"},
        {"&auml;", "&amp;auml;"},
    };
    LanguageGuard languages;
    for (const Case& c : cases)
        EXPECT_EQ(escapeHtml(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped)) << c.text;

    TinyCatalogue tiny;
    countryCoinSet& country = tiny.addCountry(QStringLiteral("Bosnia & <Herz>"));
    coinset& set = tiny.addCoinset(country, QStringLiteral("Series \"A\""), {QStringLiteral("2004")}, {QStringLiteral("Mint <M>")});
    for (int c = 0; c < 8; ++c)
        tiny.addVariant(set, c, 1, 1, 2);
    // Markup characters go into the country, set, mint, commemorative and contact, so each place
    // that writes catalogue or user text is covered.
    tiny.addCommemorative(set, 1, 1, TinyCatalogue::Kind::Plain, QStringLiteral("Fish & \"Chips\" <i>"), 2);
    tiny.data.setReportsOfferList(true);
    tiny.data.setReportsSearchList(false);
    tiny.data.setReportsDisplayContact(true);
    tiny.data.setReportsContactText(QStringLiteral("Jane Doe <jane@example.org>"));
    tiny.data.setReportsContactIsEMail(true);
    Statistic statistic(tiny.data);
    for (bool profi : {false, true})
        for (int style : {StyleHtml, StyleHtmlExtended}) {
            tiny.data.setProfessional(profi);
            ReportParameters parameters = reportParametersOf(tiny.data);
            parameters.style = style;
            const QString report = buildReport(tiny.data, statistic, parameters).join(QLatin1Char('\n'));
            const std::string where = (profi ? "Profi " : "Standard ") + std::to_string(style);
            // None of these raw fragments may remain in either mode or either HTML style.
            for (const char* raw : {"& <Herz>", "\"A\"", "<M>", "<i>", "<jane@"})
                EXPECT_FALSE(report.contains(QString::fromUtf8(raw))) << where << ": " << raw;
            // The contact appears escaped both in the mailto attribute and as the link text.
            EXPECT_TRUE(report.contains(QStringLiteral("<A HREF=\"mailto:Jane Doe &lt;jane@example.org&gt;\">"
                                                       "Jane Doe &lt;jane@example.org&gt;</A>"))) << where;
            EXPECT_TRUE(report.contains(QStringLiteral("Bosnia &amp; &lt;Herz&gt;"))) << where;
            EXPECT_TRUE(report.contains(QStringLiteral("Fish &amp; &quot;Chips&quot; &lt;i&gt;"))) << where;
        }
}

// The footer links to the home page only once the project has one: the reserved example domains get no link.
TEST(ReportFooter, LinksOnlyToAPublishedHomePage) {
    struct Case {
        const char* address;
        bool published;
    };
    const Case cases[] = {{"https://coinbrook.net", true},          {"https://www.coinbrook.eu/help", true},
                          {"https://example.org/coinbrook", false}, {"https://www.example.com", false},
                          {"http://coinbrook.example", false},      {"", false},
                          {"not an address", false},                {"https://myexample.org", true}};
    // A domain that merely contains the word example, as in the last case, still counts as
    // published.
    for (const Case& c : cases)
        EXPECT_EQ(isPublishedAddress(QString::fromLatin1(c.address)), c.published) << c.address;
}
