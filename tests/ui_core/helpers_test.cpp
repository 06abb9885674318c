/*
 * Checks the shared UI helpers against real Qt widgets and the file system. showError is driven
 * through the message box test mode so the box is recorded instead of shown. The twips conversions
 * are checked against whatever screen the test runs on. fitTextScrollBar is run on a visible text
 * box as its text grows and shrinks. stretchPicture and subdirectoryExists are run on a label and
 * on a temporary folder.
 */
#include "core/helpers.h"
#include "core/messagebox.h"
#include "files/translations.h"
#include "support/recorder.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The text must end with the form, the number and the description in brackets, so the box can be
// traced to where the error arose.
TEST(Helpers, ShowErrorUsesTheGeneralBox) {
    useProgramFolder(QStringLiteral("program"));
    messageBox::setTestMode(true);
    messageBox::clearShownBoxes();
    showError(QStringLiteral("frmMain"), 13, QStringLiteral("Type mismatch"));
    ASSERT_EQ(messageBox::shownBoxes().size(), 1);
    EXPECT_EQ(messageBox::shownBoxes()[0].title, QStringLiteral("Error occurred!"));
    EXPECT_TRUE(messageBox::shownBoxes()[0].text.endsWith(QStringLiteral("\n\n(frmMain / 13 / Type mismatch)")));
    // Test mode is switched back by hand because no guard object restores it in this test.
    messageBox::setTestMode(false);
}

TEST(Helpers, TwipsFollowTheScreen) {
    const double perPixel = twipsPerPixelX();
    EXPECT_GT(perPixel, 0.0);
    // The X conversion divides by twipsPerPixelX; for example, at 15 twips per pixel 3000 twips
    // become 200 pixels, as checked below.
    EXPECT_DOUBLE_EQ(twipsToPixelsX(3000), 3000 / perPixel);
    // A round trip through pixels must give back the same twips, whatever the screen's ratio is.
    EXPECT_DOUBLE_EQ(pixelsToTwipsY(twipsToPixelsY(1440)), 1440);
    if (perPixel == 15.0) {
        EXPECT_DOUBLE_EQ(twipsToPixelsX(3000), 200.0);
    }
}

TEST(Helpers, ScrollBarOnlyWhenTheTextDoesNotFit) {
    QTextEdit box;
    box.resize(200, 80);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The box is shown so that its document is laid out against a real viewport before the text is
    // measured.
    box.show();
    box.setPlainText(QStringLiteral("short"));
    fitTextScrollBar(&box);
    // The helper replaces the as-needed policy with a fixed one, so the policy itself shows what
    // it decided.
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    box.setPlainText(QStringLiteral("line\n").repeated(30));
    fitTextScrollBar(&box);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Shrinking the text again must switch the bar back off, so the decision is made afresh on
    // every call.
    box.setPlainText(QStringLiteral("short again"));
    fitTextScrollBar(&box);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(Helpers, StretchPictureFillsTheBox) {
    QLabel box;
    box.resize(50, 30);
    stretchPicture(&box);
    // A label without a pixmap must come through the call unchanged rather than gain an empty
    // picture.
    EXPECT_TRUE(box.pixmap().isNull()) << "a box without a picture is left alone";
    QImage small(4, 4, QImage::Format_ARGB32);
    small.fill(Qt::red);
    box.setPixmap(QPixmap::fromImage(small));
    stretchPicture(&box);
    // The 4 by 4 picture is scaled to exactly the label's 50 by 30, without keeping its square
    // shape.
    EXPECT_EQ(box.pixmap().size(), QSize(50, 30));
}

TEST(Helpers, SubdirectoryExistsAppendsTheSlashAndComparesCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("reports"));
    // The path is passed as a modifiable copy because subdirectoryExists appends a slash to it in
    // place.
    QString path = dir.path();
    EXPECT_TRUE(subdirectoryExists(path, QStringLiteral("reports")));
    EXPECT_EQ(path, dir.path() + QLatin1Char('/'));
    // The name is compared with its case, so "Reports" does not match the folder "reports".
    EXPECT_FALSE(subdirectoryExists(path, QStringLiteral("Reports")));
    EXPECT_FALSE(subdirectoryExists(path, QStringLiteral("..")));
}

} // namespace
