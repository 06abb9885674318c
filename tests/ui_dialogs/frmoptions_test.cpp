/*
 * Tests for the options dialog. The fixture sets known values in the session data and the
 * languages, then open() builds a fresh frmOptions over that session. Tests find controls by
 * object name and check either what the dialog shows or what it wrote back into the session data.
 * changeEverything moves each kind of control away from the fixture's values, so the OK and Cancel
 * tests can tell written settings from untouched ones. The settings must be in place before
 * open(), because the dialog shows them as soon as it is built.
 */
#include "core/language.h"
#include "ui/dialogs/frmoptions.h"
#include "ui/shell/session.h"
#include "ui_dialogs/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

struct OptionsTest : ::testing::Test {
    // The values differ from those changeEverything picks. Period 2 is never changed by it, so the
    // OK test can show that the period survives tracking being switched off.
    OptionsTest() {
        Data& data = session.data;
        data.setProfessional(true);
        data.setUserName(QStringLiteral("Anna"));
        data.setTrackChanges(true);
        data.setTrackChangesPeriod(2);
        data.setTabIconMode(1);
        data.setMissingCoinMode(4);
        // Language 7 makes the dialog read "Dutch" and show Dutch captions. Second language 0
        // shows as "Deutsch".
        setLanguage(7);
        setSecondLanguage(0);
    }
    // open() must come first, since window is dereferenced here.
    template <class Control> Control& find(const char* name) { return control<Control>(*window, name); }
    // Passes an empty std::function. Each call replaces any earlier dialog, so a test may reopen
    // after changing a language.
    void open() { window = std::make_unique<frmOptions>(session, std::function<bool(const QString&)>()); }
    // Works every kind of control once.
    void changeEverything() {
        find<QRadioButton>("rabStandard").setChecked(true);
        find<QLineEdit>("txtUserName").setText(QStringLiteral("Ben"));
        find<QCheckBox>("chkNoStatistics").setChecked(true);
        find<QCheckBox>("chkTrackChanges").setChecked(false);
        // Index 3 and index 0 differ from the fixture's 1 and 4, so a stored value proves the
        // combo was read.
        find<QComboBox>("cboTabIcon").setCurrentIndex(3);
        find<QComboBox>("cboMissing").setCurrentIndex(0);
        // Choosing language 1 also forces the second language to 1, which the OK test expects.
        window->chooseLanguage(1);
    }

    // Declared first, so it is built before the session and the window and destroyed after them.
    DialogTestState state;
    Session session;
    std::unique_ptr<frmOptions> window;
};

TEST_F(OptionsTest, MirrorsTheCollectionsSettings) {
    open();
    EXPECT_TRUE(find<QRadioButton>("rabProfi").isChecked());
    EXPECT_EQ(find<QLineEdit>("txtUserName").text(), QStringLiteral("Anna"));
    EXPECT_EQ(find<QComboBox>("cboTrackChanges").currentIndex(), 2);
    EXPECT_EQ(find<QComboBox>("cboTabIcon").currentIndex(), 1);
    EXPECT_EQ(find<QComboBox>("cboMissing").currentIndex(), 4);
    EXPECT_EQ(find<QComboBox>("cboLanguage").currentText(), QStringLiteral("Dutch"));
    // The second language combo offers only two entries, whatever the main language.
    EXPECT_EQ(find<QComboBox>("cboSecondLanguage").count(), 2) << "languages 0 and 1 only";
    EXPECT_EQ(find<QComboBox>("cboSecondLanguage").currentText(), QStringLiteral("Deutsch"));
    EXPECT_TRUE(find<QComboBox>("cboSecondLanguage").isEnabled());
    EXPECT_EQ(find<QPushButton>("cmdCancel").text(), QStringLiteral("Annuleren")) << "captions in Dutch";
}

TEST_F(OptionsTest, OkWritesEverySettingIntoTheCollection) {
    open();
    changeEverything();
    find<QPushButton>("cmdOK").click();
    const Data& data = session.data;
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(data.professional());
    EXPECT_EQ(data.userName(), QStringLiteral("Ben"));
    EXPECT_TRUE(data.displayNoStatistics());
    EXPECT_FALSE(data.trackChanges());
    // Unchecking tracking leaves the stored period at 2 rather than clearing it.
    EXPECT_EQ(data.trackChangesPeriod(), 2) << "the period stays while tracking is off";
    EXPECT_EQ(data.tabIconMode(), 3);
    EXPECT_EQ(data.missingCoinMode(), 0);
    EXPECT_EQ(language(), 1);
    EXPECT_EQ(secondLanguage(), 1);
}

TEST_F(OptionsTest, CancelLeavesTheCollectionAndLanguagesAlone) {
    open();
    changeEverything();
    find<QPushButton>("cmdCancel").click();
    const Data& data = session.data;
    EXPECT_TRUE(data.professional());
    EXPECT_EQ(data.userName(), QStringLiteral("Anna"));
    EXPECT_FALSE(data.displayNoStatistics());
    EXPECT_TRUE(data.trackChanges());
    EXPECT_EQ(data.tabIconMode(), 1);
    // The language changed through chooseLanguage is not applied when the dialog is cancelled.
    EXPECT_EQ(language(), 7);
    EXPECT_EQ(secondLanguage(), 0);
}

TEST_F(OptionsTest, ClosingByTheFrameKeepsTheChangesAsOkDoes) {
    open();
    // Shown first so that close() goes through a real window close rather than acting on a hidden
    // dialog.
    window->show();
    find<QLineEdit>("txtUserName").setText(QStringLiteral("Clara"));
    window->close();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(session.data.userName(), QStringLiteral("Clara"));
}

TEST_F(OptionsTest, StandardModeHidesTheProfiOnlyBoxes) {
    open();
    // isVisible() is only true once the top-level window is shown, so the check below needs
    // show().
    window->show();
    const char* profiOnly[] = {"chkCatalogNumbers", "chkHideUnknown", "chkHideValue2Columns"};
    find<QRadioButton>("rabStandard").setChecked(true);
    for (const char* name : profiOnly)
        EXPECT_FALSE(find<QCheckBox>(name).isVisible()) << name;
    find<QRadioButton>("rabProfi").setChecked(true);
    for (const char* name : profiOnly)
        EXPECT_TRUE(find<QCheckBox>(name).isVisible()) << name;
}

// Languages 0 and 1 lock the second combo to their own index. Leaving them for language 7
// re-enables the combo but keeps index 1.
TEST_F(OptionsTest, LanguagesZeroAndOneAreTheirOwnSecondLanguage) {
    open();
    auto& second = find<QComboBox>("cboSecondLanguage");
    window->chooseLanguage(1);
    EXPECT_FALSE(second.isEnabled());
    EXPECT_EQ(second.currentIndex(), 1);
    window->chooseLanguage(7);
    EXPECT_TRUE(second.isEnabled());
    EXPECT_EQ(second.currentIndex(), 1) << "the previous second language stays";
    window->chooseLanguage(0);
    EXPECT_EQ(second.currentIndex(), 0);
    EXPECT_FALSE(second.isEnabled());
}

TEST_F(OptionsTest, LinkLabelTakesTheHeadingFontOfTheLanguage) {
    for (const auto& [language, family] : {std::pair{7, kDefaultHeadingFont}, std::pair{3, kSansSerifHeadingFont},
                                           std::pair{14, kSansSerifHeadingFont}, std::pair{0, kDefaultHeadingFont}}) {
        // The heading font is picked when the dialog is built, so the language is set before each
        // open(). Languages 7 and 0 get the default font; 3 and 14 get the sans-serif one.
        setLanguage(static_cast<qint16>(language));
        open();
        EXPECT_EQ(find<QLabel>("lblWebSite").font().family(), family) << "language " << language;
    }
}

TEST_F(OptionsTest, TrackingOffDisablesThePeriodButKeepsIt) {
    open();
    auto& period = find<QComboBox>("cboTrackChanges");
    find<QCheckBox>("chkTrackChanges").setChecked(false);
    EXPECT_FALSE(period.isEnabled());
    EXPECT_EQ(period.currentIndex(), 2);
    find<QCheckBox>("chkTrackChanges").setChecked(true);
    EXPECT_TRUE(period.isEnabled());
}

TEST_F(OptionsTest, SeveralCollectionsForceTheChooserAtStart) {
    // Must be set before open(). The dialog then shows the box checked and disabled.
    session.showDialogAtStartForced = true;
    open();
    auto& box = find<QCheckBox>("chkShowDialogAtStart");
    EXPECT_TRUE(box.isChecked());
    EXPECT_FALSE(box.isEnabled());
}

} // namespace
