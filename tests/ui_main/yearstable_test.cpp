// The years table of a country page in Profi mode: its rows and cells, editing in place, and the row buttons.

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/coincounter.h"
#include "ui/main/pages/yearstable.h"
#include "ui_main/startupfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

namespace {

// Columns as the tests read them: a coin's count sits at column 4 plus the coin's index. So coin
// 7, the 2-euro coin, is at 11, and 12 is the plus column that follows the eight coins.
constexpr int kTwoEuroColumn = 11;
constexpr int kPlusColumn = 12;
// With the fixture's coins this is the last of 18 columns. The third-commemorative test finds the
// special coin one column further on, at 18.
constexpr int kSpecialColumn = 17;

// Belgium (one coin set: 2004 and 2005 at Brussels, a special commemorative in 2005) in Profi mode.
struct YearsTableTest : MainWindowFixture {
    // Profi mode is switched on before the outer tabs are built. The grid's in-place editor is
    // looked up once by name, so the tests can fill it and check whether it is visible.
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_NE(main, nullptr);
        session->data.setProfessional(true);
        main->buildOuterTabs();
        table = control<YearsTable>("fraYears");
        grid = control<Grid>("flxYears");
        txtEdit = grid->findChild<QLineEdit*>(QStringLiteral("txtEdit"));
    }
    // Coin c of the first coin set of country set 0, which the fixture's comment names as Belgium.
    coin& belgian(int c) const { return session->data.countryCoinSet(0)->coinset(0).coin(c); }
    // Inner tabs are numbered from 1, so selecting count() picks the last inner tab, where the
    // years table is.
    void openYears() {
        tbsOptions->setSelectedTab(main->tabModel().countryTab(0));
        auto* inner = control<TabStrip>("tbsCountryPage");
        inner->setSelectedTab(inner->count());
    }
    // Row 0 holds the headers, so the search starts at row 1. A result of -1 means no shown row
    // matches y and m, which the tests use to check hidden rows.
    int rowOf(int y, int m) const {
        for (int row = 1; row < table->yearsRowInfo().size(); ++row)
            if (table->yearsRowInfo()[row].y == y && table->yearsRowInfo()[row].m == m)
                return row;
        return -1;
    }
    // The first character is typed into the grid to open the editor, and then the full text is set
    // directly. The end key decides whether the edit is kept (Return) or dropped (Escape).
    void type(int row, int column, const QString& text, Qt::Key end = Qt::Key_Return) {
        grid->setCurrentCell(row, column);
        QTest::keyClicks(grid, text.left(1));
        txtEdit->setText(text);
        QTest::keyClick(txtEdit, end);
    }
    // The cell's centre is moved back by the frame width on both axes before the click on the
    // viewport, with the given modifier keys held.
    void clickCell(int row, int column, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys,
                          grid->cellRect(row, column).center() - QPoint(grid->frameWidth(), grid->frameWidth()));
    }

    YearsTable* table = nullptr;
    Grid* grid = nullptr;
    QLineEdit* txtEdit = nullptr;
};

// Row 1 is the unknown year (0, 0), followed by 2004 and 2005. A coin that does not exist in a
// year shows ---, and the header of the last column ends with * for the special commemorative.
TEST_F(YearsTableTest, RowsForTheUnknownYearAndEachYearWithTheCommemorativeBesideItsYear) {
    belgian(7).setNumbers(1, 1, 12);
    belgian(8).setNumbers(2, 1, 3);
    openYears();
    ASSERT_EQ(grid->columns(), 18);
    ASSERT_EQ(table->yearsRowInfo().size(), 4);
    EXPECT_EQ(rowOf(0, 0), 1);
    EXPECT_EQ(rowOf(1, 1), 2);
    EXPECT_EQ(rowOf(2, 1), 3);
    EXPECT_EQ(grid->text(2, 2).trimmed(), QStringLiteral("2004"));
    EXPECT_EQ(grid->text(2, kTwoEuroColumn), QStringLiteral("12"));
    EXPECT_EQ(grid->text(2, 5), QStringLiteral("---")) << "the 2-cent coin does not exist in 2004";
    EXPECT_EQ(grid->text(2, kSpecialColumn), QStringLiteral("---"));
    EXPECT_EQ(grid->text(3, kSpecialColumn), QStringLiteral("3"));
    EXPECT_TRUE(grid->text(1, kSpecialColumn).isEmpty());
    EXPECT_EQ(grid->text(0, kSpecialColumn), QStringLiteral("2€ ") + translate(QStringLiteral("CC")) + QLatin1Char('*'));

    // Hiding unknown rows and additional coins drops four columns, from 18 to 14, and removes the
    // unknown row, so 2004 moves up to row 1.
    session->data.setDisplayNoUnknownRows(true);
    session->data.setDisplayNoAdditionalcoins(true);
    table->initialiseYearsTable();
    EXPECT_EQ(grid->columns(), 14);
    EXPECT_EQ(rowOf(0, 0), -1);
    EXPECT_EQ(rowOf(1, 1), 1);
}

// A count of 3 at the unknown year keeps that row shown, although the setting hides unknown rows.
// Once the count is zero, rebuilding the table removes the row.
TEST_F(YearsTableTest, TheUnknownRowShowsWhileACoinHasCopiesThereWhateverTheSetting) {
    session->data.setDisplayNoUnknownRows(true);
    belgian(5).setNumbers(0, 0, 3); // counted in Standard mode
    openYears();
    ASSERT_EQ(rowOf(0, 0), 1);
    EXPECT_EQ(grid->text(1, 2).trimmed(), QStringLiteral("????"));
    EXPECT_EQ(grid->text(1, 4 + 5), QStringLiteral("3"));
    belgian(5).setNumbers(0, 0, 0);
    table->initialiseYearsTable();
    EXPECT_EQ(rowOf(0, 0), -1);
}

TEST_F(YearsTableTest, TypedCountsAreStoredWithinTheLimitsAndBadInputKeepsTheCount) {
    openYears();
    const int row = rowOf(1, 1);
    ASSERT_GT(row, 0);
    struct Case {
        QString typed;
        Qt::Key end;
        int stored;
        QString shown;
    };
    // Each case resets the 2-euro count to 12 and rebuilds the table, so a rejected entry shows as
    // 12. Escape and text that is not a number keep the count, and 70000 is refused. 1500 is
    // clamped to 999 and -3 to 0, while " 12 " is stored as 12 and the cell keeps the typed
    // spaces.
    const Case cases[] = {
        {QStringLiteral("5"), Qt::Key_Return, 5, QStringLiteral("5")},
        {QStringLiteral("5"), Qt::Key_Escape, 12, QStringLiteral("12")},
        {QStringLiteral("abc"), Qt::Key_Return, 12, QStringLiteral("12")},
        {QStringLiteral("70000"), Qt::Key_Return, 12, QStringLiteral("12")},
        {QStringLiteral("1500"), Qt::Key_Return, 999, QStringLiteral("999")},
        {QStringLiteral("-3"), Qt::Key_Return, 0, QStringLiteral("0")},
        {QStringLiteral(" 12 "), Qt::Key_Return, 12, QStringLiteral(" 12 ")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        belgian(7).setNumbers(1, 1, 12);
        table->initialiseYearsTable();
        type(row, kTwoEuroColumn, test.typed, test.end);
        EXPECT_EQ(belgian(7).numbers(1, 1), test.stored);
        EXPECT_EQ(grid->text(row, kTwoEuroColumn), test.shown);
        EXPECT_FALSE(txtEdit->isVisible());
    }
    // The 2-cent cell of 2004 shows ---, so typing there must not open the editor.
    grid->setCurrentCell(row, 5);
    QTest::keyClicks(grid, QStringLiteral("7"));
    EXPECT_FALSE(txtEdit->isVisible()) << "a --- cell is not edited";
}

// The years table and the coin page count the same copies, and undo takes a row's plus back in one step.
TEST_F(YearsTableTest, AnEditChangesTheCountTheCoinPageShowsAndUndoFollowsInTheTable) {
    openYears();
    const int row = rowOf(1, 1);
    type(row, kTwoEuroColumn, QStringLiteral("4"));
    // A shift-click on the plus cell adds 10 to every visible coin of the row. The typed 4 becomes
    // 14 and coin 0 goes from 0 to 10, while the 2005 commemorative keeps 0.
    clickCell(row, kPlusColumn, Qt::ShiftModifier);
    EXPECT_EQ(belgian(7).numbers(1, 1), 14);
    EXPECT_EQ(belgian(0).numbers(1, 1), 10) << "every visible coin of the row";
    EXPECT_EQ(grid->text(row, 4), QStringLiteral("10"));
    EXPECT_EQ(belgian(8).numbers(2, 1), 0) << "the commemorative columns are not changed";

    // A single undo takes back the whole plus, leaving the typed 4 and coin 0 at 0, and the table
    // shows the restored counts.
    main->counter().undoStack().undo();
    EXPECT_EQ(belgian(7).numbers(1, 1), 4);
    EXPECT_EQ(belgian(0).numbers(1, 1), 0);
    EXPECT_EQ(grid->text(row, kTwoEuroColumn), QStringLiteral("4"));
    EXPECT_EQ(grid->text(row, 4), QStringLiteral("0"));

    // Tab 1 of the country page is the coin page, and its label for coin 7 must show the same
    // total of 4 as the model.
    control<TabStrip>("tbsCountryPage")->setSelectedTab(1);
    EXPECT_EQ(control<QLabel>("lblCoinNumber_7")->text(), QString::number(belgian(7).number()));
    EXPECT_EQ(belgian(7).number(), 4);
}

// A third commemorative of a year gets a column of its own after the second one, only for its country.
TEST_F(YearsTableTest, AThirdCommemorativeHasItsOwnColumnAndAnEditCountsIt) {
    // Two more commemoratives in the 2005 row add one column, making 19. The headers number them 2
    // and 3, and the special coin's column moves on to 18.
    addLaterCoin(9, 2, 2);
    coin& third = addLaterCoin(10, 2, 3);
    openYears();
    ASSERT_EQ(grid->columns(), 19);
    const QString cc = QStringLiteral("2€ ") + translate(QStringLiteral("CC"));
    EXPECT_EQ(grid->text(0, 16), cc + QLatin1Char('2'));
    EXPECT_EQ(grid->text(0, 17), cc + QLatin1Char('3'));
    EXPECT_EQ(grid->text(0, 18), cc + QLatin1Char('*'));
    const int row = rowOf(2, 1);
    EXPECT_EQ(grid->text(row, 18), QStringLiteral("0")) << "the special coin moved one column on";
    EXPECT_EQ(grid->text(rowOf(1, 1), 17), QStringLiteral("---"));

    // Typing into column 17 counts only the third coin. After undo, the cell is refreshed from the
    // model and shows 0.
    type(row, 17, QStringLiteral("4"));
    EXPECT_EQ(third.numbers(2, 1), 4);
    EXPECT_EQ(belgian(9).numbers(2, 1), 0);
    EXPECT_EQ(belgian(8).numbers(2, 1), 0);
    main->counter().undoStack().undo();
    EXPECT_EQ(grid->text(row, 17), QStringLiteral("0")) << "the cell follows a count changed elsewhere";
}

} // namespace
