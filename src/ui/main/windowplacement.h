#pragma once

#include <QRect>
#include <QSize>
#include <optional>

// Where the main window stands on the screen. Everything is in logical pixels, the units of
// QScreen::availableGeometry() and of a window's geometry at any scale factor, so that a rectangle stored at
// one scale factor comes back inside the screen at another. Pure functions, so that every rule can be checked
// without a screen.
namespace windowPlacement {

// The window's designed size (14685 × 8115 twips at 15 twips per pixel): the smallest it can be made.
constexpr QSize kDesignedSize{979, 541};
// Its size when the user has never placed it.
constexpr QSize kStartSize{1000, 720};

// The smallest size on a screen whose free area is `available`: the designed size, but never larger than that
// area, so that a small or strongly scaled screen still shows the whole window with its buttons.
QSize minimumSize(const QRect& available);

// The size of a window never placed by the user: the start size, inside the free area.
QSize startSize(const QRect& available);

// The stored rectangle as the window takes it again. None (the window keeps its place and size) when the
// rectangle is empty or lies wholly off the free area. Otherwise it is made no larger than the area and no
// smaller than the minimum, and moved until it lies wholly on the area.
std::optional<QRect> restoredGeometry(const QRect& stored, const QRect& available);

// Where a window of its own (the charts) opens in front of the main window: its wanted size, but no larger than
// the free area, centred over `owner` and moved until it lies wholly on the area.
QRect placedOver(const QSize& wanted, const QRect& owner, const QRect& available);

} // namespace windowPlacement
