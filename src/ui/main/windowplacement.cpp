#include "ui/main/windowplacement.h"

#include <algorithm>

namespace windowPlacement {

QSize minimumSize(const QRect& available) { return kDesignedSize.boundedTo(available.size()); }

QSize startSize(const QRect& available) { return kStartSize.boundedTo(available.size()); }

std::optional<QRect> restoredGeometry(const QRect& stored, const QRect& available) {
    if (stored.isEmpty() || available.isEmpty() || !stored.intersects(available))
        return std::nullopt;
    const QSize size = stored.size().expandedTo(minimumSize(available)).boundedTo(available.size());
    const int left = std::clamp(stored.left(), available.left(), available.left() + available.width() - size.width());
    const int top = std::clamp(stored.top(), available.top(), available.top() + available.height() - size.height());
    return QRect(QPoint(left, top), size);
}

} // namespace windowPlacement
