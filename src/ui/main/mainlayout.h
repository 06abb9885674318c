#pragma once

#include <QRect>
#include <QVector>

// The arithmetic of the main window's layout, in logical pixels (Qt scales them to the screen, so a
// high-resolution screen gets the same layout at its own density). Pure functions, so that every rule can be
// checked without a window.
namespace mainLayout {

// The euro map's width-to-height ratio.
constexpr double kMapRatio = 1.1126331;
// Coin pictures grow with the window up to this side; beyond it the gaps between the cells grow.
constexpr int kLargestPicture = 184;
constexpr int kSmallestPicture = 48;

// The map in the space left of the button column: as high as the space and centred when the space is wider than
// the ratio, else as wide as the space at its left edge.
QRect mapRect(const QRect& space);

// The side of the square coin pictures when `columns` cells stand in a row of `width` pixels and two rows share
// `height` pixels; `cellExtraHeight` is what a cell needs below its picture (caption and buttons), `cellExtraWidth`
// beside it, `rowGap` between and around the rows.
int pictureSide(int width, int height, int columns, int cellExtraWidth, int cellExtraHeight, int rowGap);

// The country page's inner page: the coin grid fraCoins left of the details panel fraCoins2; the years table
// fraYears fills the whole inner page. The panel is as wide as it wants to be (`detailsWanted`: its tabs' full
// captions, its copies table's columns) and grows with the page to a share of it, but never takes more than a
// larger share, so that the coin grid keeps its room.
constexpr double kDetailsShare = 0.3;
constexpr double kDetailsLargestShare = 0.4;
struct CountryAreas {
    QRect coins, details, years;
};
CountryAreas countryAreas(const QRect& inner, int detailsWanted);

// The intro page's right column, from the bottom up: save and cancel, the overview box, settings and notes,
// the box of today's changes; the content buttons from the top down. When the content buttons reach the
// box of today's changes there is no room for it: it is hidden and settings and notes stay above the overview.
struct IntroColumn {
    QRect cmdSave, cmdCancel, fraOverviewIntro, cmdOptions, cmdGeneralNotes, fraOverviewToday;
    QVector<QRect> cmdContent;
    bool todayFits = false;
    int left() const { return cmdSave.left(); }
};

struct IntroMetrics {
    int margin = 8;      // 120 twips
    int buttonWidth = 110;
    int buttonHeight = 25;
    int buttonGap = 7;   // 105 twips
    int boxHeight = 158; // 2370 twips
    int boxGap = 6;      // 90 twips
    int contentStep = 32; // 480 twips
    int columnWidth() const { return 2 * buttonWidth + buttonGap; }
};

// `page` is the intro page's rectangle, `contentTop` the top of the first content button.
IntroColumn introColumn(const QRect& page, int contentTop, int contentButtons, const IntroMetrics& m = {});

} // namespace mainLayout
