// The coin details panel beside a country page's coins, and the notes it keeps.

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/richtextbox.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/coincounter.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/shell/dialogrunner.h"
#include "ui_main/startupfixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QListWidget>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

namespace {

// The addresses the program gave the system's browser.
class BrowserRecorder : public QObject {
    Q_OBJECT
public:
    // Every http and https address given to QDesktopServices::openUrl reaches open() instead of
    // the system browser, for as long as this object lives.
    BrowserRecorder() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    // Both schemes are unset so that no later openUrl call reaches a recorder that is gone.
    ~BrowserRecorder() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> opened;
public Q_SLOTS:
    // Looked up by its name "open" through setUrlHandler, so it must stay a slot with this
    // signature.
    void open(const QUrl& url) { opened.append(url); }
};

struct DetailsTest : MainWindowFixture {
    // Boxes shown while the fixture started are dropped, so each test checks only its own.
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_NE(main, nullptr);
        copies = control<Grid>("flxCopies");
        messageBox::clearShownBoxes();
    }
    // A linear scan over the visible countries; a hidden or unknown code gives -1, which the
    // callers pass on unchecked.
    int displayIndexOf(const char* code) const {
        for (int d = 0; d < session->data.getNumberOfVisibleCountries(); ++d)
            if (session->data.countryCoinSet(d)->countryCode() == QLatin1String(code))
                return d;
        return -1;
    }
    // The outer country tab is chosen before the inner tab, so the inner strip is that of the
    // chosen country.
    void openCountry(const char* code, int innerTab = 1) {
        tbsOptions->setSelectedTab(main->tabModel().countryTab(displayIndexOf(code)));
        control<TabStrip>("tbsCountryPage")->setSelectedTab(innerTab);
    }
    void selectCoin(int k) { control<CountryCoins>("fraCoins")->selectCoin(k); }
    void openDetailTab(int n) { control<TabStrip>("tbsCoinDetails")->setSelectedTab(n); }
    // A reference into the session's data, so setters called on it change the collection the
    // window shows.
    coin& coinOf(const char* code, int set, int c) const {
        return session->data.countryCoinSet(displayIndexOf(code))->coinset(set).coin(c);
    }
    // Trimmed texts of every column of row r; an empty row compares equal to QStringList(5), five
    // empty strings.
    QStringList row(int r) const {
        QStringList texts;
        for (int column = 0; column < copies->columns(); ++column)
            texts.append(copies->text(r, column).trimmed());
        return texts;
    }
    QString title() const { return control<QLabel>("lblCoinTitelData")->text(); }
    // The file is named by the country's data index, not its display position, so it stays with
    // the country when the display order changes.
    QString notesPath(const char* code) const {
        return dataPath() + QStringLiteral("/country_notes_%1.rtf").arg(session->data.getCcsIndexByDisplayIndex(displayIndexOf(code)));
    }

    Grid* copies = nullptr;
};

// A count as the window writes it.
QString number(qint64 n) { return interfaceLocale().toString(n); }

TEST_F(DetailsTest, SelectingACoinOfEachPageKindFillsThePanelAndLeavingThePageEmptiesIt) {
    session->data.setProfessional(true);
    // The outer tabs are rebuilt after the mode change so the pages of the cases below exist.
    main->buildOuterTabs();
    struct Case {
        const char* country;
        int innerTab;
        int cell;
        QString nameInTitle;
    };
    // BE's second page holds coin 8 of set 0 in its first cell, so its title carries the motive
    // title rather than the coin name.
    const Case cases[] = {
        {"BE", 1, 7, coinOf("BE", 0, 7).name()},
        {"DE", 2, 7, coinOf("DE", 1, 7).name()},
        {"BE", 2, 0, coinOf("BE", 0, 8).motiveTitel(language())},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.nameInTitle.toStdString());
        openCountry(test.country, test.innerTab);
        selectCoin(test.cell);
        EXPECT_TRUE(title().contains(test.nameInTitle)) << title().toStdString();
        EXPECT_EQ(control<QLabel>("lblCoinTitelPicture")->text(), title());
        EXPECT_FALSE(control<QLabel>("picSelectedCoin")->pixmap().isNull());
        EXPECT_FALSE(control<QLabel>("picCurrent")->pixmap().isNull());
        EXPECT_TRUE(control<TabStrip>("tbsCoinDetails")->isVisibleTo(main));
        EXPECT_FALSE(copies->text(1, 0).trimmed().isEmpty()) << "the all row";
        EXPECT_GE(copies->rows(), 3);
    }
    // Any box shown while the cases ran is a failure, reported with its text.
    for (const auto& box : messageBox::shownBoxes())
        ADD_FAILURE() << box.text.toStdString();
    // Tab 1 is not a country page, so leaving for it must empty the title and hide the details
    // tabs.
    tbsOptions->setSelectedTab(1);
    EXPECT_TRUE(title().isEmpty());
    EXPECT_FALSE(control<TabStrip>("tbsCoinDetails")->isVisibleTo(main));
}

// Germany's 2 euro of the first series in 2004 at two mints (one of unknown mintage) and in 2005 at one, and
// copies of unknown year.
TEST_F(DetailsTest, TheCopiesTableSumsYearsMintsAndCopiesOfUnknownYear) {
    coin& twoEuro = coinOf("DE", 0, 7);
    const struct {
        int y, m, mintage, count;
    } variants[] = {{1, 1, 1200000, 1}, {1, 2, -1, 3}, {2, 1, 500000, 4}};
    for (const auto& v : variants) {
        twoEuro.setExists(v.y, v.m, true);
        twoEuro.setCopies(v.y, v.m, v.mintage);
        twoEuro.setNumbers(v.y, v.m, static_cast<qint16>(v.count));
        // Numbers and initial numbers are set equal, so no cell counts as changed until the count
        // below.
        twoEuro.setNumbersInitial(v.y, v.m, static_cast<qint16>(v.count));
    }
    // Index pair (0, 0) holds the copies of unknown year: 2.
    twoEuro.setNumbers(0, 0, 2);
    twoEuro.setNumbersInitial(0, 0, 2);
    session->data.setProfessional(true);
    session->data.setHideValue2Columns(true);
    main->notifier().settingsChanged();
    main->saveNow(QString());
    openCountry("DE");
    selectCoin(7);
    ASSERT_EQ(copies->columns(), 5);
    const QString unknown = translate(QStringLiteral("UNKNOWN"));
    // The mintage is 1,200,000 + 500,000 = 1,700,000, the unknown one being left out of the sum.
    EXPECT_EQ(row(1).mid(2, 2), (QStringList{number(1700000), number(10)})) << "all: 2 + 1 + 3 + 4 copies";
    EXPECT_TRUE(copies->cellBold(1, 3));
    // Rows: 0 header, 1 all, 2 blank, 3 and 4 the two 2004 mints, 5 the 2004 sum, 6 blank, 7 the
    // single 2005 mint.
    EXPECT_EQ(row(2), QStringList(5));
    EXPECT_EQ(row(3).mid(0, 4), (QStringList{QStringLiteral("2004"), QStringLiteral("Berlin 2004 (A)"), number(1200000), QStringLiteral("1")}));
    EXPECT_EQ(row(4).mid(2, 2), (QStringList{unknown, QStringLiteral("3")}));
    // The 2004 sum: mintage 1,200,000 (the unknown mint adds nothing), count 1 + 3 = 4.
    EXPECT_EQ(row(5).mid(0, 4), (QStringList{QStringLiteral("2004"), QString(), number(1200000), number(4)}));
    EXPECT_TRUE(copies->cellBold(5, 0));
    EXPECT_EQ(row(6), QStringList(5));
    EXPECT_EQ(row(7).mid(0, 4), (QStringList{QStringLiteral("2005"), QStringLiteral("Berlin (A)"), number(500000), QStringLiteral("4")}));
    EXPECT_EQ(copies->rows(), 8) << "a year with one mint has no sum row";
    // The fifth column appears only with Professional mode on.
    EXPECT_EQ(copies->text(0, 4), translate(QStringLiteral("VALUE")));

    session->data.setProfessional(false);
    main->notifier().settingsChanged();
    selectCoin(7);
    // Leaving Professional mode takes one column away and the per-year rows with it.
    ASSERT_EQ(copies->columns(), 4);
    EXPECT_EQ(copies->rows(), 3) << "Standard mode: the header and the all row";
    EXPECT_EQ(row(1).mid(2, 2), (QStringList{number(1700000), number(twoEuro.number())}));
    EXPECT_NE(copies->cellBackground(1, 3), session->changeColour) << "unchanged since the start";
    // The count now differs from its initial value, so the all row's count cell takes the
    // session's change colour.
    main->counter().plusStandard(displayIndexOf("DE"), 0, 7, 1);
    EXPECT_EQ(row(1)[3], number(twoEuro.number())) << "a count changed anywhere shows at once";
    EXPECT_EQ(copies->cellBackground(1, 3), session->changeColour);
}

// A sum of mintages none of which is known is unknown, not 0; one known mintage makes it known.
TEST_F(DetailsTest, ACoinWhoseMintagesAreAllUnknownHasAnUnknownTotal) {
    coin& twoEuro = coinOf("DE", 0, 7);
    // Both 2004 mints exist with unknown mintage, so no known mintage enters any sum.
    for (int m : {1, 2}) {
        twoEuro.setExists(1, m, true);
        twoEuro.setCopies(1, m, -1);
    }
    const QString unknown = translate(QStringLiteral("UNKNOWN"));
    session->data.setProfessional(true);
    main->notifier().settingsChanged();
    openCountry("DE");
    selectCoin(7);
    EXPECT_EQ(row(1)[2], unknown) << "the all row";
    EXPECT_EQ(row(5).mid(0, 3), (QStringList{QStringLiteral("2004"), QString(), unknown})) << "the year's sum row";
    session->data.setProfessional(false);
    main->notifier().settingsChanged();
    selectCoin(7);
    EXPECT_EQ(row(1)[2], unknown) << "Standard mode";
    // One mint with a mintage of 0 is known, so the total becomes known: 0.
    twoEuro.setCopies(1, 2, 0);
    selectCoin(7);
    EXPECT_EQ(row(1)[2], number(0)) << "a mintage of none is known";
}

// The motive text of a coin has its scroll bar as soon as it is longer than its box.
TEST_F(DetailsTest, TheTitleLabelsTakeTheHeadingFont) {
    // changeFont sets the heading family on all three title labels, and a second change replaces
    // it again.
    main->changeFont(kSansSerifHeadingFont);
    for (const char* name : {"lblCoinTitelData", "lblCoinTitelPicture", "lblCoinTitleFrontPicture"})
        EXPECT_EQ(control<QLabel>(name)->font().family(), kSansSerifHeadingFont) << name;
    main->changeFont(kDefaultHeadingFont);
    EXPECT_EQ(control<QLabel>("lblCoinTitelData")->font().family(), kDefaultHeadingFont);
}

TEST_F(DetailsTest, ALongMotiveScrolls) {
    openCountry("DE");
    selectCoin(7);
    openDetailTab(2);
    auto* motive = control<QTextEdit>("lblInformation");
    // Four hundred repetitions are far longer than the box; processEvents lets the layout run
    // before the scroll bar is checked.
    motive->setPlainText(QStringLiteral("A long motive text. ").repeated(400));
    QCoreApplication::processEvents();
    EXPECT_TRUE(motive->verticalScrollBar()->isVisibleTo(main));
}

TEST_F(DetailsTest, ThePicturePagesOpenInTheBrowser) {
    // Lives for this test only, so both clicks below are recorded and no browser opens.
    BrowserRecorder browser;
    openCountry("BE");
    selectCoin(7);
    control<QPushButton>("cmdLargePicture")->click();
    control<QPushButton>("cmdShowLargeFrontPicture")->click();
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0].path(), QStringLiteral("/euros/php/picture/picture.php"));
    // Only the prefix is checked, since the lang value depends on the language chosen.
    EXPECT_TRUE(browser.opened[0].query().startsWith(QStringLiteral("id=BE-0-7&lang="))) << browser.opened[0].toString().toStdString();
    EXPECT_TRUE(browser.opened[1].query().startsWith(QStringLiteral("id=COM-2-7&lang=")));
    // The second front picture button stays hidden for this coin.
    EXPECT_FALSE(control<QPushButton>("cmdShowLargeFrontPicture2")->isVisibleTo(main));
}

// keyClicks types with the bold format just set, and insertPlainText uses the normal one; "Wanted"
// takes positions 0 to 5, so the plain text starts at 6.
void typeBoldThenPlain(RichTextBox* box, const QString& bold, const QString& plain) {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    box->setCurrentCharFormat(format);
    QTest::keyClicks(box, bold);
    format.setFontWeight(QFont::Normal);
    box->setCurrentCharFormat(format);
    box->insertPlainText(plain);
}

// charFormat gives the format of the character before position: in "Swap on Sunday", position 2
// reads 'w' (bold) and position 8 reads the space before "Sunday" (plain).
bool boldAt(RichTextBox* box, int position) {
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    return cursor.charFormat().fontWeight() == QFont::Bold;
}

TEST_F(DetailsTest, NotesTypedAndSavedComeBackAfterARestartWithTheirBold) {
    openCountry("BE");
    selectCoin(7);
    openDetailTab(5);
    auto* notes = control<RichTextBox>("rtbCountryNotes");
    typeBoldThenPlain(notes, QStringLiteral("Wanted"), QStringLiteral(": 2004 Brüssel"));
    openCountry("DE");
    selectCoin(0);
    openDetailTab(5);
    EXPECT_TRUE(QFile::exists(notesPath("BE"))) << "moving to another country's notes saves the ones loaded";
    EXPECT_TRUE(notes->toPlainText().isEmpty());
    control<QPushButton>("cmdGeneralNotes")->click();
    typeBoldThenPlain(control<RichTextBox>("rtbGeneralNotes"), QStringLiteral("Swap"), QStringLiteral(" on Sunday"));
    // Save then Cancel closes the window; the queued Yes answers the box that Cancel shows.
    control<QPushButton>("cmdSave")->click();
    messageBox::queueAnswer(messageBox::Answer::Yes);
    control<QPushButton>("cmdCancel")->click();

    // A second start makes a new window, so main and tbsOptions are fetched again before use.
    ASSERT_TRUE(start());
    main = startUp->mainWindow();
    tbsOptions = control<TabStrip>("tbsOptions");
    messageBox::clearShownBoxes();
    auto* general = control<RichTextBox>("rtbGeneralNotes");
    EXPECT_EQ(general->toPlainText(), QStringLiteral("Swap on Sunday"));
    EXPECT_TRUE(boldAt(general, 2));
    EXPECT_FALSE(boldAt(general, 8));
    openCountry("BE");
    selectCoin(7);
    EXPECT_EQ(control<TabStrip>("tbsCoinDetails")->selectedTab(), 5) << "the detail tab is kept with the collection";
    notes = control<RichTextBox>("rtbCountryNotes");
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Wanted: 2004 Brüssel"));
    EXPECT_TRUE(boldAt(notes, 2));
    // In "Wanted: 2004 Brüssel", position 10 reads the '0' of 2004, which was typed plain.
    EXPECT_FALSE(boldAt(notes, 10));
    EXPECT_TRUE(messageBox::shownBoxes().isEmpty());
}

TEST_F(DetailsTest, ABrokenNotesFileIsToldOnceAndLeftAsItWas) {
    // RTF that ends before its closing brace, so it cannot be read in full.
    const QByteArray cut = "{\\rtf1\\ansi {\\b Wanted} 2004 and then the file ends";
    QFile file(notesPath("BE"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cut);
    file.close();
    openCountry("BE");
    selectCoin(7);
    openDetailTab(5);
    ASSERT_EQ(messageBox::shownBoxes().size(), 1);
    EXPECT_TRUE(messageBox::shownBoxes()[0].text.contains(notesPath("BE")));
    auto* notes = control<RichTextBox>("rtbCountryNotes");
    // The box stays read-only so neither typed text nor Save can overwrite the broken file.
    EXPECT_TRUE(notes->isReadOnly());
    notes->setPlainText(QStringLiteral("typed anyway"));
    control<QPushButton>("cmdSave")->click();
    openCountry("DE");
    selectCoin(0);
    openDetailTab(5);
    // The same box becomes editable again for DE, whose notes are readable.
    EXPECT_FALSE(notes->isReadOnly()) << "another country's notes are editable";
    openCountry("BE");
    selectCoin(7);
    openDetailTab(5);
    main->saveNow(QString());
    // Coming back to BE and saving shows no second box.
    EXPECT_EQ(messageBox::shownBoxes().size(), 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file keeps every byte of the cut RTF.
    EXPECT_EQ(file.readAll(), cut);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT_TRUE here returns only from this helper; the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Notes files are written only after an edit: looking at them, switching countries and saving leave every
// byte as it was, so a formatted file the box shows simplified keeps what the box cannot show.
TEST_F(DetailsTest, NotesFilesAreWrittenOnlyAfterAnEdit) {
    // A fixture file with formatting the box shows only simplified.
    const QByteArray formatted = bytesOf(fixturePath(QStringLiteral("rtf/word_processor.rtf")));
    const QByteArray simple = "{\\rtf1\\ansi Lisboa 2008\\par}";
    writeBytes(notesPath("BE"), formatted);
    writeBytes(notesPath("DE"), simple);
    auto* notes = control<RichTextBox>("rtbCountryNotes");
    auto* notice = control<QLabel>("rtbCountryNotesSimplified");
    // BE is checked on coin 7 and any other country on coin 0.
    const auto openNotes = [&](const char* code) {
        openCountry(code);
        selectCoin(QLatin1String(code) == QLatin1String("BE") ? 7 : 0);
        openDetailTab(5);
    };
    openNotes("BE");
    EXPECT_TRUE(notice->isVisibleTo(main)) << "the panel says that BE's notes are shown simplified";
    openNotes("DE");
    EXPECT_FALSE(notice->isVisibleTo(main));
    control<QPushButton>("cmdSave")->click();
    EXPECT_EQ(bytesOf(notesPath("BE")), formatted);
    EXPECT_EQ(bytesOf(notesPath("DE")), simple);
    // No general notes were typed, so no general notes file is written.
    EXPECT_FALSE(inData(QStringLiteral("general_notes_0.rtf"))) << "no general notes were typed";
    // A save without edits also makes no backup of any notes file.
    EXPECT_TRUE(QDir(dataPath() + QStringLiteral("/backups")).entryList({QStringLiteral("*notes*")}, QDir::Files).isEmpty());

    notes->moveCursor(QTextCursor::End);
    // Typing at the end of DE's notes is an edit, so the switch to BE writes DE's file.
    QTest::keyClicks(notes, QStringLiteral(", 2009"));
    openNotes("BE");
    EXPECT_TRUE(bytesOf(notesPath("DE")).contains("Lisboa 2008, 2009")) << "an edit is saved at the switch";
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QStringLiteral("Italien"));
    main->saveNow(QString());
    const QByteArray saved = bytesOf(notesPath("BE"));
    // The saved file keeps the fixture's text "Belgien 2005" and adds the typed word.
    EXPECT_TRUE(saved.contains("Belgien 2005") && saved.contains("Italien")) << saved.constData();
    EXPECT_FALSE(notice->isVisibleTo(main)) << "the file holds what the box shows now";
    EXPECT_TRUE(messageBox::shownBoxes().isEmpty());
}

// The notes box keeps the country its notes were loaded for: hiding or moving that country in the country
// settings (which gives its display position to another) still saves the notes into its own file.
TEST_F(DetailsTest, CountryNotesFollowTheirCountryWhenCountriesAreMovedOrHidden) {
    // The same check runs for moving BE down and for removing it from the shown countries.
    for (const char* button : {"cmdDown", "cmdRemove"}) {
        SCOPED_TRACE(button);
        const int be = displayIndexOf("BE");
        ASSERT_GE(be, 0);
        ASSERT_LT(be + 1, session->data.getNumberOfVisibleCountries());
        // The data index of the country after BE, whose notes file is written beforehand to show
        // that it is never touched.
        const int next = session->data.getCcsIndexByDisplayIndex(be + 1);
        const QString nextPath = dataPath() + QStringLiteral("/country_notes_%1.rtf").arg(next);
        const QByteArray nextNotes = "{\\rtf1 notes of the next country\\par}";
        writeBytes(nextPath, nextNotes);
        // Taken before the dialog: after cmdRemove BE is no longer visible, and displayIndexOf
        // would give -1.
        const QString bePath = notesPath("BE");
        openCountry("BE");
        selectCoin(7);
        openDetailTab(5);
        auto* notes = control<RichTextBox>("rtbCountryNotes");
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, QStringLiteral(" before ") + QLatin1String(button));
        // Runs on the country settings dialog when showCountrySettings opens it: selects BE's row,
        // presses the button under test, then confirms.
        dialogRunner::queueAnswer([be, button](QDialog& countries) {
            countries.findChild<QListWidget*>(QStringLiteral("lstShow"))->setCurrentRow(be);
            countries.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            countries.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        main->showCountrySettings();
        ASSERT_EQ(session->data.getCcsIndexByDisplayIndex(be), next) << "the next country took BE's place";
        main->saveNow(QString());
        // The text typed before the change lands in BE's own file, although BE's display position
        // now belongs to the next country.
        EXPECT_TRUE(bytesOf(bePath).contains(QByteArray("before ") + button)) << bytesOf(bePath).constData();
        EXPECT_EQ(bytesOf(nextPath), nextNotes);
    }
}

} // namespace

#include "details_test.moc"
