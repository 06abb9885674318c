/*
 * Shows one country's coins as a grid of CoinCells: either the regular coins of the current coin
 * set, or one page of the additional coins of coin set 0 (m_additionalTab). The shared PageState
 * carries the current country, coin set, selected coin and paging offset between this page and
 * others. fillCountryPage fills the cells and the overview line, and selectCoin is the path that
 * sets the selection, frames the cell, shows or hides the details panel fraCoins2 and emits
 * coinSelected. Count buttons and keys go through countClicked to the CoinCounter,
 * coinCountChanged then updates only the affected cell, and a double click asks for a jump to the
 * coin on the all-countries pages.
 */
#include "ui/main/pages/countrycoins.h"

#include "model/data.h"
#include "stats/overviewtexts.h"
#include "stats/statistic.h"
#include "ui/main/coincounter.h"
#include "ui/main/mainlayout.h"
#include "ui/main/pages/coincell.h"
#include "ui/main/pages/coinpicture.h"
#include "ui/main/pages/pagestate.h"
#include "ui/main/tabmodel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One page of cells, sized for a page of additional coins; the regular tab uses only the first
// kRegularCoins of them.
constexpr int kCells = kAdditionalCoinsPerPage;
constexpr int kRegularCoins = 8;
constexpr int kFirstAdditional = kFirstAdditionalCoin;
// The regular coin index that selectFirstCoin tries first.
constexpr int kOneEuro = 6;

// The offset of the page that holds the coin at this offset, on a tab of n additional coins: an offset past the
// last coin (kept from a country with more of them) shows the last page.
int clampedPageOffset(int offset, int n) {
    // With no additional coins the offset is 0. Otherwise the offset is clamped into 0..n-1 and
    // mapped by additionalCoinsPageOf to the offset of its page: an offset of 30 kept from another
    // country, on a tab of 10 coins, becomes 9 and so the last coin's page.
    if (n <= 0)
        return 0;
    return additionalCoinsPageOf(kFirstAdditional + std::clamp(offset, 0, n - 1));
}

} // namespace

CountryCoins::CountryCoins(Data& data, PageState& state, CoinCounter& counter, QWidget* details, QWidget* parent)
    : QWidget(parent), m_data(data), m_state(state), m_counter(counter), fraCoins2(details),
      m_grid(new QGridLayout), cmdNextCoins(new QPushButton(QStringLiteral(">>"))),
      cmdPreviousCoins(new QPushButton(QStringLiteral("<<"))), lblOverview(new QLabel) {
    lblOverview->setObjectName(QStringLiteral("lblOverview"));
    setObjectName(QStringLiteral("fraCoins"));
    setFocusPolicy(Qt::StrongFocus);
    cmdNextCoins->setObjectName(QStringLiteral("cmdNextCoins"));
    cmdPreviousCoins->setObjectName(QStringLiteral("cmdPreviousCoins"));
    for (int s = 0; s < kCells; ++s) {
        // A cell's control index comes from indexOfSlot(s), but its object name uses the slot s
        // itself. Its signals carry the control index back, and slotOf turns it into a slot again.
        // The cells go into the grid only through arrangeCoinFrames.
        auto* cell = new CoinCell(indexOfSlot(s), this);
        cell->setObjectName(QStringLiteral("fraCoin_%1").arg(s));
        connect(cell, &CoinCell::pictureClicked, this, &CountryCoins::selectCoin);
        connect(cell, &CoinCell::pictureDoubleClicked, this, &CountryCoins::pictureDoubleClicked);
        connect(cell, &CoinCell::plusClicked, this, [this](int k, Qt::KeyboardModifiers m) { countClicked(k, true, m); });
        connect(cell, &CoinCell::minusClicked, this, [this](int k, Qt::KeyboardModifiers m) { countClicked(k, false, m); });
        m_cells.append(cell);
    }
    // Between the two rows of cells: the country's overview line between the paging buttons.
    lblOverview->setAlignment(Qt::AlignCenter);
    lblOverview->setFrameShape(QFrame::StyledPanel);
    m_grid->addWidget(cmdPreviousCoins, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->addWidget(lblOverview, 1, 1, 1, 5);
    m_grid->addWidget(cmdNextCoins, 1, 6, Qt::AlignRight | Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_grid);
    layout->addStretch();
    // The paging buttons step the offset by one full page of cells; page() refills, and
    // fillAdditionalCoins clamps the offset back into range.
    connect(cmdNextCoins, &QPushButton::clicked, this, [this] { page(kCells); });
    connect(cmdPreviousCoins, &QPushButton::clicked, this, [this] { page(-kCells); });
}

void CountryCoins::placeFrame(int s, int row, int column) {
    // Removing before adding lets a cell move to a new position. Cell row 0 goes to grid row 0 and
    // row 1 to grid row 2, which leaves grid row 1 to the overview line and paging buttons.
    m_grid->removeWidget(m_cells[s]);
    m_grid->addWidget(m_cells[s], row == 0 ? 0 : 2, column);
}

// Mode 2 puts the six cent coins in the first row and the euro coins in the second when all eight are shown;
// with a nominal hidden, the shown frames stay packed in rows of seven.
void CountryCoins::arrangeCoinFrames(int mode) {
    // m_arrangement remembers the last mode, so the same arrangement is never laid out twice.
    if (mode == m_arrangement)
        return;
    m_arrangement = mode;
    // Mode 1 places all kCells cells by slot, seven to a row.
    if (mode == 1) {
        for (int s = 0; s < kCells; ++s)
            placeFrame(s, s / 7, s % 7);
        return;
    }
    // Other modes place only the shown regular coins, counting shown slots so no gap remains: all
    // eight go six to a row (slots 6 and 7 open the second row), while with slot 2 hidden the
    // other seven fill columns 0..6 of the first row.
    int shown = 0;
    for (int s = 0; s < kRegularCoins; ++s)
        shown += m_data.hideNominalSlot(s) ? 0 : 1;
    const int perRow = shown == kRegularCoins ? 6 : 7;
    int slot = 0;
    for (int s = 0; s < kRegularCoins; ++s) {
        if (m_data.hideNominalSlot(s))
            continue;
        placeFrame(s, slot / perRow, slot % perRow);
        ++slot;
    }
}

int CountryCoins::coinOfSlot(int s) const {
    // On the additional tab, slot s shows coin kFirstAdditional + offset + s; on the regular tab
    // the slot is the coin index.
    return m_additionalTab ? s + m_state.additionalCoinsOffset + kFirstAdditional : s;
}

int CountryCoins::cellOfCoin(int coinIndex) const {
    // The inverse of coinOfSlot, but returning a control index rather than a slot. It gives -1
    // when the coin falls outside this page's slots (kRegularCoins on the regular tab) or its cell
    // is hidden; isVisibleTo(this) judges the cell relative to the page, so this also works while
    // the page itself is hidden.
    const int s = m_additionalTab ? coinIndex - kFirstAdditional - m_state.additionalCoinsOffset : coinIndex;
    const int last = m_additionalTab ? kCells : kRegularCoins;
    if (s < 0 || s >= last || !m_cells[s]->isVisibleTo(this))
        return -1;
    return indexOfSlot(s);
}

void CountryCoins::fillCountryPage() {
    // Every frame is cleared first, so only the cell that selectCoin picks while filling stays
    // framed.
    for (CoinCell* cell : m_cells)
        cell->setSelected(false);
    if (m_additionalTab)
        fillAdditionalCoins();
    else
        fillCoinSet();
    refreshOverview();
}

void CountryCoins::refreshOverview() {
    // The line is shown only while statistics are on and a country is current (currentCountry not
    // negative).
    const bool shown = !m_data.displayNoStatistics() && m_state.currentCountry >= 0;
    lblOverview->setVisible(shown);
    if (!shown)
        return;
    Statistic statistic(m_data);
    lblOverview->setText(countryOverview(m_data, statistic, m_state.currentCountry));
}

// Two rows of seven cells share the box; the pictures grow with it up to their largest size.
void CountryCoins::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int overviewRow = lblOverview->sizeHint().height() + 8;
    // The side fits seven columns into the box minus a margin, with the overview row taken off the
    // height.
    const int side = mainLayout::pictureSide(width() - 24, height() - overviewRow - 24, 7, CoinCell::kExtraWidth,
                                             CoinCell::kExtraHeight, 6);
    bool changed = false;
    // setPictureSide is called before the ||, so every cell is resized even after an earlier cell
    // reported a change. Pictures are redrawn only when a side really changed and a country is
    // shown.
    for (CoinCell* cell : m_cells)
        changed = cell->setPictureSide(side) || changed;
    if (changed && m_state.currentCountry >= 0)
        redrawPictures();
}

void CountryCoins::redrawPictures() {
    // Only cells visible to the page are drawn; hidden cells keep their old pictures until they
    // are filled again.
    for (int s = 0; s < kCells; ++s)
        if (m_cells[s]->isVisibleTo(this))
            drawCellPicture(m_data, m_cells[s]->picture(), m_state.currentCountry, m_state.currentCoinSet, coinOfSlot(s));
}

void CountryCoins::showCell(int s, int coinIndex, const QString& caption) {
    CoinCell* cell = m_cells[s];
    // coinset(...).coin(coinIndex) expects the coin to exist; both fill methods check that before
    // calling.
    const coin& theCoin = m_data.countryCoinSet(m_state.currentCountry)->coinset(m_state.currentCoinSet).coin(coinIndex);
    cell->showCount(theCoin.number());
    cell->setCaption(caption);
    drawCellPicture(m_data, cell->picture(), m_state.currentCountry, m_state.currentCoinSet, coinIndex);
    cell->setVisible(true);
}

void CountryCoins::fillCoinSet() {
    // The regular tab has no paging.
    cmdNextCoins->setVisible(false);
    cmdPreviousCoins->setVisible(false);
    const coinset* set = m_data.countryCoinSet(m_state.currentCountry)->existingCoinset(m_state.currentCoinSet);
    for (int s = 0; s < kCells; ++s) {
        // Slots from kRegularCoins on, and coins that are missing or not visible at all, get
        // hidden cells.
        const coin* theCoin = set && s < kRegularCoins ? set->existingCoin(s) : nullptr;
        if (theCoin && theCoin->isVisibleAtAll())
            showCell(s, s, theCoin->name());
        else
            m_cells[s]->setVisible(false);
    }
    const int last = m_state.lastSelectedCoin;
    // The last selected coin is kept only when it is a regular coin, lastCountryPageTab equals
    // currentCountry + 2, and its cell is shown; otherwise selectFirstCoin picks a coin.
    if (last >= 0 && last < kRegularCoins && m_state.lastCountryPageTab == m_state.currentCountry + 2 &&
        cellOfCoin(last) >= 0) {
        selectCoin(last);
        return;
    }
    selectFirstCoin();
}

// The 1-euro coin, else the highest coin shown; the details panel only shows beside a selected coin.
void CountryCoins::selectFirstCoin() {
    if (cellOfCoin(kOneEuro) >= 0) {
        selectCoin(kOneEuro);
        return;
    }
    for (int c = kRegularCoins - 1; c >= 0; --c)
        if (cellOfCoin(c) >= 0) {
            selectCoin(c);
            return;
        }
    // With no regular coin shown, nothing is selected and the details panel is hidden.
    fraCoins2->setVisible(false);
}

void CountryCoins::fillAdditionalCoins() {
    const coinset& set = m_data.countryCoinSet(m_state.currentCountry)->coinset(0);
    // n is the country's number of additional coins in coin set 0. The offset is clamped before
    // the buttons read it, so >> shows only while coins remain past this page and << only past the
    // first page.
    const int n = set.getNumberOfAdditional2Euros();
    m_state.additionalCoinsOffset = clampedPageOffset(m_state.additionalCoinsOffset, n);
    cmdNextCoins->setVisible(m_state.additionalCoinsOffset + kCells < n);
    cmdPreviousCoins->setVisible(m_state.additionalCoinsOffset > 0);
    int first = -1;
    for (int s = 0; s < kCells; ++s) {
        const int c = coinOfSlot(s);
        // Slots past the n-th coin are hidden even where a coin index could still be looked up.
        const coin* theCoin = m_state.additionalCoinsOffset + s < n ? set.existingCoin(c) : nullptr;
        if (!theCoin || !theCoin->isVisibleAtAll()) {
            m_cells[s]->setVisible(false);
            continue;
        }
        showCell(s, c, theCoin->commemorativeCoinName());
        first = first < 0 ? s : first;
    }
    // The first shown slot is selected; with none shown, the details panel hides.
    if (first >= 0)
        selectCoin(indexOfSlot(first));
    fraCoins2->setVisible(first >= 0);
}

void CountryCoins::page(int step) {
    // The step may push the offset out of range; the refill clamps it.
    m_state.additionalCoinsOffset += step;
    fillCountryPage();
}

void CountryCoins::selectCoin(int k) {
    // k is a control index; one whose slot lies outside the page is ignored.
    const int s = slotOf(k);
    if (s < 0 || s >= kCells)
        return;
    m_state.selectedCoin = coinOfSlot(s);
    // Selecting also sets currentCountry back to lastCountry and records lastSelectedCoin, which
    // fillCoinSet reads to restore the selection later.
    m_state.currentCountry = m_state.lastCountry;
    const countryCoinSet* country = m_data.countryCoinSet(m_state.currentCountry);
    const coinset* set = country ? country->existingCoinset(m_state.currentCoinSet) : nullptr;
    const coin* theCoin = set ? set->existingCoin(m_state.selectedCoin) : nullptr;
    fraCoins2->setVisible(theCoin && theCoin->isVisibleAtAll());
    m_state.lastSelectedCoin = m_state.selectedCoin;
    for (int other = 0; other < kCells; ++other)
        m_cells[other]->setSelected(other == s, hasFocus());
    if (theCoin && theCoin->isVisibleAtAll())
        Q_EMIT coinSelected();
}

void CountryCoins::countClicked(int k, bool plus, Qt::KeyboardModifiers modifiers) {
    // Selecting first makes the counter count this cell's coin; the second selectCoin runs the
    // selection again once the count is done.
    selectCoin(k);
    m_counter.countByButton(m_state.currentCountry, m_state.currentCoinSet, m_state.selectedCoin, plus, modifiers);
    selectCoin(k);
}

void CountryCoins::coinCountChanged(int country, int coinset, int coinIndex) {
    // country is a data index, so the current display index is mapped through
    // getCcsIndexByDisplayIndex before they are compared.
    if (m_state.currentCountry < 0 || country != m_data.getCcsIndexByDisplayIndex(m_state.currentCountry))
        return;
    refreshOverview();
    // The overview line follows any change to this country; the cell changes only when the coin
    // set is the shown one and the coin has a shown cell.
    const int k = coinset == m_state.currentCoinSet ? cellOfCoin(coinIndex) : -1;
    if (k < 0)
        return;
    CoinCell* cell = m_cells[slotOf(k)];
    cell->showCount(m_data.countryCoinSet(m_state.currentCountry)->coinset(coinset).coin(coinIndex).number());
    drawCellPicture(m_data, cell->picture(), m_state.currentCountry, coinset, coinIndex);
}

void CountryCoins::pictureDoubleClicked(int k) {
    selectCoin(k);
    const TabModel tabs(m_data, m_state.ADDITIONAL_COINS);
    JumpTarget target;
    // The jump opens the block of 22 countries that holds this one: index 21 gives offset 0, and
    // 22 gives 22.
    target.countriesOffset = m_state.currentCountry < 22 ? 0 : 22;
    target.coin = m_state.selectedCoin;
    if (!m_additionalTab) {
        target.outerTab = tabs.nominalTab(m_state.selectedCoin);
        // A regular coin opens its nominal tab with page tab currentCoinSet + 1.
        target.pageTab = m_state.currentCoinSet + 1;
    } else {
        const QString name =
            m_data.countryCoinSet(m_state.currentCountry)->coinset(0).coin(m_state.selectedCoin).commemorativeCoinName();
        const int open = name.lastIndexOf(QLatin1Char('('));
        const int close = name.lastIndexOf(QLatin1Char(')'));
        target.outerTab = tabs.additionalCoinsTab();
        // An additional coin's year caption is the text inside the last pair of parentheses of its
        // name, or empty when there is none.
        target.yearCaption = open >= 0 && close > open ? name.mid(open + 1, close - open - 1) : QString();
    }
    Q_EMIT jumpRequested(target);
}

void CountryCoins::moveSelection(int step) {
    const int from = cellOfCoin(m_state.selectedCoin);
    // Starts from the selected coin's slot, or slot 0 when that coin has no shown cell.
    int s = from < 0 ? 0 : slotOf(from);
    for (int tries = 0; tries < kCells; ++tries) {
        // Steps with wrap-around, so step -1 from slot 0 reaches the last slot; after kCells tries
        // without a shown cell, nothing changes.
        s = (s + step + kCells) % kCells;
        if (m_cells[s]->isVisibleTo(this)) {
            selectCoin(indexOfSlot(s));
            return;
        }
    }
}

void CountryCoins::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const int k = cellOfCoin(m_state.selectedCoin);
    // Gaining focus re-frames the selected cell in the focus colour, or moves to a shown cell when
    // the selection has none.
    if (k >= 0 && m_cells[slotOf(k)]->isVisibleTo(this))
        selectCoin(k);
    else
        moveSelection(1);
}

void CountryCoins::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    const int k = cellOfCoin(m_state.selectedCoin);
    // Losing focus keeps the frame but drops the focus colour.
    if (k >= 0)
        m_cells[slotOf(k)]->setSelected(true, false);
}

void CountryCoins::countSelected(bool plus, Qt::KeyboardModifiers modifiers) {
    // Keys count only a coin whose cell is shown, and then act like a click on its plus or minus.
    const int k = cellOfCoin(m_state.selectedCoin);
    if (k >= 0)
        countClicked(k, plus, modifiers);
}
