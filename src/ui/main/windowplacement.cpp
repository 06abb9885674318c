/*
 * Computes window rectangles from a screen's free area without touching any window.
 */
#include "ui/main/windowplacement.h"

#include <algorithm>

namespace windowPlacement {

QSize minimumSize(const QRect& available) { return kDesignedSize.boundedTo(available.size()); }

QSize startSize(const QRect& available) { return kStartSize.boundedTo(available.size()); }

namespace {

// The rectangle of `size` at `topLeft`, moved until it lies wholly on the area (which is at least as large).
QRect keptOn(QPoint topLeft, const QSize& size, const QRect& available) {
    // std::clamp needs the low bound not above the high one, so callers first bound the size to
    // the area. Example: area x 0..1920, width 1000, x 1500 gives 920.
    const int left = std::clamp(topLeft.x(), available.left(), available.left() + available.width() - size.width());
    const int top = std::clamp(topLeft.y(), available.top(), available.top() + available.height() - size.height());
    return QRect(QPoint(left, top), size);
}

} // namespace

std::optional<QRect> restoredGeometry(const QRect& stored, const QRect& available) {
    if (stored.isEmpty() || available.isEmpty() || !stored.intersects(available))
        return std::nullopt;
    // Minimum first, then the area: since the minimum never exceeds the area, the result always
    // fits. A stored 800 × 500 becomes 979 × 541.
    const QSize size = stored.size().expandedTo(minimumSize(available)).boundedTo(available.size());
    return keptOn(stored.topLeft(), size, available);
}

QRect placedOver(const QSize& wanted, const QRect& owner, const QRect& available) {
    const QSize size = wanted.boundedTo(available.size());
    // Half the size back from the owner's centre puts the new window's centre on it.
    const QPoint centred = owner.center() - QPoint(size.width() / 2, size.height() / 2);
    return keptOn(centred, size, available);
}

} // namespace windowPlacement
