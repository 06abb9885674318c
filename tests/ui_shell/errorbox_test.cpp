/*
 * Checks that error reports go through the general message box in test mode and end with the form,
 * the error number and the text in brackets. It also checks that C++ exceptions are reported under
 * a number and a readable name, and that a text box shows its vertical scroll bar only while its
 * text overflows.
 */
#include "core/language.h"
#include "support/recorder.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/widgethelpers.h"
#include "support/guards.h"
#include "support/widgetguards.h"

#include <QTextEdit>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

TEST(ErrorBox, ShowErrorUsesTheGeneralBox) {
    const LanguageGuard languages;
    useProgramFolder(QStringLiteral("program"));
    const MessageBoxTestMode boxes;
    showError(QStringLiteral("frmMain"), 13, QStringLiteral("Type mismatch"));
    ASSERT_EQ(messageBox::shownBoxes().size(), 1);
    EXPECT_EQ(messageBox::shownBoxes()[0].title, QStringLiteral("Error occurred!"));
    EXPECT_TRUE(messageBox::shownBoxes()[0].text.endsWith(QStringLiteral("\n\n(frmMain / 13 / Type mismatch)")));
}

// std::bad_alloc is reported as 7, Out of memory. Any other exception is reported as 51, Internal
// error, with its what() text in brackets.
TEST(ErrorBox, UnexpectedErrorsNameWhatHappenedNotARawMessage) {
    const LanguageGuard languages;
    useProgramFolder(QStringLiteral("program"));
    const MessageBoxTestMode boxes;
    showUnexpectedError(QStringLiteral("ERROR_EXIT"), QStringLiteral("frmMain"), std::bad_alloc());
    showUnexpectedError(QStringLiteral("ERROR_EXIT"), QStringLiteral("frmMain"), std::runtime_error("vector::at"));
    ASSERT_EQ(messageBox::shownBoxes().size(), 2);
    EXPECT_TRUE(messageBox::shownBoxes()[0].text.endsWith(QStringLiteral("\n\n(frmMain / 7 / Out of memory)")));
    EXPECT_TRUE(messageBox::shownBoxes()[1].text.endsWith(QStringLiteral("(frmMain / 51 / Internal error (vector::at))")))
        << messageBox::shownBoxes()[1].text.toStdString();
}

// The box is shown so that its size is real. Thirty lines overflow its 80 pixels, and the policy
// goes back to off once the text fits again.
TEST(WidgetHelpers, ScrollBarOnlyWhenTheTextDoesNotFit) {
    QTextEdit box;
    box.resize(200, 80);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box.show();
    box.setPlainText(QStringLiteral("short"));
    fitTextScrollBar(&box);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    box.setPlainText(QStringLiteral("line\n").repeated(30));
    fitTextScrollBar(&box);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    box.setPlainText(QStringLiteral("short again"));
    fitTextScrollBar(&box);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

} // namespace
