/*
 * Exercises frmFirst, the first-start dialog, against the fixture translations from
 * DialogTestState. It checks the languages offered, the language chosen when the window opens, and
 * the switch to Standard or Profi. Choosing a language sets it at once and emits fontChosen for
 * the headings.
 */
#include "core/language.h"
#include "ui/dialogs/frmfirst.h"
#include "ui_dialogs/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(FirstStart, ListsTheExistingLanguagesAndDefaultsToStandard) {
    DialogTestState state;
    frmFirst first;
    const auto& languages = control<QComboBox>(first, "cboLanguage");
    ASSERT_EQ(languages.count(), 3);
    EXPECT_EQ(languages.itemText(0), QStringLiteral("Deutsch"));
    EXPECT_EQ(languages.itemText(2), QStringLiteral("Dutch"));
    // The frame title joins all three language names with " / ", which gives two separators.
    EXPECT_EQ(control<QGroupBox>(first, "fraLanguage").title().count(QStringLiteral(" / ")), 2);
    // Building the window already sets the first language, and the second language follows as 1.
    EXPECT_EQ(language(), 0) << "the first entry is chosen at once";
    EXPECT_FALSE(first.profiSelected());
    EXPECT_EQ(secondLanguage(), 1);
}

TEST(FirstStart, ChoosingALanguageSetsItAndTheHeadingFont) {
    DialogTestState state;
    frmFirst first;
    QSignalSpy fonts(&first, &frmFirst::fontChosen);
    auto& languages = control<QComboBox>(first, "cboLanguage");
    languages.setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is raised by hand as a user's choice
    // would.
    Q_EMIT languages.activated(1);
    EXPECT_EQ(language(), 1);
    auto& profi = control<QRadioButton>(first, "rabProfi");
    // The Profi button is retranslated at once, and the fixture's language 1 has no text for it.
    EXPECT_EQ(profi.text(), QStringLiteral("*missing translation*"));
    ASSERT_EQ(fonts.count(), 1);
    EXPECT_EQ(fonts.at(0).at(0).toString(), QStringLiteral("Arial"));
    profi.setChecked(true);
    EXPECT_TRUE(first.profiSelected());
}

} // namespace
