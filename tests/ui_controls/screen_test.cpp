/*
 * Checks that conversions between twips and pixels follow the screen's twips per pixel, and that a
 * twip value survives a trip to pixels and back.
 */
#include "ui/controls/screen.h"

#include <gtest/gtest.h>

namespace {

TEST(Screen, TwipsFollowTheScreen) {
    const double perPixel = twipsPerPixelX();
    EXPECT_GT(perPixel, 0.0);
    EXPECT_DOUBLE_EQ(twipsToPixelsX(3000), 3000 / perPixel);
    EXPECT_DOUBLE_EQ(pixelsToTwipsY(twipsToPixelsY(1440)), 1440);
    // The exact value is checked only on a 96 dpi screen: 3000 twips / 15 = 200 pixels.
    if (perPixel == 15.0) {
        EXPECT_DOUBLE_EQ(twipsToPixelsX(3000), 200.0);
    }
}

} // namespace
