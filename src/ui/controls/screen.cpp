/*
 * Converts between pixels and twips (1440 per inch) using the primary screen's logical dots per
 * inch. It falls back to 96 when there is no screen or the screen reports a value of zero or less.
 */
#include "ui/controls/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
double screenDpi(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

// At 96 dpi one pixel is 15 twips; at 144 dpi it is 10.
double twipsPerPixelX() { return 1440.0 / screenDpi(true); }
double twipsPerPixelY() { return 1440.0 / screenDpi(false); }
double pixelsToTwipsX(double x) { return x * twipsPerPixelX(); }
double pixelsToTwipsY(double y) { return y * twipsPerPixelY(); }
double twipsToPixelsX(double x) { return x / twipsPerPixelX(); }
double twipsToPixelsY(double y) { return y / twipsPerPixelY(); }
