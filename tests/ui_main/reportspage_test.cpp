/*
 * Tests for the reports page, run against catalogue collections. They cover choosing a report type
 * and style, refreshing with cmdOK, the text and rendered HTML views, fixed button places, options
 * written straight into the settings, refreshes after notifier changes, the clipboard, PDF, print
 * and CSV through test windows, the browser fallback and the two option dialogs. The fixture's
 * open() builds a fresh catalogue and page and points the data path at a temporary folder, so
 * report files are written there. Controls are found by object name. The last tests call the print
 * layout functions directly on an A4 PDF printer.
 */
#include "core/language.h"
#include "model/data.h"
#include "reports/reporttypes.h"
#include "support/guards.h"
#include "support/reportcatalogue.h"
#include "support/widgetguards.h"
#include "ui/main/changenotifier.h"
#include "ui/main/pages/reportprinter.h"
#include "ui/main/pages/reportspage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The number of pages of a PDF file, or -1 when it is not one.
int pdfPages(const QString& path) {
    // A missing or non-PDF file gives -1, which fails every page-count check that follows.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-"))
        return -1;
    // Counts page objects by the "/Type /Page" key followed by a newline, blank, '>' or '/'. The
    // page tree's "/Type /Pages" has an 's' there, so it is never counted.
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page ") + bytes.count("/Type /Page>") +
               bytes.count("/Type /Page/"));
}

struct ReportsPageTest : ::testing::Test {
    void SetUp() override { open(QStringLiteral("profi.dat")); }
    void open(const QString& collection) {
        // The page goes first because it was built on the old catalogue's data.
        page.reset();
        catalogue.reset(); // it puts today back when it goes
        catalogue = std::make_unique<ReportCatalogue>(collection);
        // Report files written by a refresh go under this folder, which is removed with the
        // fixture.
        catalogue->data.setDataPath(folder.path());
        page = std::make_unique<ReportsPage>(catalogue->data, notifier);
        page->setUp();
        page->resize(1000, 600);
    }
    // A missing control is reported as a failure that names it.
    template <typename T> T* control(const char* name) const {
        T* found = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Uses isHidden rather than isVisible, so the answer depends only on whether the control was
    // hidden, even while the page itself was never shown.
    bool shown(const char* name) const { return !control<QWidget>(name)->isHidden(); }
    // Combo indexes are the enum and style values. The type is set first because changing it
    // rebuilds the style list.
    void choose(ReportType type, int style) {
        control<QComboBox>("cboReportType")->setCurrentIndex(int(type));
        control<QComboBox>("cboReportStyle")->setCurrentIndex(style);
    }
    // The report text uses CR LF, so after splitting on LF each trailing CR is cut to compare with
    // fixture lines.
    QStringList shownLines() const {
        QStringList lines = control<QPlainTextEdit>("rtbReport")->toPlainText().split(QLatin1Char('\n'));
        for (QString& line : lines)
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        return lines;
    }

    LanguageGuard languages;
    ProgramFolderGuard programFolder{QString()};
    MessageBoxTestMode boxes;
    QTemporaryDir folder;
    ChangeNotifier notifier;
    // Members are destroyed in reverse order: page, then catalogue, then notifier and folder, so
    // the page goes before everything it was built on.
    std::unique_ptr<ReportCatalogue> catalogue;
    std::unique_ptr<ReportsPage> page;
};

// Every offered type and style, in both collections, must show exactly the lines of its stored
// fixture.
TEST_F(ReportsPageTest, EveryTypeAndStyleShowsWhatTheWriterWrote) {
    static const char* const typeNames[] = {"offer", "search", "searchoffer", "statistic", "complete"};
    static const char* const styleNames[] = {"text.txt", "html.html", "extended.html", "bbcode.txt", "plain.txt"};
    for (const char* collection : {"profi", "standard"}) {
        open(QString::fromLatin1(collection) + QStringLiteral(".dat"));
        for (int t = 0; t <= int(ReportType::CompleteOfferList); ++t)
            for (int style = StyleText; style <= StylePlainText; ++style) {
                if (!styleOffered(ReportType(t), style))
                    continue;
                choose(ReportType(t), style);
                // With the source box unticked, HTML styles show the rendered view.
                control<QCheckBox>("chkHtmlSource")->setChecked(false);
                control<QPushButton>("cmdOK")->click();
                const bool html = isHtmlStyle(style);
                EXPECT_EQ(control<QTextBrowser>("rtbReportHtml")->isVisibleTo(page.get()), html);
                // Ticking the source box for HTML styles puts the source into the text box, so
                // every style is compared through shownLines.
                control<QCheckBox>("chkHtmlSource")->setChecked(html); // the text box shows the HTML source
                // The fixture name is collection, type name and style name joined by underscores.
                const QString name = QStringLiteral("%1_%2_%3").arg(QLatin1String(collection), QLatin1String(typeNames[t]),
                                                                    QLatin1String(styleNames[style]));
                QStringList expected = fixtureLines(QStringLiteral("reports/") + name);
                expected.append(QString()); // the last line's CR LF
                EXPECT_EQ(shownLines(), expected) << name.toStdString();
                EXPECT_EQ(control<QLineEdit>("txtFile")->text().endsWith(html ? QStringLiteral("report.html") : QStringLiteral("report.txt")), true);
                EXPECT_EQ(shown("cmdBrowser"), html);
                // Print is offered only for text and plain text, and the browser only for HTML
                // styles. The two never show together, and BBCode shows neither.
                EXPECT_EQ(shown("cmdPrint"), style == StyleText || style == StylePlainText);
            }
    }
}

TEST_F(ReportsPageTest, HtmlIsRenderedAndItsSourceATickAway) {
    choose(ReportType::OfferList, StyleHtml);
    control<QPushButton>("cmdOK")->click();
    auto* rendered = control<QTextBrowser>("rtbReportHtml");
    EXPECT_TRUE(rendered->isVisibleTo(page.get()));
    // The rendered view's plain text holds the cell contents without their tags.
    EXPECT_FALSE(rendered->toPlainText().contains(QStringLiteral("<TD"))) << "the tags are rendered, not shown";
    EXPECT_TRUE(rendered->toPlainText().contains(QStringLiteral("Österreich")));
    control<QCheckBox>("chkHtmlSource")->click();
    EXPECT_TRUE(control<QPlainTextEdit>("rtbReport")->isVisibleTo(page.get()));
    EXPECT_TRUE(control<QPlainTextEdit>("rtbReport")->toPlainText().contains(QStringLiteral("<TD")));
}

TEST_F(ReportsPageTest, TypesOfferTheirStylesAndOptions) {
    Data& data = catalogue->data;
    auto* styles = control<QComboBox>("cboReportStyle");
    choose(ReportType::OfferList, StyleBBCode);
    EXPECT_FALSE(shown("chkContact") || shown("txtContact") || shown("chkEMail") || shown("chkDisplayNumber"))
        << "BBCode shows no contact, e-mail or number options";
    EXPECT_TRUE(shown("chkOfferRestriction"));

    // The statistic report offers two styles, so the earlier BBCode choice cannot stay.
    control<QComboBox>("cboReportType")->setCurrentIndex(int(ReportType::StatisticReport));
    EXPECT_EQ(styles->count(), 2);
    EXPECT_EQ(data.reportsReportStyle(), StyleText) << "BBCode becomes text for the statistic report";
    EXPECT_EQ(styles->currentIndex(), StyleText);
    EXPECT_TRUE(shown("chkCountryList") && shown("chkCoinsList") && shown("chkCollectionList") && shown("chkYearsList"));
    EXPECT_FALSE(shown("chkOfferRestriction") || shown("chkDisplayNumber"));
    EXPECT_TRUE(shown("chkContact") && shown("txtContact")) << "the Profi collection has its contact ticked";

    control<QComboBox>("cboReportType")->setCurrentIndex(int(ReportType::OfferList));
    EXPECT_EQ(styles->count(), 5);
    EXPECT_EQ(data.reportsReportStyle(), StyleText) << "the offer list keeps the text style";
    EXPECT_FALSE(shown("chkCountryList"));

    control<QComboBox>("cboReportType")->setCurrentIndex(int(ReportType::CompleteOfferList));
    EXPECT_EQ(styles->count(), 1);
    EXPECT_FALSE(shown("chkOfferRestriction"));
    EXPECT_TRUE(shown("chkDisplayNumber"));
    // Choosing the complete offer list writes its flag into the data and clears the plain offer
    // list flag.
    EXPECT_TRUE(data.reportsOfferListComplete() && !data.reportsOfferList());

    // Profi mode is read when the type changes, so it is switched off before the statistic report
    // is chosen again.
    data.setProfessional(false);
    control<QComboBox>("cboReportType")->setCurrentIndex(int(ReportType::StatisticReport));
    EXPECT_FALSE(shown("chkYearsList")) << "the years list is for Profi mode";
}

// Where the page's buttons and the options below the changing ones stand, in the page's coordinates.
QList<QRect> buttonPlaces(QWidget* page) {
    // Each place is the control's top-left corner in page coordinates plus its size, so a move
    // inside a nested layout also shows.
    QList<QRect> places;
    for (const char* name : {"cmdNominalValue", "cmdOK", "cmdToggleView", "cmdCsv", "cmdPreview", "cmdPdf", "cmdPrint",
                             "cmdBrowser", "cmdClipboard", "cboReportStyle", "cmdHTMLOptions", "chkDate", "chkContact"}) {
        const auto* control = page->findChild<QWidget*>(QLatin1String(name));
        places.append(QRect(control->mapTo(page, QPoint(0, 0)), control->size()));
    }
    return places;
}

TEST_F(ReportsPageTest, ButtonsAndOptionsKeepTheirPlacesWhateverTypeAndStyleShow) {
    // Showing the page and processing events lets the layouts give every control its real geometry
    // before the first measurement.
    page->show();
    QApplication::processEvents();
    const QList<QRect> first = buttonPlaces(page.get());
    // Their geometries are relative to their parents, and at most one of the two is shown for any
    // style.
    EXPECT_EQ(control<QPushButton>("cmdPrint")->geometry().topLeft(), control<QPushButton>("cmdBrowser")->geometry().topLeft())
        << "print and browser share a place";
    for (int t = 0; t <= int(ReportType::CompleteOfferList); ++t)
        for (int style = StyleText; style <= StylePlainText; ++style) {
            if (!styleOffered(ReportType(t), style))
                continue;
            choose(ReportType(t), style);
            control<QPushButton>("cmdOK")->click();
            // Each refresh may show or hide controls, so the layout is settled again before
            // measuring.
            QApplication::processEvents();
            EXPECT_EQ(buttonPlaces(page.get()), first) << "type " << t << ", style " << style;
        }
}

TEST_F(ReportsPageTest, OptionsGoIntoTheSettingsAtOnce) {
    Data& data = catalogue->data;
    // Gives an owner's name that an empty contact text can fall back to.
    data.setUserName(QStringLiteral("Jana"));
    choose(ReportType::OfferList, StyleHtml);
    auto* contact = control<QCheckBox>("chkContact");
    contact->click(); // off
    EXPECT_FALSE(data.reportsDisplayContact());
    EXPECT_FALSE(shown("txtContact") || shown("chkEMail"));
    // The contact text is emptied while the contact box is off, so ticking it again meets an empty
    // text.
    control<QLineEdit>("txtContact")->clear();
    contact->click(); // on, with an empty text
    EXPECT_TRUE(data.reportsDisplayContact());
    EXPECT_EQ(data.reportsContactText(), QStringLiteral("Jana")) << "the owner's name fills an empty contact";
    EXPECT_TRUE(shown("txtContact") && shown("chkEMail"));
    control<QComboBox>("cboReportStyle")->setCurrentIndex(StyleText);
    EXPECT_FALSE(shown("chkEMail")) << "a mail link exists only in HTML";
    // Pairs each check box with the Data getter it must flip, read through a pointer to member.
    struct Box { const char* name; bool (Data::*setting)() const; };
    for (const Box& box : {Box{"chkOfferRestriction", &Data::reportsOfferRestriction}, Box{"chkDisplayNumber", &Data::reportsDisplayNumber},
                           Box{"chkDate", &Data::reportsDisplayDate}}) {
        const bool before = (data.*box.setting)();
        control<QCheckBox>(box.name)->click();
        EXPECT_NE((data.*box.setting)(), before) << box.name;
    }
}

TEST_F(ReportsPageTest, ReportAloneLayoutAndItsRefreshWhenShown) {
    Data& data = catalogue->data;
    auto* toggle = control<QPushButton>("cmdToggleView");
    const QString onCaption = toggle->text();
    // The toggle turns on the report-alone layout: the mode is stored in the data and both frames
    // are hidden.
    toggle->click();
    EXPECT_TRUE(data.fullScreenMode());
    EXPECT_FALSE(shown("fraReportElements") || shown("fraReportHeader"));
    EXPECT_NE(toggle->text(), onCaption) << "the caption names what the button does next";
    // No refresh has run yet, so the text is still empty until showPage.
    EXPECT_TRUE(page->text().isEmpty());
    page->showPage();
    EXPECT_FALSE(page->text().isEmpty()) << "in the report-alone layout the tab shows a fresh report";
    toggle->click();
    EXPECT_FALSE(data.fullScreenMode());
    EXPECT_TRUE(shown("fraReportElements") && shown("fraReportHeader"));
    EXPECT_EQ(toggle->text(), onCaption);

    data.setFullScreenMode(true);
    open(QStringLiteral("profi.dat"));
    // The new catalogue's data is the one the page reads, and setUp is run again so it picks up
    // the stored layout.
    catalogue->data.setFullScreenMode(true);
    page->setUp();
    EXPECT_FALSE(shown("fraReportElements")) << "a stored report-alone layout opens as such";
}

TEST_F(ReportsPageTest, ChangedCountsRefreshTheReportWhenTheTabIsShownAgain) {
    choose(ReportType::OfferList, StyleText);
    page->showPage();
    EXPECT_TRUE(page->text().isEmpty()) << "no report before the first refresh";
    control<QPushButton>("cmdOK")->click();
    const QString before = page->text();
    // This change is made on the data directly, without telling the notifier.
    catalogue->data.setReportsDisplayDate(!catalogue->data.reportsDisplayDate());
    page->showPage();
    EXPECT_EQ(page->text(), before) << "nothing the notifier told";
    // The notifier's count change makes the report out of date. No count really changed, so the
    // differing text comes from the date option flipped above.
    Q_EMIT notifier.coinCountChanged(0, 0, 0);
    page->showPage();
    EXPECT_NE(page->text(), before);
}

TEST_F(ReportsPageTest, ClipboardHoldsTheTextAndForHtmlAlsoTheRenderedText) {
    // A text style puts only the report text on the clipboard.
    choose(ReportType::SearchList, StyleText);
    control<QPushButton>("cmdOK")->click();
    control<QPushButton>("cmdClipboard")->click();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), page->text());
    EXPECT_FALSE(mime->hasHtml());

    // An HTML style puts the source in the html part and the rendered text, without tags, in the
    // text part.
    choose(ReportType::SearchList, StyleHtml);
    control<QPushButton>("cmdOK")->click();
    control<QPushButton>("cmdClipboard")->click();
    mime = QApplication::clipboard()->mimeData();
    EXPECT_EQ(mime->html(), page->text());
    EXPECT_TRUE(mime->text().contains(QStringLiteral("Österreich")));
    EXPECT_FALSE(mime->text().contains(QStringLiteral("<TD")));
}

TEST_F(ReportsPageTest, PdfPrintAndCsvGoThroughTheirWindows) {
    // Queued file names and printer answers stand in for the real windows, and each window asked
    // for is recorded by kind.
    PrintingTestMode windows;
    choose(ReportType::SearchAndOfferList, StyleText);
    control<QPushButton>("cmdOK")->click();
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    // An empty file name answers the save window as cancelled.
    printing::queueFileName(QString()); // cancelled
    control<QPushButton>("cmdPdf")->click();
    EXPECT_FALSE(QFile::exists(pdf));
    printing::queueFileName(pdf);
    control<QPushButton>("cmdPdf")->click();
    const int pages = pdfPages(pdf);
    EXPECT_GE(pages, 1);

    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    // With no printer answer queued, the print window counts as cancelled.
    control<QPushButton>("cmdPrint")->click(); // no answer: cancelled
    EXPECT_FALSE(QFile::exists(printed));
    int copiesAsked = 0;
    // The answer sends the job to a PDF file and asks for two copies.
    printing::queuePrinterAnswer([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setCopyCount(2);
        copiesAsked = printer.copyCount();
        return true;
    });
    control<QPushButton>("cmdPrint")->click();
    EXPECT_EQ(copiesAsked, 2);
    // Each copy is printed as its own job to the same file, so the file holds one copy's pages: as
    // many as the earlier PDF.
    EXPECT_EQ(pdfPages(printed), pages) << "each copy is a job of its own, the last one in the file";
    // Cancelled windows are recorded too: two saves and two prints.
    EXPECT_EQ(printing::windowsShown(), (QStringList{QStringLiteral("save"), QStringLiteral("save"), QStringLiteral("print"),
                                                     QStringLiteral("print")}));

    const QString csv = folder.filePath(QStringLiteral("collection.csv"));
    printing::queueFileName(csv);
    control<QPushButton>("cmdCsv")->click();
    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_TRUE(table.readAll().startsWith("country,coin_set,coin,year,mint,copies,mintage,value,value_2,comment\r\n"));
}

// Where no browser starts, the page says so and offers to keep a copy of the report.
TEST_F(ReportsPageTest, BrowserButtonWithoutABrowserOffersToSaveTheReport) {
    PrintingTestMode windows;
    choose(ReportType::SearchList, StyleHtml);
    control<QPushButton>("cmdOK")->click();
    const QString report = control<QLineEdit>("txtFile")->text();
    {
        // A guard that reports success and records the URLs it was asked to open, so no message
        // box appears.
        const DocumentOpenerGuard browser(true);
        control<QPushButton>("cmdBrowser")->click();
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_EQ(QDir::toNativeSeparators(browser.opened[0].toLocalFile()), report);
        EXPECT_TRUE(messageBox::shownBoxes().isEmpty());
    }
    // Now opening fails, so each click shows a box whose choice 0 saves a copy and choice 1
    // cancels.
    const DocumentOpenerGuard noBrowser(false);
    const QString copy = folder.filePath(QStringLiteral("copy.html"));
    messageBox::queueChoice(1); // Cancel
    control<QPushButton>("cmdBrowser")->click();
    messageBox::queueChoice(0); // Save report as…
    printing::queueFileName(copy);
    control<QPushButton>("cmdBrowser")->click();
    ASSERT_EQ(messageBox::shownBoxes().size(), 2);
    EXPECT_TRUE(messageBox::shownBoxes()[0].text.startsWith(translate(QStringLiteral("NO_BROWSER"))));
    // Only the second click, answered with save, asks for a file.
    EXPECT_EQ(printing::windowsShown(), QStringList{QStringLiteral("save")}) << "Cancel asks for no file";
    QFile original(report);
    QFile saved(copy);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved copy must hold the same bytes as the written report file.
    EXPECT_EQ(saved.readAll(), original.readAll());
}

TEST_F(ReportsPageTest, TheTwoWindowsOpenFromThePageAndOptionsReachTheNextReport) {
    // Queued answers run on each dialog instead of its own event loop, and the dialogs run are
    // recorded by name.
    DialogTestMode windows;
    dialogRunner::queueAnswer([](QDialog& window) {
        EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lblNominalValue"))->text().endsWith(QStringLiteral(" Euro")));
        window.accept();
    });
    control<QPushButton>("cmdNominalValue")->click();
    choose(ReportType::OfferList, StyleHtml);
    dialogRunner::queueAnswer([](QDialog& window) {
        window.findChild<QLineEdit*>(QStringLiteral("txtReportColour"))->setText(QStringLiteral("#102030"));
        window.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    control<QPushButton>("cmdHTMLOptions")->click();
    // The nominal value window opens first, then the HTML options.
    EXPECT_EQ(dialogRunner::dialogsRun(), (QStringList{QStringLiteral("frmNominal"), QStringLiteral("frmHTMLOptions")}));
    control<QPushButton>("cmdOK")->click();
    // The colour set in the HTML options reaches the body of the next refresh.
    EXPECT_TRUE(page->text().contains(QStringLiteral("<BODY BGCOLOR=#102030>")));
}

// 300 lines, the eighth of them 400 characters wide.
QString longReport() {
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("line %1 ").arg(i) + QString(i == 7 ? 400 : 20, QLatin1Char('x'));
    return lines.join(QStringLiteral("\r\n"));
}

// A printer to a PDF file on A4 paper, whatever paper the machine would choose.
void printToA4Pdf(QPrinter& printer, const QString& pdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Fixing A4 keeps the page counts from depending on the machine's default paper.
    printer.setPageSize(QPageSize(QPageSize::A4));
}

TEST_F(ReportsPageTest, LongReportsGoOnOverPagesAndEachCopyIsAJob) {
    const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printToA4Pdf(printer, pdf);
    // The returned count covers all copies, so with 2 copies the pages of one copy are half of it.
    const int pages = printTextReport(printer, longReport(), QFont(QStringLiteral("Monospace"), 10), 2);
    EXPECT_EQ(pdfPages(pdf), pages / 2) << "the file holds the last copy";
    EXPECT_GE(pages / 2, 4) << "300 lines in at least 8 points take four A4 pages";
    EXPECT_EQ(pages % 2, 0);
}

TEST_F(ReportsPageTest, AWideLineShrinksTheReportToAReadableSizeAndGoesOnInTheNextLine) {
    QPrinter printer(QPrinter::HighResolution);
    printToA4Pdf(printer, folder.filePath(QStringLiteral("wide.pdf")));
    // The printable width less a 15 mm margin on each side, in device pixels. At 600 dpi, for
    // example, each margin is 15 × 600 / 25.4 ≈ 354 pixels.
    const double available = printer.pageRect(QPrinter::DevicePixel).width() - 2 * 15.0 * printer.resolution() / 25.4;
    struct Case {
        const char* what;
        QString text;
        double pointSize;
        double expectedSize;
    };
    const QString words = QStringList(60, QStringLiteral("abcdefgh")).join(QLatin1Char(' '));
    // An expected size of -1 asks only for a smaller font than the given one. The word case is 60
    // words of 8 letters with 59 blanks, 539 characters.
    const Case cases[] = {
        {"narrow: as it is", QStringLiteral("a\r\nb"), 10, 10},
        {"a little too wide: smaller", QString(90, QLatin1Char('x')), 10, -1},
        {"far too wide: 8 points, wrapped", longReport(), 10, 8},
        {"words: wrapped at blanks", words, 12, 8},
        {"already small: the size stays", QString(1000, QLatin1Char('y')), 6, 6},
    };
    for (const Case& c : cases) {
        const TextReportLayout layout = layoutTextReport(printer, c.text, QFont(QStringLiteral("Monospace"), c.pointSize));
        if (c.expectedSize > 0)
            EXPECT_DOUBLE_EQ(layout.font.pointSizeF(), c.expectedSize) << c.what;
        else
            EXPECT_LT(layout.font.pointSizeF(), c.pointSize) << c.what;
        // Shrinking stops at 8 points. A report already below that keeps its size: min(8, 6) gives
        // 6 for the last case.
        EXPECT_GE(layout.font.pointSizeF(), std::min(8.0, c.pointSize)) << c.what;
        const QFontMetricsF metrics(layout.font, &printer);
        for (const QString& line : layout.lines)
            EXPECT_LE(metrics.horizontalAdvance(line), available) << c.what << ": " << line.toStdString();
        // Wrapping only splits lines, so joining them gives back the text without its CR LF
        // breaks.
        EXPECT_EQ(layout.lines.join(QString()), QString(c.text).remove(QStringLiteral("\r\n"))) << c.what << ": nothing lost";
    }
    const TextReportLayout wrapped = layoutTextReport(printer, words, QFont(QStringLiteral("Monospace"), 12));
    ASSERT_GT(wrapped.lines.size(), 1);
    // Word wrapping cuts after a blank, so every line but the last keeps its trailing blank.
    for (qsizetype i = 0; i + 1 < wrapped.lines.size(); ++i)
        EXPECT_TRUE(wrapped.lines[i].endsWith(QLatin1Char(' '))) << wrapped.lines[i].toStdString();
}

TEST_F(ReportsPageTest, ARefreshThatCannotWriteShowsTheErrorAndKeepsTheReport) {
    choose(ReportType::OfferList, StyleText);
    control<QPushButton>("cmdOK")->click();
    const QString before = control<QPlainTextEdit>("rtbReport")->toPlainText();
    // The data path now lies beneath a plain file, so the report file cannot be created there.
    catalogue->data.setDataPath(folder.filePath(QStringLiteral("out.pdf/none")));
    QFile blocker(folder.filePath(QStringLiteral("out.pdf")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    control<QPushButton>("cmdOK")->click();
    ASSERT_EQ(messageBox::shownBoxes().size(), 1);
    // After the one error box, the text box still holds the report from before.
    EXPECT_EQ(control<QPlainTextEdit>("rtbReport")->toPlainText(), before);
}

} // namespace
