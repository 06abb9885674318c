/*
 * Tests the import window end to end from the running main window. The fixture writes a Numista
 * CSV into the test folder. importWith queues a handler with dialogRunner and then clicks the
 * intro page's import button, so the handler works the opened frmImport. The tests follow a file
 * through the recognised format, the row table and its filter, the summary and the pick of a
 * candidate for an ambiguous row. Then they check the counts, the backup and the single undo step
 * left behind, cancel and replace, a mapping made by hand and remembered, and the menu action.
 */
#include "ui/dialogs/frmimport.h"
#include "ui/main/coincounter.h"
#include "ui_main/startupfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QCoreApplication>
#include <QUndoStack>

namespace {

// The running program on the fixture catalogue (Belgium with 1 cent and 2 euro coins of 2004 and 2005, Germany
// with two commemoratives), in English, and a Numista export that names them: a duplicate row, a commemorative
// without year (two candidates) and an unknown country.
struct ImportWindowTest : MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_NE(main, nullptr);
        // English for both languages, since the tests compare English texts: the format label, the
        // summary and the filter entries.
        setLanguage(1);
        setSecondLanguage(1);
        session->data.setProfessional(false);
        // The header carries the column names of a Numista export, which lets the window recognise
        // the format with the mapping box hidden.
        numista = write(QStringLiteral("numista.csv"),
                        "Country,Face value,Year,Quantity,Type,N# number\n"
                        "Belgium,1 Cent,2004,2,Standard circulation coin,1\n"
                        "Belgium,2 Euro,2005,1,Standard circulation coin,2\n"
                        "Belgium,2 Euro,2005,1,Standard circulation coin,2\n"
                        "Germany,2 Euro,,1,Circulating commemorative coin,3\n"
                        "Atlantis,1 Euro,2004,1,Standard circulation coin,4\n");
    }
    // Returns the full path, which the queued file chooser answer and openFile take.
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // A missing control fails an expectation naming it and comes back as null.
    template <typename T> static T* in(QDialog& dialog, const char* name) {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Reads one coin's count by country, coin set and coin index, straight from the session data
    // the main window works on.
    int count(int country, int coinset, int coin) { return session->data.countryCoinSetDirect(country).coinset(coinset).coin(coin).number(); }
    // Opens the window from the intro page and works it as the collector would through `work`.
    void importWith(const std::function<void(frmImport&)>& work) {
        // The answer is queued before the click, so it is waiting when the click opens the window.
        dialogRunner::queueAnswer([&](QDialog& dialog) { work(static_cast<frmImport&>(dialog)); });
        control<QPushButton>("cmdImport")->click();
    }
    QString numista;
    // Lets the file choosers take names queued with printing::queueFileName, as the choose-file
    // buttons below do.
    PrintingTestMode fileDialogs;
};

TEST_F(ImportWindowTest, TheCollectorSeesTheRowsPicksACandidateAndImportsInOneUndoStep) {
    // Saved first; after the import the backups folder must hold exactly one file.
    ASSERT_TRUE(main->saveNow(QString()));
    importWith([&](frmImport& window) {
        printing::queueFileName(numista);
        in<QPushButton>(window, "cmdChooseFile")->click();
        EXPECT_EQ(in<QLabel>(window, "lblFormat")->text(), QStringLiteral("Recognised as: Numista collection (CSV)"));
        EXPECT_FALSE(in<QGroupBox>(window, "grpMapping")->isVisibleTo(&window));
        QTableView* rows = in<QTableView>(window, "tblRows");
        EXPECT_EQ(rows->model()->rowCount(), 5);
        // Worked numbers: the 1 cent row and both 2005 rows are matched (3), the Germany row is
        // ambiguous, Atlantis is not matched; pieces 2 + 1 + 1 = 4, since the ambiguous row counts
        // only once a candidate is picked.
        EXPECT_EQ(in<QLabel>(window, "lblSummary")->text(), QStringLiteral("5 rows: 3 matched, 1 ambiguous, 1 not matched; 4 pieces"));
        auto* filter = in<QComboBox>(window, "cboFilter");
        filter->setCurrentIndex(filter->findText(QStringLiteral("not matched")));
        ASSERT_EQ(rows->model()->rowCount(), 1);
        EXPECT_TRUE(rows->model()->index(0, 4).data().toString().contains(QStringLiteral("unknown country: Atlantis")))
            << rows->model()->index(0, 4).data().toString().toStdString();
        filter->setCurrentIndex(filter->findText(QStringLiteral("ambiguous")));
        ASSERT_EQ(rows->model()->rowCount(), 1);
        rows->selectRow(0);
        auto* candidate = in<QComboBox>(window, "cboCandidate");
        ASSERT_TRUE(candidate->isEnabled());
        // Entry 0 asks for a pick, so index 1 is the first of the two commemoratives.
        ASSERT_EQ(candidate->count(), 3) << "the pick, then the two commemoratives";
        candidate->setCurrentIndex(1);
        // setCurrentIndex does not send activated, which Qt sends only for user choices, so the
        // test sends it; the summary then counts the Germany piece too (5).
        Q_EMIT candidate->activated(1);
        EXPECT_EQ(in<QLabel>(window, "lblSummary")->text(), QStringLiteral("5 rows: 3 matched, 1 ambiguous, 1 not matched; 5 pieces"));
        in<QPushButton>(window, "cmdStartImport")->click();
    });
    EXPECT_EQ(count(0, 0, 0), 2);
    // Belgium's coin 7 gets 1 + 1 from the two identical rows.
    EXPECT_EQ(count(0, 0, 7), 2) << "the duplicate rows added up";
    // The pick goes to one of the two commemoratives; the sum is 1 whichever it was.
    EXPECT_EQ(count(1, 0, 8) + count(1, 0, 9), 1);
    EXPECT_EQ(QDir(dataPath() + QStringLiteral("/backups")).entryList(QDir::Files).size(), 1) << "a backup before";
    QUndoStack& undo = main->counter().undoStack();
    // The whole import is a single undo command, so one undo takes back every count and one redo
    // brings them all back.
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), QStringLiteral("Import of numista.csv"));
    undo.undo();
    EXPECT_EQ(count(0, 0, 0) + count(0, 0, 7) + count(1, 0, 8) + count(1, 0, 9), 0);
    undo.redo();
    EXPECT_EQ(count(0, 0, 7), 2);
}

// The start page in sight counts the collection once, when the import's last coin is in, and shows the result;
// so does the undo.
TEST_F(ImportWindowTest, TheStartPageInSightShowsTheImportAndItsUndo) {
    main->show();
    // Tab 1 is the intro page; processing events lets it lay out and fill the label before its
    // text is read.
    tbsOptions->setSelectedTab(1);
    QCoreApplication::processEvents();
    auto* pieces = main->findChild<QLabel*>(QStringLiteral("lblOverviewIntro"));
    ASSERT_TRUE(pieces->isVisible());
    const QString before = pieces->text();
    importWith([&](frmImport& window) {
        printing::queueFileName(numista);
        in<QPushButton>(window, "cmdChooseFile")->click();
        in<QPushButton>(window, "cmdStartImport")->click();
    });
    // Four pieces: with no pick the ambiguous row adds nothing.
    EXPECT_TRUE(pieces->text().startsWith(QStringLiteral("4 "))) << pieces->text().toStdString();
    main->counter().undoStack().undo();
    EXPECT_EQ(pieces->text(), before);
}

TEST_F(ImportWindowTest, CancelChangesNothingAndReplaceEmptiesTheOtherCounts) {
    // A count no row of the file names: cancel and add leave it, replace must empty it.
    session->data.countryCoinSetDirect(1).coinset(1).coin(7).setNumbers(0, 0, 4);
    importWith([&](frmImport& window) {
        window.openFile(numista);
        in<QPushButton>(window, "cmdCancel")->click();
    });
    // Cancel leaves no undo step and no count.
    EXPECT_EQ(main->counter().undoStack().count(), 0);
    EXPECT_EQ(count(0, 0, 0), 0);
    importWith([&](frmImport& window) {
        window.openFile(numista);
        in<QRadioButton>(window, "optReplace")->click();
        in<QPushButton>(window, "cmdStartImport")->click();
    });
    EXPECT_EQ(count(1, 1, 7), 0);
    EXPECT_EQ(count(0, 0, 0), 2);
}

TEST_F(ImportWindowTest, AnUnknownTableIsMappedByTheCollectorAndTheMappingIsRemembered) {
    // Semicolons and headers of no known format: the window shows the mapping box and no rows
    // until columns are mapped.
    const QString table = write(QStringLiteral("mine.csv"), "Where;What;When;How many\nBelgium;1 Cent;2004;3\n");
    // Stored mappings are cleared, so the second window can only find what the first one stored.
    QSettings(importSettingsPath(), QSettings::IniFormat).clear();
    // Entry 0 of a mapping box is no column, so column c is entry c + 1; cboMap_5 set to column 3
    // shows "How many".
    auto map = [](frmImport& window, const char* combo, int column) {
        auto* box = in<QComboBox>(window, combo);
        box->setCurrentIndex(column + 1);
        Q_EMIT box->activated(column + 1);
    };
    importWith([&](frmImport& window) {
        window.openFile(table);
        EXPECT_TRUE(in<QGroupBox>(window, "grpMapping")->isVisibleTo(&window));
        EXPECT_EQ(in<QTableView>(window, "tblRows")->model()->rowCount(), 0);
        map(window, "cboMap_0", 0);
        map(window, "cboMap_1", 1);
        map(window, "cboMap_3", 2);
        map(window, "cboMap_5", 3);
        // After the four mappings the single row matches, with its 3 pieces.
        EXPECT_EQ(in<QLabel>(window, "lblSummary")->text(), QStringLiteral("1 rows: 1 matched, 0 ambiguous, 0 not matched; 3 pieces"));
    });
    // The first window was left without starting the import; the second must still find the
    // mapping and imports with it.
    importWith([&](frmImport& window) {
        window.openFile(table);
        EXPECT_EQ(in<QComboBox>(window, "cboMap_5")->currentText(), QStringLiteral("How many")) << "remembered";
        in<QPushButton>(window, "cmdStartImport")->click();
    });
    EXPECT_EQ(count(0, 0, 0), 3);
}

TEST_F(ImportWindowTest, CtrlIOpensTheWindow) {
    dialogRunner::clearDialogsRun();
    main->findChild<QAction*>(QStringLiteral("actImport"))->trigger();
    // The action alone opens the window, recorded by its class name.
    EXPECT_EQ(dialogRunner::dialogsRun(), QStringList{QStringLiteral("frmImport")});
}

} // namespace
