/*
 * Tests for the HTML report options dialog and the face value dialog, both built over a
 * TinyCatalogue's data. The local control helper finds children by object name and adds a named
 * failure when one is missing. ColourDialogTestMode switches colourDialog into test mode for a
 * scope, so the colour buttons take queued answers instead of asking. Both dialogs are checked for
 * what they show, and the options dialog also for what it stores on OK.
 */
#include "reports/reporttypes.h"
#include "support/guards.h"
#include "support/tinycatalogue.h"
#include "ui/dialogs/frmhtmloptions.h"
#include "ui/dialogs/frmnominalvalue.h"
#include "ui/shell/colourdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Adds a non-fatal failure naming the control when none is found, and still returns the pointer.
template <typename T> T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The colour dialog answers from the queue while it lives.
struct ColourDialogTestMode {
    // The destructor switches test mode off when the scope ends, even after a failed check.
    ColourDialogTestMode() { colourDialog::setTestMode(true); }
    ~ColourDialogTestMode() { colourDialog::setTestMode(false); }
};

TEST(HtmlOptions, PreviewColourReadsThreeHexPairsOfASevenCharacterText) {
    struct Case { const char* text; QColor colour; };
    // Texts that are too short or empty give white, and the first character is never checked. Hex
    // digits read in either case, and each pair keeps only its leading valid digits, so "FG" reads
    // as F = 15 and "1Z" as 1.
    const Case cases[] = {
        {"#FF0000", QColor(255, 0, 0)}, {"#FF00", Qt::white},           {"xFF0000", QColor(255, 0, 0)},
        {"#0a0B0c", QColor(10, 11, 12)}, {"#FG1Z00", QColor(15, 1, 0)}, {"", Qt::white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmHtmlOptions::previewColour(QString::fromLatin1(c.text)), c.colour) << c.text;
    // Values outside 0 to 10000, and texts that are not numbers, fall back to "600". Both ends of
    // that range pass unchanged.
    for (const char* width : {"12000", "-5", "abc", "70000", ""})
        EXPECT_EQ(frmHtmlOptions::checkedTableWidth(QString::fromLatin1(width)), QStringLiteral("600")) << width;
    for (const char* width : {"0", "10000", "450"})
        EXPECT_EQ(frmHtmlOptions::checkedTableWidth(QString::fromLatin1(width)), QString::fromLatin1(width));
}

TEST(HtmlOptions, ColoursFromTheDialogDefaultsAndOk) {
    LanguageGuard languages;
    ColourDialogTestMode colours;
    TinyCatalogue tiny;
    Data& data = tiny.data;
    // The extended HTML style shows the table width field; plain StyleHtml hides it.
    data.setReportsReportStyle(StyleHtmlExtended);
    frmHtmlOptions window(data);
    auto* report = control<QLineEdit>(window, "txtReportColour");
    EXPECT_EQ(report->text(), QStringLiteral("#E2E2E2"));
    // The field's style sheet carries its colour in lower-case hex.
    EXPECT_TRUE(report->styleSheet().contains(QStringLiteral("#e2e2e2"))) << "the field shows its colour";
    colourDialog::queueAnswer(QColor(0, 0, 255));
    // Button _4 fills the border colour, _5 the table colour sets and _0 the report colour. Each
    // colour is written as upper-case #RRGGBB, so (10, 200, 3) becomes #0AC803.
    control<QPushButton>(window, "cmdColorChooser_4")->click();
    EXPECT_EQ(control<QLineEdit>(window, "txtBorderColour")->text(), QStringLiteral("#0000FF"));
    colourDialog::queueAnswer(QColor(10, 200, 3));
    control<QPushButton>(window, "cmdColorChooser_5")->click();
    EXPECT_EQ(control<QLineEdit>(window, "txtTableColourSets")->text(), QStringLiteral("#0AC803"));
    // An empty answer stands for a cancelled colour dialog.
    colourDialog::queueAnswer(std::nullopt);
    control<QPushButton>(window, "cmdColorChooser_0")->click();
    EXPECT_EQ(report->text(), QStringLiteral("#E2E2E2")) << "cancelled: nothing changes";

    auto* width = control<QLineEdit>(window, "txtTableWidth");
    EXPECT_FALSE(width->isHidden());
    width->setText(QStringLiteral("12000"));
    // Return checks the width at once, replacing 12000 with 600.
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(width->text(), QStringLiteral("600"));
    width->setText(QStringLiteral("450"));
    // A cleared report colour is stored as #FFFFFF on OK.
    report->clear();
    control<QLineEdit>(window, "txtTableColour")->setText(QStringLiteral("#123456"));
    EXPECT_EQ(data.reportsTableColour(), QStringLiteral("#E9E9F3")) << "nothing is stored before OK";
    control<QPushButton>(window, "cmdOK")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(data.reportsReportColour(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(data.reportsTableColour(), QStringLiteral("#123456"));
    EXPECT_EQ(data.reportsBorderColour(), QStringLiteral("#0000FF"));
    EXPECT_EQ(data.htmlReportTableWidth(), 450);

    data.setReportsReportStyle(StyleHtml);
    frmHtmlOptions second(data);
    EXPECT_TRUE(control<QLineEdit>(second, "txtTableWidth")->isHidden());
    control<QLineEdit>(second, "txtBorderColour")->clear();
    // Defaults restores the table colour sets to #E1E1FF and the report colour to #E2E2E2. The
    // border is cleared again afterwards, so it is stored as black.
    control<QPushButton>(second, "cmdDefaults")->click();
    EXPECT_EQ(control<QLineEdit>(second, "txtTableColourSets")->text(), QStringLiteral("#E1E1FF"));
    control<QLineEdit>(second, "txtBorderColour")->clear();
    control<QPushButton>(second, "cmdOK")->click();
    EXPECT_EQ(data.reportsBorderColour(), QStringLiteral("#000000")) << "an empty border stores black";
    EXPECT_EQ(data.reportsReportColour(), QStringLiteral("#E2E2E2"));
    // The width is hidden in this style, so the 450 from the first dialog stays.
    EXPECT_EQ(data.htmlReportTableWidth(), 450) << "the hidden width is not stored";
}

struct NominalValueTest : ::testing::Test {
    NominalValueTest() {
        // One coinset holding two variants and one commemorative, which together give the 7.50 and
        // 3.00 amounts below.
        coinset& set = tiny.addCoinset(tiny.addCountry(QStringLiteral("Finland")), QStringLiteral("Series 1"),
                                       {QStringLiteral("2004")}, {QStringLiteral("Vantaa")});
        tiny.addVariant(set, 7, 1, 1, 1);
        tiny.addVariant(set, 5, 1, 1, 3);
        tiny.addCommemorative(set, 1, 1, TinyCatalogue::Kind::Plain, QStringLiteral("Motive"), 2);
        // Professional mode shows the value columns as well as the face value ones.
        tiny.data.setProfessional(true);
    }
    QString value(frmNominalValue& window, const char* name) { return control<QLabel>(window, name)->text(); }
    bool shown(frmNominalValue& window, const char* name) { return !control<QLabel>(window, name)->isHidden(); }
    LanguageGuard languages;
    TinyCatalogue tiny;
};

// The window's amounts are written as the interface language writes numbers, whatever the user's locale.
TEST_F(NominalValueTest, AmountsFollowTheLanguageOfTheWindow) {
    setLanguage(0);
    frmNominalValue german(tiny.data);
    // Language 0 writes a decimal comma, and language 1 a decimal point.
    EXPECT_EQ(value(german, "lblNominalValue"), QStringLiteral("7,50 Euro"));
    setLanguage(1);
    frmNominalValue english(tiny.data);
    EXPECT_EQ(value(english, "lblNominalValue"), QStringLiteral("7.50 Euro"));
}

TEST_F(NominalValueTest, FaceValuesOfTheCollectionAndItsSpareCopies) {
    tiny.data.setHideValue2Columns(false);
    frmNominalValue window(tiny.data);
    EXPECT_EQ(value(window, "lblNominalValue"), QStringLiteral("7.50 Euro")) << "2 € + 3 × 50 c + 2 × 2 € commemorative";
    EXPECT_EQ(value(window, "lblNominalSwapValue"), QStringLiteral("3.00 Euro"));
    EXPECT_EQ(value(window, "lblValueValue"), QStringLiteral("7.50 Euro"));
    EXPECT_EQ(value(window, "lblValueSwapValue2"), QStringLiteral("3.00 Euro"));
    EXPECT_TRUE(shown(window, "lblValue2") && shown(window, "lblValueSwapValue2"));
    // With both value columns shown, their labels end in " (1)" and " (2)".
    EXPECT_TRUE(value(window, "lblValue").endsWith(QStringLiteral(" (1)")));
    EXPECT_TRUE(value(window, "lblValue2").endsWith(QStringLiteral(" (2)")));

    tiny.data.setDisplayNoAdditionalcoins(true);
    tiny.data.setHideValue2Columns(true);
    frmNominalValue without(tiny.data);
    // 7.50 − 3.50 = 4.00, the 2 × 2 € commemorative coins. The spare copies drop by 3.00 − 1.00 =
    // 2.00.
    EXPECT_EQ(value(without, "lblNominalValue"), QStringLiteral("3.50 Euro")) << "commemorative coins switched off";
    EXPECT_EQ(value(without, "lblNominalSwapValue"), QStringLiteral("1.00 Euro"));
    EXPECT_TRUE(shown(without, "lblValue") && !shown(without, "lblValue2"));
    // Only one value column is left, so its label loses the " (1)" number.
    EXPECT_FALSE(value(without, "lblValue").endsWith(QStringLiteral(" (1)")));

    tiny.data.setProfessional(false);
    frmNominalValue standard(tiny.data);
    EXPECT_TRUE(shown(standard, "lblNominal") && shown(standard, "lblNominalSwapValue"));
    // Standard mode keeps the face value labels and hides every value label.
    EXPECT_FALSE(shown(standard, "lblValue") || shown(standard, "lblValueSwapValue") || shown(standard, "lblValue2"));
    control<QPushButton>(standard, "cmdOK")->click();
    EXPECT_EQ(standard.result(), QDialog::Accepted);
}

} // namespace
