/*
 * Shows one coin of every visible country in 22 cells: either one nominal, with a page tab per
 * coin set, or the additional coins of the selected year tab. Tab clicks and the paging buttons
 * refill the cells through fillCells, which stores the block's start in m_state.countriesOffset (0
 * or kBlock). Each cell's coin comes from coinOfCountry, which reads the current mode and tab.
 * Plus and minus go to the CoinCounter, and double clicks emit a JumpTarget. The keyboard
 * selection m_selectedSlot only lands on shown cells, and coinCountChanged redraws just the
 * affected cell and the overview lines.
 */
#include "ui/main/pages/allcoinspage.h"

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/animationview.h"
#include "ui/controls/named.h"
#include "ui/controls/tabstrip.h"
#include "stats/overviewtexts.h"
#include "stats/statistic.h"
#include "ui/main/coincounter.h"
#include "ui/main/mainlayout.h"
#include "ui/main/pages/coincell.h"
#include "ui/main/pages/coinpicture.h"
#include "ui/main/pages/fontfamily.h"
#include "ui/main/pages/pagestate.h"
#include "ui/main/tabicons.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Two rows of eleven cells. kBlock is the first display index of the second block, so the offset
// is either 0 or 22.
constexpr int kCells = 22;
constexpr int kBlock = 22;

// An overview line in its box, centred.
QFrame* overviewBox(QFrame* box, QLabel* line) {
    box->setFrameShape(QFrame::StyledPanel);
    line->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(line);
    return box;
}

// The page and year strips only choose: the cells stand below them, so a strip keeps no client area of its own.
void fitToTabs(TabStrip* strip) { strip->setFixedHeight(strip->clientRect().top() + 2); }

} // namespace

AllCoinsPage::AllCoinsPage(Data& data, PageState& state, CoinCounter& counter, QWidget* parent)
    : QWidget(parent), m_data(data), m_state(state), m_counter(counter), lblCoinName(named(new QLabel, "lblCoinName")),
      tbsCoins(named(new TabStrip, "tbsCoins")), tbsAdditionalCoins(named(new TabStrip, "tbsAdditionalCoins")),
      cmdFirstCountries(named(new QPushButton(QStringLiteral("<<")), "cmdFirstCountries")),
      cmdLastCountries(named(new QPushButton(QStringLiteral(">>")), "cmdLastCountries")),
      dxgCoinsAll(named(new AnimationView, "dxgCoinsAll")), fraOverviewCoins(named(new QFrame, "fraOverviewCoins")),
      lblOverviewCoins(named(new QLabel(fraOverviewCoins), "lblOverviewCoins")),
      fraOverviewCoinsAll(named(new QFrame, "fraOverviewCoinsAll")),
      lblOverviewCoinsAll(named(new QLabel(fraOverviewCoinsAll), "lblOverviewCoinsAll")) {
    setObjectName(QStringLiteral("fraCoinsAll"));
    setFocusPolicy(Qt::StrongFocus);
    auto* title = new QHBoxLayout;
    title->addWidget(dxgCoinsAll);
    title->addWidget(lblCoinName, 1);
    title->addWidget(cmdFirstCountries);
    title->addWidget(cmdLastCountries);
    auto* cells = new QGridLayout;
    for (int j = 0; j < kCells; ++j) {
        auto* cell = new CoinCell(indexOfSlot(j));
        cell->setObjectName(QStringLiteral("fraCoinAll_%1").arg(j));
        cell->setVisible(false);
        connect(cell, &CoinCell::pictureClicked, this, [this](int k) { selectSlot(slotOf(k)); });
        connect(cell, &CoinCell::pictureDoubleClicked, this, &AllCoinsPage::pictureDoubleClicked);
        connect(cell, &CoinCell::plusClicked, this, [this](int k, Qt::KeyboardModifiers m) { countClicked(k, true, m); });
        connect(cell, &CoinCell::minusClicked, this, [this](int k, Qt::KeyboardModifiers m) { countClicked(k, false, m); });
        // Cells 0–10 fill row 0 and cells 11–21 fill row 2, leaving row 1 for the nominal's
        // overview box.
        cells->addWidget(cell, j < 11 ? 0 : 2, j % 11);
        m_cells.append(cell);
    }
    cells->addWidget(overviewBox(fraOverviewCoins, lblOverviewCoins), 1, 0, 1, 11);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(tbsCoins);
    layout->addWidget(tbsAdditionalCoins);
    layout->addLayout(cells);
    layout->addStretch();
    layout->addWidget(overviewBox(fraOverviewCoinsAll, lblOverviewCoinsAll));
    connect(tbsCoins, &TabStrip::clicked, this, &AllCoinsPage::pageTabClicked);
    connect(tbsAdditionalCoins, &TabStrip::clicked, this, &AllCoinsPage::yearTabClicked);
    connect(cmdFirstCountries, &QPushButton::clicked, this, [this] { showBlock(0); });
    connect(cmdLastCountries, &QPushButton::clicked, this, [this] { showBlock(kBlock); });
}

void AllCoinsPage::setImageList(const ImageList* europe) {
    tbsCoins->setImageList(europe);
    tbsAdditionalCoins->setImageList(europe);
}

void AllCoinsPage::showNominal(int coinIndex) {
    m_nominal = coinIndex;
    tbsAdditionalCoins->setVisible(false);
    countryCoinSet* first = m_data.countryCoinSet(0);
    // The title comes from the first country's first coin set. With no country, nominal 0 falls
    // through to the generic caption.
    lblCoinName->setText(nominalTitle(first ? first->coinset(0).coin(coinIndex).nominal() : 0));
    // Page tabs are numbered from 1, one per coin set up to the largest index any country has for
    // this coin.
    const int pages = m_data.getMaxCoinsetIndex(coinIndex) + 1;
    tbsCoins->clear();
    for (int n = 1; n <= pages; ++n) {
        tbsCoins->appendTab(translate(QStringLiteral("PAGE")) + QStringLiteral(" - ") + QString::number(n));
        setPageTabIcon(n);
    }
    tbsCoins->setVisible(pages > 1);
    fitToTabs(tbsCoins);
    m_state.currentCountry = -1;
    tbsCoins->setSelectedTab(1);
}

QString AllCoinsPage::nominalTitle(int nominal) const {
    if (nominal == 1)
        return translate(QStringLiteral("ALL_1_CENT_COINS"));
    if (nominal == 100)
        return translate(QStringLiteral("ALL_1_EURO_COINS"));
    if (nominal == 200)
        return translate(QStringLiteral("ALL_2_EURO_COINS"));
    // Example: nominal 50 replaces each '$' of the caption with "50".
    return translate(QStringLiteral("ALL_X_CENT_COINS")).replace(QLatin1Char('$'), QString::number(nominal));
}

void AllCoinsPage::showAdditionalCoins() {
    m_nominal = -1;
    // Additional coins are always read from coin set 0, which is what coinsetShown returns in this
    // mode.
    m_state.currentCoinSet = 0;
    tbsCoins->setVisible(false);
    for (int y = 1; y <= tbsAdditionalCoins->count(); ++y)
        setYearTabIcon(y);
    tbsAdditionalCoins->setVisible(true);
    fitToTabs(tbsAdditionalCoins);
    // With no year tabs nothing is selected, and fillAdditionalCoinsPage then works with an empty
    // caption, whose year is 0.
    if (tbsAdditionalCoins->count() > 0)
        tbsAdditionalCoins->setSelectedTab(1);
    m_state.currentCountry = -1;
}

void AllCoinsPage::buildAdditionalCoinsTabs() {
    tbsAdditionalCoins->clear();
    // Newest year first. Within a year the order is the special tab ("2012*"), then one tab per
    // later coin number ("2012/2"), then the plain year ("2012"); the tab* helpers below parse
    // exactly these captions.
    for (int year = m_data.additionalCoinsEnd(); year >= m_data.additionalCoinsStart(); --year) {
        if (m_data.anySpecialAdditionalCoin(year))
            tbsAdditionalCoins->appendTab(QString::number(year) + QLatin1Char('*'));
        for (const int n : m_data.laterCoinNumbers(year))
            tbsAdditionalCoins->appendTab(QString::number(year) + QLatin1Char('/') + QString::number(n));
        if (m_data.anyAdditionalCoinForYear(year, false))
            tbsAdditionalCoins->appendTab(QString::number(year));
    }
}

// Examples: "2012/3" gives year 2012 and later number 3, "2012*" is special with later number 0,
// and "2012" gives 0 and not special.
int AllCoinsPage::tabYear(const QString& caption) { return caption.left(4).toInt(); }
bool AllCoinsPage::tabIsSpecial(const QString& caption) { return caption.endsWith(QLatin1Char('*')); }
int AllCoinsPage::tabLaterNumber(const QString& caption) {
    const qsizetype slash = caption.indexOf(QLatin1Char('/'));
    return slash < 0 ? 0 : caption.mid(slash + 1).toInt();
}

void AllCoinsPage::setPageTabIcon(int pageTab) {
    // Page icons exist only in nominal mode (m_nominal ≥ 0) and for tabs 1..count.
    if (m_nominal < 0 || pageTab < 1 || pageTab > tbsCoins->count())
        return;
    tbsCoins->setTabImage(pageTab, TabIcons(m_data, m_state.ADDITIONAL_COINS).nominalPageTab(m_nominal, pageTab));
}

void AllCoinsPage::setYearTabIcon(int yearTab) {
    if (yearTab < 1 || yearTab > tbsAdditionalCoins->count())
        return;
    const TabIcons icons(m_data, m_state.ADDITIONAL_COINS);
    tbsAdditionalCoins->setTabImage(yearTab, icons.yearTab(tbsAdditionalCoins->caption(yearTab)));
}

int AllCoinsPage::selectedPageTab() const { return tbsCoins->selectedTab(); }
int AllCoinsPage::selectedYearTab() const { return tbsAdditionalCoins->selectedTab(); }

void AllCoinsPage::selectPageTab(int pageTab) {
    if (pageTab >= 1 && pageTab <= tbsCoins->count())
        tbsCoins->setSelectedTab(pageTab);
}

bool AllCoinsPage::selectYearTab(const QString& caption) {
    for (int y = 1; y <= tbsAdditionalCoins->count(); ++y)
        if (tbsAdditionalCoins->caption(y) == caption) {
            tbsAdditionalCoins->setSelectedTab(y);
            return true;
        }
    return false;
}

void AllCoinsPage::pageTabClicked() {
    // The page tab is 1-based and the coin set 0-based, so tab 2 shows coin set 1; the current
    // block (first or second) is kept.
    m_state.currentCoinSet = tbsCoins->selectedTab() - 1;
    fillNominalPage(m_state.countriesOffset == 0);
    updatePagingButtons();
}

void AllCoinsPage::yearTabClicked() {
    fillAdditionalCoinsPage(m_state.countriesOffset == 0);
    updatePagingButtons();
}

void AllCoinsPage::updatePagingButtons() {
    // Paging only appears with more countries than one block: ">>" on the first block, "<<" on the
    // second.
    const bool paging = m_data.getNumberOfVisibleCountries() > kBlock;
    cmdLastCountries->setVisible(paging && m_state.countriesOffset == 0);
    cmdFirstCountries->setVisible(paging && m_state.countriesOffset != 0);
}

void AllCoinsPage::showBlock(int offset) {
    if (onAdditionalCoinsPage())
        fillAdditionalCoinsPage(offset == 0);
    else
        fillNominalPage(offset == 0);
    updatePagingButtons();
}

int AllCoinsPage::coinsetShown() const { return onAdditionalCoinsPage() ? 0 : m_state.currentCoinSet; }

// Returns -1 when the country, its coin set or the coin is missing. In nominal mode the coin index
// is m_nominal itself; on a year tab it is found by later number, or else by year and the special
// flag.
int AllCoinsPage::coinOfCountry(int displayIndex) const {
    const countryCoinSet* country = m_data.countryCoinSet(displayIndex);
    const coinset* set = country ? country->existingCoinset(coinsetShown()) : nullptr;
    if (!set)
        return -1;
    if (!onAdditionalCoinsPage())
        return set->existingCoin(m_nominal) ? m_nominal : -1;
    const QString caption = tbsAdditionalCoins->caption(tbsAdditionalCoins->selectedTab());
    const int year = tabYear(caption);
    if (const int n = tabLaterNumber(caption); n > 0)
        return set->additionalCoinIndexForLaterCoin(year, n);
    const bool special = tabIsSpecial(caption);
    return set->additionalCoinVisibleSpecial(year, special) ? set->additionalCoinIndexSpecial(year, special) : -1;
}

void AllCoinsPage::fillNominalPage(bool first) { fillCells(first ? 0 : kBlock); }

void AllCoinsPage::fillAdditionalCoinsPage(bool first) {
    const QString caption = tbsAdditionalCoins->count() > 0 ? tbsAdditionalCoins->caption(tbsAdditionalCoins->selectedTab()) : QString();
    const int later = tabLaterNumber(caption);
    const QString mark = tabIsSpecial(caption) ? QStringLiteral("*")
                         : later > 0           ? QLatin1Char('/') + QString::number(later)
                                               : QString();
    lblCoinName->setText(translate(QStringLiteral("ALL_2_EURO_COMMEMORATIVE_COINS")) + QStringLiteral(" (") +
                         QString::number(tabYear(caption)) + mark + QLatin1Char(')'));
    fillCells(first ? 0 : kBlock);
}

// An offset past the visible countries falls back to the first block: with 20 visible countries,
// offset 22 gives 0.
int AllCoinsPage::existingBlock(int offset) const { return offset < m_data.getNumberOfVisibleCountries() ? offset : 0; }

void AllCoinsPage::countriesChanged() { m_state.countriesOffset = existingBlock(m_state.countriesOffset); }

// Example: 30 visible countries at offset 22 show slots 0–7 (countries 22–29) and hide slots 8–21.
// selectSlot afterwards drops a selection that landed on a hidden slot.
void AllCoinsPage::fillCells(int offset) {
    offset = existingBlock(offset);
    const int visible = m_data.getNumberOfVisibleCountries();
    for (int j = 0; j < kCells; ++j) {
        const int i = offset + j;
        m_cells[j]->setVisible(i < visible);
        if (i < visible)
            showCell(j, i);
    }
    m_state.countriesOffset = offset;
    selectSlot(m_selectedSlot);
    refreshOverview();
}

// The nominal's line, or the year tab's line and the line of all additional coins; hidden without statistics.
void AllCoinsPage::refreshOverview() {
    const bool statistics = !m_data.displayNoStatistics();
    fraOverviewCoins->setVisible(statistics);
    // The second box, for all additional coins, appears only on the additional coins page.
    fraOverviewCoinsAll->setVisible(statistics && onAdditionalCoinsPage());
    if (!statistics)
        return;
    Statistic statistic(m_data);
    if (!onAdditionalCoinsPage()) {
        lblOverviewCoins->setText(nominalOverview(m_data, statistic, m_nominal));
        return;
    }
    const QString caption = tbsAdditionalCoins->caption(tbsAdditionalCoins->selectedTab());
    lblOverviewCoins->setText(yearOverview(m_data, statistic, tabYear(caption), tabIsSpecial(caption)));
    lblOverviewCoinsAll->setText(allAdditionalCoinsOverview(m_data, statistic));
}

// The cells of two rows of eleven grow with the page up to the largest picture.
void AllCoinsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The three overview heights reserve room below the cells. The 30 and 40 pixels leave a margin
    // around the grid when pictureSide computes the side for 11 columns with a gap of 6.
    const int fixed = lblCoinName->sizeHint().height() + tbsCoins->height() + 3 * fraOverviewCoins->sizeHint().height();
    const int side = mainLayout::pictureSide(width() - 30, height() - fixed - 40, 11, CoinCell::kExtraWidth,
                                             CoinCell::kExtraHeight, 6);
    bool changed = false;
    for (CoinCell* cell : m_cells)
        changed = cell->setPictureSide(side) || changed;
    // Pictures are redrawn only when some cell's side actually changed.
    if (!changed)
        return;
    for (int j = 0; j < kCells; ++j) {
        const int d = m_state.countriesOffset + j;
        const int c = m_cells[j]->isVisibleTo(this) ? coinOfCountry(d) : -1;
        if (c >= 0)
            drawCellPicture(m_data, m_cells[j]->picture(), d, coinsetShown(), c);
    }
}

// displayIndex must name an existing country, because country is dereferenced unchecked; fillCells
// only passes indices below the visible count. Count and picture are set only for a coin that
// exists and isVisibleAtAll.
void AllCoinsPage::showCell(int j, int displayIndex) {
    CoinCell* cell = m_cells[j];
    const countryCoinSet* country = m_data.countryCoinSet(displayIndex);
    cell->setCaption(country->shortDisplayName(language()));
    const int c = coinOfCountry(displayIndex);
    const coin* theCoin = c >= 0 ? country->existingCoinset(coinsetShown())->existingCoin(c) : nullptr;
    const bool shown = theCoin && theCoin->isVisibleAtAll();
    if (shown) {
        cell->showCount(theCoin->number());
        drawCellPicture(m_data, cell->picture(), displayIndex, coinsetShown(), c);
    }
    cell->showCoinCell(shown);
}

void AllCoinsPage::coinCountChanged(int country, int coinset, int coinIndex) {
    // The country argument is looked up with existingCountry and its display index taken from
    // there; a negative display index means the country is not shown, and nothing is updated.
    const countryCoinSet* changed = m_data.existingCountry(country);
    if (!changed || changed->displayIndex() < 0)
        return;
    // Statistics can change even when the shown coin set is a different one, so the overview is
    // refreshed first.
    if (isVisible())
        refreshOverview();
    if (coinset != coinsetShown())
        return;
    const int d = changed->displayIndex();
    const int j = d - m_state.countriesOffset;
    // Only a cell in the current block, visible, and showing exactly this coin is redrawn.
    if (d < 0 || j < 0 || j >= kCells || !m_cells[j]->isVisibleTo(this) || coinOfCountry(d) != coinIndex)
        return;
    showCell(j, d);
}

void AllCoinsPage::countClicked(int k, bool plus, Qt::KeyboardModifiers modifiers) {
    // The slot is relative to the block, so the country's display index is the block offset plus
    // the slot.
    const int d = m_state.countriesOffset + slotOf(k);
    const int c = coinOfCountry(d);
    if (c >= 0)
        m_counter.countByButton(d, coinsetShown(), c, plus, modifiers);
}

// From a country's cell to its country page: the same coin set and coin, or the year tab's additional coin on
// the page of 14 that holds it.
void AllCoinsPage::pictureDoubleClicked(int k) {
    const int d = m_state.countriesOffset + slotOf(k);
    const countryCoinSet* country = m_data.countryCoinSet(d);
    if (!country)
        return;
    JumpTarget target;
    target.outerTab = d + 2;
    target.coin = coinOfCountry(d);
    // On a nominal page the inner tab is the current coin set (1-based) and the coin is m_nominal.
    // On a year tab the inner tab is the one after the country's coin sets, and the offset locates
    // the page holding the additional coin.
    if (!onAdditionalCoinsPage()) {
        target.innerTab = m_state.currentCoinSet + 1;
        target.coin = m_nominal;
    } else {
        target.innerTab = country->getNumberOfCoinSets() + 1;
        target.additionalCoinsOffset = additionalCoinsPageOf(target.coin);
    }
    Q_EMIT jumpRequested(target);
}

bool AllCoinsPage::loadEuropeFlag(const QString& path) { return dxgCoinsAll->loadFile(path); }

void AllCoinsPage::setHeadingFont(const QString& fontName) { setFontFamily({lblCoinName}, fontName); }

bool AllCoinsPage::slotShown(int j) const {
    // A slot counts as shown only when both the cell and its picture are visible, so cells without
    // a coin are never selected.
    return j >= 0 && j < kCells && m_cells[j]->isVisibleTo(this) && m_cells[j]->picture()->isVisibleTo(this);
}

void AllCoinsPage::selectSlot(int j) {
    // An invalid or hidden slot clears the selection to -1. All cells are redrawn, passing whether
    // the page has focus.
    m_selectedSlot = slotShown(j) ? j : -1;
    for (int other = 0; other < kCells; ++other)
        m_cells[other]->setSelected(other == m_selectedSlot, hasFocus());
}

void AllCoinsPage::moveSelection(int step) {
    // With no selection, a forward step starts before slot 0 and a backward step starts at 0, so
    // the first candidate is 0 or 21 respectively.
    int j = m_selectedSlot < 0 ? (step > 0 ? -1 : 0) : m_selectedSlot;
    for (int tries = 0; tries < kCells; ++tries) {
        // Adding kCells keeps the modulo non-negative for a backward step, e.g. (0 − 1 + 22) % 22
        // = 21. After 22 tries without a shown slot the selection is left as it was.
        j = (j + step + kCells) % kCells;
        if (slotShown(j)) {
            selectSlot(j);
            return;
        }
    }
}

void AllCoinsPage::countSelected(bool plus, Qt::KeyboardModifiers modifiers) {
    if (slotShown(m_selectedSlot))
        countClicked(indexOfSlot(m_selectedSlot), plus, modifiers);
}

void AllCoinsPage::openSelected() {
    if (slotShown(m_selectedSlot))
        pictureDoubleClicked(indexOfSlot(m_selectedSlot));
}

void AllCoinsPage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Keeps a selection that is still shown, else moves to the first shown slot.
    if (slotShown(m_selectedSlot))
        selectSlot(m_selectedSlot);
    else
        moveSelection(1);
}

void AllCoinsPage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Re-selecting the same slot redraws the cells with hasFocus() now false.
    selectSlot(m_selectedSlot);
}
