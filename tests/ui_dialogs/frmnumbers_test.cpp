/*
 * Exercises frmNumbers, the copies editor for one coin, inside a running main window from
 * MainWindowFixture in Profi mode. Each test opens the editor for Belgium's 2-euro coin and works
 * through the grid "flxNumbers". Typing a character opens the line editor "txtEdit", and Return
 * stores its text into the coin, while the sign columns count up and down. Grid edits reach the
 * coin at once, but the coin comment in "txtComment" is taken over only on accept. open() must
 * come before the type and click helpers, because it sets the grid and line editor they use.
 */
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/dialogs/frmnumbers.h"
#include "ui/main/coincounter.h"
#include "ui_main/startupfixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Grid column indices used by the tests. Columns 0 and 1 are not addressed here.
enum Column { Value1 = 2, Value2 = 3, Count = 4, Plus = 5, Minus = 6, Notes = 7, Catalogue = 8 };

// The copies editor of Belgium's 2-euro coin (2004 and 2005, one mint) in a running program in Profi mode.
struct CopiesEditorTest : MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_NE(main, nullptr);
        session->data.setProfessional(true);
        session->data.setDisplaySetOnly(true);
    }
    // It is the 2-euro coin (index 7) of the first series of the country at display position 0.
    coin& twoEuro() const { return session->data.countryCoinSet(0)->coinset(0).coin(7); }
    std::unique_ptr<frmNumbers> open(int coinIndex = 7) {
        auto editor = std::make_unique<frmNumbers>(*session, main->counter(), main);
        // The country and series come first, and the coin index is the third argument.
        editor->initialise(0, 0, coinIndex);
        editor->show();
        // The grid and line editor pointers are refreshed on every open, so the helpers act on the
        // newest editor.
        grid = editor->findChild<Grid*>(QStringLiteral("flxNumbers"));
        txtEdit = editor->findChild<QLineEdit*>(QStringLiteral("txtEdit"));
        return editor;
    }
    void type(int row, int column, const QString& text) {
        grid->setCurrentCell(row, column);
        // The first character opens the line editor, as typing into the grid does for a user, and
        // the full text then replaces what it holds.
        QTest::keyClicks(grid, text.left(1));
        txtEdit->setText(text);
        QTest::keyClick(txtEdit, Qt::Key_Return);
    }
    void clickCell(int row, int column, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys,
                          grid->cellRect(row, column).center() - QPoint(grid->frameWidth(), grid->frameWidth()));
    }

    Grid* grid = nullptr;
    QLineEdit* txtEdit = nullptr;
};

TEST_F(CopiesEditorTest, TypingSevenOpensTheEditorAndEnterStoresIt) {
    auto editor = open();
    // rowOf maps a year and mint to its grid row; slot 1, 1 is 2004 at the one mint.
    const int row = editor->rowOf(1, 1);
    grid->setCurrentCell(row, Count);
    QTest::keyClicks(grid, QStringLiteral("7"));
    EXPECT_TRUE(txtEdit->isVisible());
    EXPECT_EQ(txtEdit->text(), QStringLiteral("7"));
    QTest::keyClick(txtEdit, Qt::Key_Return);
    EXPECT_FALSE(txtEdit->isVisible());
    EXPECT_EQ(twoEuro().numbers(1, 1), 7);
    EXPECT_EQ(grid->text(row, Count), QStringLiteral("7"));
    // Stored counts are coloured with the session's change colour.
    EXPECT_EQ(grid->cellBackground(row, Count), session->changeColour) << "changed since the tracker's reset";
}

TEST_F(CopiesEditorTest, BadEntriesKeepTheOldValue) {
    setLanguage(1); // English numbers
    twoEuro().setNumbers(1, 1, 4);
    twoEuro().setValue(1, 1, 2.5);
    auto editor = open();
    const int row = editor->rowOf(1, 1);
    struct Case {
        int column;
        const char* text;
        const char* shown;
    };
    // Each of these is refused: letters, a negative count, 1000, empty input, and a value that is
    // not a number. The cell keeps showing the old value.
    for (const Case& test : {Case{Count, "abc", "4"}, Case{Count, "-3", "4"}, Case{Count, "1000", "4"},
                             Case{Count, "", "4"}, Case{Value1, "x1", "2.50"}}) {
        SCOPED_TRACE(test.text);
        type(row, test.column, QString::fromLatin1(test.text));
        EXPECT_EQ(grid->text(row, test.column), QString::fromLatin1(test.shown));
    }
    EXPECT_EQ(twoEuro().numbers(1, 1), 4);
    EXPECT_DOUBLE_EQ(twoEuro().value(1, 1), 2.5);
    type(row, Value1, QStringLiteral("3.75"));
    EXPECT_DOUBLE_EQ(twoEuro().value(1, 1), 3.75);
    type(row, Notes, QStringLiteral("from change"));
    EXPECT_EQ(twoEuro().detailUserComment(1, 1), QStringLiteral("from change"));
}

// Values show as the language of the window writes them; typed, they are read so, or else with a decimal point.
TEST_F(CopiesEditorTest, ValuesFollowTheLanguageOfTheWindow) {
    setLanguage(0);
    twoEuro().setValue(1, 1, 1234.5);
    auto editor = open();
    const int row = editor->rowOf(1, 1);
    // Language 0 writes 1234.5 with a point grouping the thousands and a comma before the
    // decimals.
    EXPECT_EQ(grid->text(row, Value1), QStringLiteral("1.234,50"));
    // Typed text is first read in the window's language and only then with a decimal point. So
    // "1.000" is a thousand, while "4.5" falls back to 4.5.
    for (const auto& [typed, stored] : {std::pair{"3,75", 3.75}, std::pair{"4.5", 4.5}, std::pair{"1.000", 1000.0}}) {
        type(row, Value1, QString::fromLatin1(typed));
        EXPECT_DOUBLE_EQ(twoEuro().value(1, 1), stored) << typed;
    }
}

TEST_F(CopiesEditorTest, EscapeDropsTheTypedText) {
    twoEuro().setNumbers(2, 1, 2);
    auto editor = open();
    const int row = editor->rowOf(2, 1);
    grid->setCurrentCell(row, Count);
    QTest::keyClicks(grid, QStringLiteral("9"));
    // Escape in the line editor only leaves the cell, so the count stays at 2 and the dialog stays
    // open.
    QTest::keyClick(txtEdit, Qt::Key_Escape);
    EXPECT_FALSE(txtEdit->isVisible());
    EXPECT_EQ(twoEuro().numbers(2, 1), 2);
    EXPECT_EQ(grid->text(row, Count), QStringLiteral("2"));
    EXPECT_TRUE(editor->isVisible()) << "the first Escape only left the cell";

    type(row, Count, QStringLiteral("5"));
    editor->findChild<QPlainTextEdit*>(QStringLiteral("txtComment"))->setPlainText(QStringLiteral("not taken"));
    // Escape on the grid itself rejects the dialog.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible()) << "Escape on the grid closes the window";
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(twoEuro().numbers(2, 1), 5) << "the table's changes are stored at once";
    EXPECT_TRUE(twoEuro().userComment().isEmpty()) << "the comment is taken over by OK only";
}

// Tab goes from the grid to the comment and on to OK, the default button; Return there closes the window.
TEST_F(CopiesEditorTest, TheKeyboardLeavesTheCommentAndReachesOk) {
    auto editor = open();
    auto* comment = editor->findChild<QPlainTextEdit*>(QStringLiteral("txtComment"));
    auto* ok = editor->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    EXPECT_TRUE(ok->isDefault());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Tab);
    ASSERT_EQ(editor->focusWidget(), comment);
    QTest::keyClicks(comment, QStringLiteral("rolled"));
    // Return in the comment is typed as a line end and does not press the default button.
    QTest::keyClick(comment, Qt::Key_Return);
    QTest::keyClick(comment, Qt::Key_Space);
    QTest::keyClick(comment, Qt::Key_Tab);
    EXPECT_EQ(comment->toPlainText(), QStringLiteral("rolled\n ")) << "Tab typed nothing";
    ASSERT_EQ(editor->focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    // On accept the comment is trimmed at the end, so "rolled\n " becomes "rolled".
    EXPECT_EQ(twoEuro().userComment(), QStringLiteral("rolled")) << "blanks and line ends at the end are dropped";

    auto again = open();
    again->findChild<QPlainTextEdit*>(QStringLiteral("txtComment"))->setPlainText(QStringLiteral(" \n\t "));
    again->accept();
    EXPECT_TRUE(twoEuro().userComment().isEmpty()) << "whitespace alone is no comment";
}

TEST_F(CopiesEditorTest, SignsCountWithTheirStepsWithinTheLimits) {
    twoEuro().setNumbers(1, 1, 30);
    auto editor = open();
    const int row = editor->rowOf(1, 1);
    // With Control, minus takes 30 straight down to 0.
    clickCell(row, Minus, Qt::ControlModifier);
    EXPECT_EQ(twoEuro().numbers(1, 1), 0);
    clickCell(row, Minus);
    EXPECT_EQ(twoEuro().numbers(1, 1), 0) << "minus at 0 does nothing";
    // With Shift, plus takes 0 up to 10.
    clickCell(row, Plus, Qt::ShiftModifier);
    EXPECT_EQ(grid->text(row, Count), QStringLiteral("10"));
    clickCell(editor->rowOf(0, 0), Plus);
    // Plus on the unknown-year row (0, 0) adds one, even though that row cannot be typed into.
    EXPECT_EQ(twoEuro().numbers(0, 0), 1) << "the unknown row counts with its signs";
}

TEST_F(CopiesEditorTest, RowsAndColumnsFollowTheSettings) {
    session->data.setDisplayNoUnknownRows(true);
    session->data.setHideValue2Columns(true);
    auto editor = open();
    // With the setting on, an unknown row without copies gets no grid row, and rowOf returns -1.
    EXPECT_EQ(editor->rowOf(0, 0), -1) << "an empty unknown row is left out";
    EXPECT_TRUE(grid->text(1, 0).trimmed().isEmpty());
    EXPECT_EQ(editor->rowOf(1, 1), 3);
    // The 2-euro coin has a catalogue column, so there are nine columns. Hiding the second value
    // only narrows its column to width 0.
    EXPECT_EQ(grid->columns(), 9) << "the 2-euro coin has the catalogue column";
    EXPECT_EQ(grid->columnWidth(Value2), 0);
    EXPECT_EQ(grid->text(editor->rowOf(1, 1), Catalogue), QStringLiteral("BE-200-2004"));

    // Copies in the unknown row bring it back as row 1. Hiding catalogue numbers drops a column,
    // leaving eight.
    twoEuro().setNumbers(0, 0, 2);
    session->data.setHideCatalogNumbers(true);
    auto second = open();
    EXPECT_EQ(second->rowOf(0, 0), 1) << "an unknown row with copies is shown";
    EXPECT_EQ(grid->columns(), 8);
    grid->setCurrentCell(1, Count);
    QTest::keyClicks(grid, QStringLiteral("5"));
    // A key typed into the unknown row opens no editor.
    EXPECT_FALSE(txtEdit->isVisible()) << "the unknown row is not typed into";
}

TEST_F(CopiesEditorTest, OkTakesOverTheCoinComment) {
    auto editor = open();
    editor->findChild<QPlainTextEdit*>(QStringLiteral("txtComment"))->setPlainText(QStringLiteral("bought 2024"));
    // accept() stores the comment directly, with no OK click needed.
    editor->accept();
    EXPECT_EQ(twoEuro().userComment(), QStringLiteral("bought 2024"));
}

} // namespace
