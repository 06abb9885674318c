/*
 * Tests of windowPlacement: how a stored window rectangle is fitted onto a screen's free area or
 * dropped, the minimum and start sizes that follow from that area, and where a window of its own
 * is placed over the main window.
 */
#include "ui/main/windowplacement.h"

#include <gtest/gtest.h>

namespace {

using windowPlacement::restoredGeometry;

// Free areas in logical pixels: a 1600 × 1000 screen at scale 1 (a panel of 40 at the top) and at scale 2, and
// a screen right of a first one.
const QRect kScale1(0, 40, 1600, 960);
const QRect kScale2(0, 20, 800, 480);
const QRect kRightScreen(1920, 0, 1366, 728);

struct Placement {
    const char* what;
    QRect stored;
    QRect available;
    std::optional<QRect> expected;
};

// As traced in the cases: a rectangle partly below the area moves up until its bottom meets the
// area's, so 1000 − 720 gives y 280; one that is too wide is cut to 1600 and starts at x 0;
// nothing comes back when it lies wholly outside or is empty.
TEST(WindowPlacement, TheStoredRectangleComesBackWhollyOnTheFreeArea) {
    const Placement cases[] = {
        {"fits: unchanged", {100, 100, 1040, 760}, kScale1, QRect(100, 100, 1040, 760)},
        {"stored at scale 1 over the whole screen, shown at scale 2", {0, 0, 1600, 1000}, kScale2, QRect(0, 20, 800, 480)},
        {"too wide and too far right: as wide as the area, at its right edge", {900, 100, 1700, 700}, kScale1,
         QRect(0, 100, 1600, 700)},
        {"partly below the area: moved up", {100, 800, 1000, 720}, kScale1, QRect(100, 280, 1000, 720)},
        {"partly left of the area: moved right", {-300, 100, 1000, 720}, kScale1, QRect(0, 100, 1000, 720)},
        {"above the panel: moved below it", {10, 0, 1000, 720}, kScale1, QRect(10, 40, 1000, 720)},
        {"smaller than the designed size: grows to it", {200, 200, 600, 300}, kScale1, QRect(200, 200, 979, 541)},
        {"smaller than the designed size on a small area: as large as the area", {0, 0, 600, 300}, kScale2,
         QRect(0, 20, 800, 480)},
        {"on a second screen, a little too low", {2000, 50, 1200, 700}, kRightScreen, QRect(2000, 28, 1200, 700)},
        {"wholly left of the area: not applied", {-2000, 100, 1100, 700}, kScale1, std::nullopt},
        {"wholly below the area: not applied", {100, 1200, 1000, 700}, kScale1, std::nullopt},
        {"empty: not applied", {100, 100, 0, 0}, kScale1, std::nullopt},
    };
    for (const Placement& c : cases)
        EXPECT_EQ(restoredGeometry(c.stored, c.available), c.expected) << c.what;
}

// The minimum is the designed 979 × 541 unless the area is smaller, and the start size is 1000 ×
// 720 cut to the area, so a 576-high area gives 1000 × 576.
TEST(WindowPlacement, TheDesignedSizeIsTheMinimumUnlessTheScreenIsSmaller) {
    EXPECT_EQ(windowPlacement::minimumSize(kScale1), QSize(979, 541));
    EXPECT_EQ(windowPlacement::minimumSize(QRect(0, 0, 1280, 720)), QSize(979, 541));
    EXPECT_EQ(windowPlacement::minimumSize(kScale2), QSize(800, 480));
    EXPECT_EQ(windowPlacement::startSize(kScale1), QSize(1000, 720));
    EXPECT_EQ(windowPlacement::startSize(QRect(0, 0, 1024, 576)), QSize(1000, 576)) << "1280 × 720 at 125 %";
}

TEST(WindowPlacement, AWindowOfItsOwnOpensOverTheMainWindowAndStaysOnTheScreen) {
    using windowPlacement::placedOver;
    const QSize charts(900, 640);
    EXPECT_EQ(placedOver(charts, QRect(0, 40, 1000, 720), kScale1), QRect(49, 79, 900, 640)) << "centred";
    EXPECT_EQ(placedOver(charts, QRect(0, 0, 1000, 576), QRect(0, 0, 1024, 576)), QRect(49, 0, 900, 576))
        << "1280 × 720 at 125 %: no taller than the screen";
    // Centred over this main window the charts would end at x 1849 and y 919; they are moved back
    // until their right and bottom edges meet the area's, at 1600 and 900.
    EXPECT_EQ(placedOver(charts, QRect(1000, 300, 800, 600), QRect(0, 0, 1600, 900)), QRect(700, 260, 900, 640))
        << "moved back onto the screen";
    EXPECT_EQ(placedOver(charts, QRect(0, 20, 800, 480), kScale2), QRect(0, 20, 800, 480));
}

} // namespace
