/*
 * Turns plain sizes into the main window's geometry: the map fitted to its ratio, the side of the
 * coin pictures, the split of the country page between coin grid and details panel, and the
 * stacking of the intro page's right column. No function keeps state, so each result depends only
 * on its arguments.
 */
#include "ui/main/mainlayout.h"

#include <algorithm>
#include <cmath>

namespace mainLayout {

QRect mapRect(const QRect& space) {
    if (space.width() <= 0 || space.height() <= 0)
        return QRect(space.topLeft(), QSize(0, 0));
    // Example: a 1000×600 space is wider than the ratio, so width = lround(600 × 1.1126331) = 668,
    // centred at left + 166. A 600×1000 space gets height lround(600 / 1.1126331) = 539 at its
    // top-left.
    if (double(space.width()) / space.height() >= kMapRatio) {
        const int width = int(std::lround(space.height() * kMapRatio));
        return QRect(space.left() + (space.width() - width) / 2, space.top(), width, space.height());
    }
    return QRect(space.left(), space.top(), space.width(), int(std::lround(space.width() / kMapRatio)));
}

int pictureSide(int width, int height, int columns, int cellExtraWidth, int cellExtraHeight, int rowGap) {
    // max(1, columns) keeps a zero column count from dividing by zero. Example: width 1000, 11
    // columns, extra 10 gives 1000/11 − 10 = 80.
    const int byWidth = width / std::max(1, columns) - cellExtraWidth;
    // Two rows plus three gaps share the height. With height 500, gap 6 and extra 40, this is (500
    // − 18)/2 − 40 = 201. The smaller side, 80, wins and is clamped into 48..184.
    const int byHeight = (height - 3 * rowGap) / 2 - cellExtraHeight;
    return std::clamp(std::min(byWidth, byHeight), kSmallestPicture, kLargestPicture);
}

CountryAreas countryAreas(const QRect& inner, int detailsWanted) {
    CountryAreas areas;
    const int gap = 4;
    // Example with inner width 1000: wanting 250 gives max(250, 300) = 300 and a 696-pixel coin
    // grid after the 4-pixel gap. Wanting 500 is capped at 400.
    const int grown = std::max(detailsWanted, int(inner.width() * kDetailsShare));
    const int details = std::max(0, std::min(grown, int(inner.width() * kDetailsLargestShare)));
    // The panel is right-aligned: QRect's right() is left + width − 1, hence the + 1.
    areas.details = QRect(inner.right() - details + 1, inner.top(), details, inner.height());
    areas.coins = QRect(inner.left(), inner.top(), std::max(0, inner.width() - details - gap), inner.height());
    areas.years = inner;
    return areas;
}

IntroColumn introColumn(const QRect& page, int contentTop, int contentButtons, const IntroMetrics& m) {
    IntroColumn c;
    const QSize button(m.buttonWidth, m.buttonHeight);
    const int right = page.right() - m.margin;
    const int bottom = page.bottom() - m.margin;
    // Cancel sits in the bottom-right corner inside the margin. Save sits one button and one gap
    // to its left, and its left edge is the column's left().
    c.cmdCancel = QRect(QPoint(right - m.buttonWidth + 1, bottom - m.buttonHeight + 1), button);
    c.cmdSave = c.cmdCancel.translated(-(m.buttonWidth + m.buttonGap), 0);
    const int width = m.columnWidth();
    c.fraOverviewIntro = QRect(c.left(), c.cmdSave.top() - m.boxGap - m.boxHeight, width, m.boxHeight);
    // Bottom-up stacking on an 800-high page: cancel top 767, intro box top 767 − 6 − 158 = 603,
    // options top 603 − 2 − 25 = 576, today's box top 576 − 6 − 158 = 412.
    c.cmdOptions = QRect(QPoint(c.left(), c.fraOverviewIntro.top() - 2 - m.buttonHeight), button);
    c.fraOverviewToday = QRect(c.left(), c.cmdOptions.top() - m.boxGap - m.boxHeight, width, m.boxHeight);
    for (int i = 0; i < contentButtons; ++i)
        c.cmdContent.append(QRect(c.left(), contentTop + i * m.contentStep, width, m.buttonHeight));
    const int contentBottom = c.cmdContent.isEmpty() ? contentTop : c.cmdContent.last().bottom();
    // Example: five content buttons from top 100 end at bottom 252, and 252 + 6 ≤ 412, so the box
    // fits. Options then moves up to 412, and today's box spans from 443 down to 596, just above
    // the intro box.
    c.todayFits = contentBottom + m.boxGap <= c.fraOverviewToday.top();
    if (c.todayFits) {
        c.cmdOptions.moveTop(c.fraOverviewToday.top());
        c.fraOverviewToday.setTop(c.cmdOptions.bottom() + 1 + m.boxGap);
        c.fraOverviewToday.setBottom(c.fraOverviewIntro.top() - 1 - m.boxGap);
    }
    // Notes shares the options row but is aligned with cancel in the column's right half.
    c.cmdGeneralNotes = QRect(QPoint(c.cmdCancel.left(), c.cmdOptions.top()), button);
    return c;
}

} // namespace mainLayout
