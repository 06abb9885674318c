/*
 * Works out the image position of each tab icon and years-table row from the collection's two icon
 * modes. Each public method reads its mode from Data. It runs a completeness test only when the
 * mode is 2 or higher, then hands the answer to choose, which picks the coloured picture, the grey
 * one or none. The tests pick the Profi or Standard rule through byProfiTest, and TabModel turns
 * outer tab positions into countries and nominals. Two tests hide the additional coins in Data
 * while they run, through a scoped guard that restores the earlier setting.
 */
#include "ui/main/tabicons.h"

#include "model/data.h"
#include "ui/controls/imagelist.h"
#include "ui/main/pages/allcoinspage.h"
#include "ui/pictures/picturerenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr int kSymbolColoured = 16;
constexpr int kSymbolGrey = 32;

// Modes 4 and 5 judge by the Standard rule even in Profi mode.
bool standardRule(int mode) { return mode >= 4; }

// In Profi mode with set-only coins not shown, a coin that exists only in collectors' sets need not be collected.
bool excused(const Data& data, const coin& c) {
    return data.professional() && !data.displaySetOnly() && !c.isVisibleAnyNotSetOnly();
}

// A coin counts as missing only when it exists, is visible and has no copies. When withExcuse is
// set, a coin that excused clears is not missing.
bool missingByNumber(const Data& data, const coin* c, bool withExcuse) {
    return c && c->isVisibleAtAll() && c->number() == 0 && !(withExcuse && excused(data, *c));
}

// While an inner tab's icon is worked out, the additional coins count as hidden.
class AdditionalCoinsHidden {
public:
    // Saves the current setting before forcing it on, so the destructor puts back whatever was
    // there, even when guards nest. Copying is deleted so the setting is restored exactly once.
    explicit AdditionalCoinsHidden(Data& data) : m_data(data), m_before(data.displayNoAdditionalcoins()) {
        m_data.setDisplayNoAdditionalcoins(true);
    }
    ~AdditionalCoinsHidden() { m_data.setDisplayNoAdditionalcoins(m_before); }
    AdditionalCoinsHidden(const AdditionalCoinsHidden&) = delete;
    AdditionalCoinsHidden& operator=(const AdditionalCoinsHidden&) = delete;

private:
    Data& m_data;
    bool m_before;
};

} // namespace

// For example, p = 3 gives 4 coloured and 20 grey, and p = 15 gives 33 and 34. The first range
// thus fills 1..15 and 17..31, leaving 16 free.
int flagImageIndex(int p, bool grey) {
    if (p <= 14)
        return grey ? p + 17 : p + 1;
    return grey ? 2 * p + 4 : 2 * p + 3;
}

TabIcons::TabIcons(Data& data, int additionalCoins) : m_data(data), m_tabs(data, additionalCoins) {}

// Mode 1 is always coloured, and modes 2 to 5 are coloured when complete. An incomplete tab is
// grey only in modes 3 and 5; modes 2 and 4, mode 0 and any other value give 0.
int TabIcons::choose(int mode, bool complete, int coloured, int grey) {
    if (mode == 1 || (mode >= 2 && mode <= 5 && complete))
        return coloured;
    return (mode == 3 || mode == 5) ? grey : 0;
}

// The Profi test applies only when the mode does not force the Standard rule and the program is in
// Profi mode.
bool TabIcons::byProfiTest(int mode) const { return !standardRule(mode) && m_data.professional(); }

int TabIcons::flagOf(int displayIndex, bool grey) const {
    return flagImageIndex(m_data.getCcsIndexByDisplayIndex(displayIndex), grey);
}

int TabIcons::outerTab(int t) const {
    const int mode = m_data.tabIconMode();
    // Modes 0 and 1 never need completeness, so the tests are skipped there; the intro, reports
    // and out-of-range tabs fall to 0.
    const bool judged = mode >= 2;
    switch (m_tabs.kindOf(t)) {
    case TabModel::Kind::Country: {
        const int d = m_tabs.countryOf(t);
        return choose(mode, judged && countryComplete(d, mode), flagOf(d, false), flagOf(d, true));
    }
    case TabModel::Kind::Nominal:
        // -1 judges the nominal across every coin set of every shown country.
        return choose(mode, judged && nominalComplete(m_tabs.nominalOf(t), -1, mode), kSymbolColoured, kSymbolGrey);
    case TabModel::Kind::AdditionalCoins:
        return choose(mode, judged && additionalComplete(mode), kSymbolColoured, kSymbolGrey);
    default: return 0;
    }
}

int TabIcons::countryInnerTab(int displayIndex, int innerTab) const {
    const int mode = m_data.innerTabIconMode();
    // innerTab counts from 1, so innerTab - 1 is the coin set.
    const bool complete = mode >= 2 && coinsetComplete(displayIndex, innerTab - 1, mode);
    return choose(mode, complete, flagOf(displayIndex, false), flagOf(displayIndex, true));
}

int TabIcons::nominalPageTab(int coinIndex, int pageTab) const {
    const int mode = m_data.innerTabIconMode();
    // Holds for the whole function, so nominalComplete sees the additional coins hidden.
    AdditionalCoinsHidden hidden(m_data);
    const bool complete = mode >= 2 && nominalComplete(coinIndex, pageTab - 1, mode);
    return choose(mode, complete, kEuropeColoured, kEuropeGrey);
}

int TabIcons::yearTab(const QString& caption) const {
    const int mode = m_data.innerTabIconMode();
    return choose(mode, mode >= 2 && yearComplete(caption, mode), kEuropeColoured, kEuropeGrey);
}

int TabIcons::tableRow(int displayIndex, bool complete) const {
    return choose(m_data.innerTabIconMode(), complete, flagOf(displayIndex, false), flagOf(displayIndex, true));
}

bool TabIcons::countryComplete(int displayIndex, int mode) const {
    const countryCoinSet* country = m_data.countryCoinSet(displayIndex);
    if (!country)
        return false;
    return byProfiTest(mode) ? !country->anyCoinMissingCountryProf() : !country->anyCoinMissingStandard();
}

// Every shown country's coin c, in all its coin sets or only in coin set `only` (-1 for all).
bool TabIcons::nominalComplete(int coinIndex, int only, int mode) const {
    const bool profi = byProfiTest(mode);
    // Walks display indices up to the visible country count. With no visible countries nothing can
    // be missing, and the nominal counts as complete.
    for (int d = 0; d < m_tabs.visibleCountries(); ++d) {
        const countryCoinSet* country = m_data.countryCoinSet(d);
        for (int k = 0; country && k < country->getNumberOfCoinSets(); ++k) {
            const coinset* set = country->existingCoinset(k);
            // Absent coin sets are passed over rather than counted as missing.
            if (!set || (only >= 0 && k != only))
                continue;
            const coin* c = set->existingCoin(coinIndex);
            // Under the Standard rule the set-only excuse is allowed only for modes 4 and 5
            // (standardRule).
            const bool missing = profi ? (c && c->isVisibleAtAll() && set->coinMissingCountryProf(coinIndex))
                                       : missingByNumber(m_data, c, standardRule(mode));
            if (missing)
                return false;
        }
    }
    return true;
}

bool TabIcons::coinsetComplete(int displayIndex, int k, int mode) const {
    const countryCoinSet* country = m_data.countryCoinSet(displayIndex);
    if (!country)
        return false;
    const bool profi = byProfiTest(mode);
    AdditionalCoinsHidden hidden(m_data);
    // An index past the last coin set stands for the additional coins, which are judged through
    // coin set 0; without a coin set 0 the tab is incomplete.
    if (k >= country->getNumberOfCoinSets()) {
        const coinset* first = country->existingCoinset(0);
        return first && !(profi ? first->anyAdditionalCoinMissingProf() : first->anyAdditionalCoinMissingStandard());
    }
    const coinset* set = country->existingCoinset(k);
    return set && !(profi ? set->anyCoinMissingCountryProf() : set->anyCoinMissingStandard());
}

bool TabIcons::additionalComplete(int mode) const {
    return standardRule(mode) ? m_data.allAdditionalCoinsExistInCollectionStandardMode()
                              : m_data.allAdditionalCoinsExistInCollection();
}

bool TabIcons::yearComplete(const QString& caption, int mode) const {
    const int year = AllCoinsPage::tabYear(caption);
    const bool special = AllCoinsPage::tabIsSpecial(caption);
    const int later = AllCoinsPage::tabLaterNumber(caption);
    return standardRule(mode) ? m_data.allAdditionalCoinsExistInCollectionStandardModeForYearSpecial(year, special, later)
                              : m_data.allAdditionalCoinsExistInCollectionForYearSpecial(year, special, later);
}

namespace {

QImage europeSymbol() {
    constexpr int size = 16;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 51, 153));
    painter.drawEllipse(QRectF(0, 0, size, size));
    painter.setBrush(QColor(255, 204, 0));
    // Twelve dots 30 degrees apart on a circle of radius 5.2 around the centre (8, 8) of the
    // 16-pixel disc.
    for (int star = 0; star < 12; ++star) {
        const qreal angle = star * M_PI / 6.0;
        painter.drawEllipse(QPointF(8 + 5.2 * std::cos(angle), 8 + 5.2 * std::sin(angle)), 1.0, 1.0);
    }
    return image;
}

} // namespace

void fillEuropeImages(ImageList& list) {
    const QImage coloured = europeSymbol();
    // Cleared first so the coloured picture always comes first and the grey one second.
    list.clear();
    list.add(coloured);
    list.add(greyImage(coloured));
}
