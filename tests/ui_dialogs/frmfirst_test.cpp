#include "core/language.h"
#include "support/recorder.h"
#include "ui/dialogs/frmfirst.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(FirstStart, ListsTheExistingLanguagesAndDefaultsToStandard) {
    useProgramFolder(QStringLiteral("program"));
    frmFirst first;
    ASSERT_EQ(first.cboLanguage->count(), 3);
    EXPECT_EQ(first.cboLanguage->itemText(0), QStringLiteral("Deutsch"));
    EXPECT_EQ(first.cboLanguage->itemText(2), QStringLiteral("Dutch"));
    EXPECT_EQ(first.fraLanguage->title().count(QStringLiteral(" / ")), 2);
    EXPECT_EQ(language(), 0) << "the first entry is chosen at once";
    EXPECT_FALSE(first.profiSelected());
    EXPECT_EQ(secondLanguage(), 1);
}

TEST(FirstStart, ChoosingALanguageSetsItAndTheHeadingFont) {
    useProgramFolder(QStringLiteral("program"));
    frmFirst first;
    QSignalSpy fonts(&first, &frmFirst::fontChosen);
    first.cboLanguage->setCurrentIndex(1);
    Q_EMIT first.cboLanguage->activated(1);
    EXPECT_EQ(language(), 1);
    EXPECT_EQ(first.rabProfi->text(), QStringLiteral("*missing translation*"));
    ASSERT_EQ(fonts.count(), 1);
    EXPECT_EQ(fonts.at(0).at(0).toString(), QStringLiteral("Arial"));
    first.rabProfi->setChecked(true);
    EXPECT_TRUE(first.profiSelected());
}

} // namespace
