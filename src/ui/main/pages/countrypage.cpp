/*
 * Builds a country's page from a title strip and an inner tab strip over a hand-laid inner page.
 * The inner page holds the coin grid, the details panel and the years table. showCountry shows the
 * flag and title, rebuilds the inner tabs and picks the preferred one. A tab click in
 * innerTabClicked then switches between a coin set, the additional coins and the years list. It
 * also writes the chosen coin set into the shared PageState and the tab preference into Data. An
 * event filter re-lays out the inner page on every resize and turns a double click on lblEuroCoins
 * into titleDoubleClicked.
 */
#include "ui/main/pages/countrypage.h"

#include "core/language.h"
#include "core/programpaths.h"
#include "model/data.h"
#include "ui/controls/animationview.h"
#include "ui/controls/named.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/clientarea.h"
#include "ui/main/mainlayout.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/main/pages/detailspanel.h"
#include "ui/main/pages/yearstable.h"
#include "ui/shell/session.h"
#include "ui/main/tabicons.h"
#include "ui/main/pages/fontfamily.h"
#include "ui/main/pages/pagestate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CountryPage::CountryPage(Session& session, PageState& state, CoinCounter& counter, ChangeNotifier& notifier,
                         QWidget* parent)
    : QWidget(parent), m_data(session.data), m_state(state), fraCountryTitle(named(new QWidget, "fraCountryTitle")),
      lblEuroCoins(named(new QLabel, "lblEuroCoins")), lblCountry(named(new QLabel, "lblCountry")),
      tbsCountryPage(named(new TabStrip, "tbsCountryPage")), fraCoins2(new DetailsPanel(session, state, notifier)),
      fraYears(new YearsTable(session, state, counter, notifier)),
      lblYearsTitle(named(new QLabel(fraYears), "lblYearsTitle")),
      dxgYears(named(new AnimationView(fraYears), "dxgYears")) {
    setObjectName(QStringLiteral("fraCountryPage"));
    // Made here rather than in the initialiser list because fraCoins is declared before fraCoins2,
    // so it would be built before the details panel it is given exists.
    fraCoins = new CountryCoins(m_data, state, counter, fraCoins2);
    connect(fraCoins, &CountryCoins::coinSelected, fraCoins2, &DetailsPanel::showCoinDetails);
    // A wider or narrower details panel changes how the inner page is split, so the split is
    // recalculated.
    connect(fraCoins2, &DetailsPanel::wantedWidthChanged, this, &CountryPage::layOutInnerPage);
    fraYears->setTitle(dxgYears, lblYearsTitle);
    connect(fraYears, &YearsTable::innerTabChanged, this, &CountryPage::setInnerTabIcon);
    // buildInnerPage reparents fraCoins, so it must run after fraCoins is created above.
    placeInClientArea(tbsCountryPage, buildInnerPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTitle());
    layout->addWidget(tbsCountryPage, 1);
    lblEuroCoins->installEventFilter(this);
    connect(tbsCountryPage, &TabStrip::clicked, this, &CountryPage::innerTabClicked);
}

QWidget* CountryPage::buildTitle() {
    fraCountryTitle->setMinimumHeight(60);
    auto* titleText = new QVBoxLayout;
    titleText->addWidget(lblEuroCoins);
    titleText->addWidget(lblCountry);
    auto* title = new QHBoxLayout(fraCountryTitle);
    // The left margin of 120 leaves room for the flag views, which addFlag places at x 8 with
    // width 105 and so end at x 113.
    title->setContentsMargins(120, 4, 4, 4);
    title->addLayout(titleText);
    title->addStretch();
    return fraCountryTitle;
}

// The inner page is laid out by hand on every resize (layOutInnerPage).
QWidget* CountryPage::buildInnerPage() {
    fraCountryInner = named(new QWidget, "fraCountryInner");
    // The three panels go into one parent with no layout; layOutInnerPage positions them from the
    // eventFilter's resize handling.
    for (QWidget* part : std::initializer_list<QWidget*>{fraCoins, fraCoins2, fraYears})
        part->setParent(fraCountryInner);
    fraCountryInner->installEventFilter(this);
    return fraCountryInner;
}

// The coin grid on the left, the details panel on the right at its own width; the years table takes the
// whole inner page when its tab is selected.
void CountryPage::layOutInnerPage() {
    // The areas come from the inner page's rectangle and the width the details panel asks for.
    const mainLayout::CountryAreas areas = mainLayout::countryAreas(fraCountryInner->rect(), fraCoins2->wantedWidth());
    fraCoins->setGeometry(areas.coins);
    placeDetailsPanel(areas.details);
    placeYearsTable(areas.years);
}

void CountryPage::placeDetailsPanel(const QRect& area) { fraCoins2->setGeometry(area); }

void CountryPage::placeYearsTable(const QRect& area) { fraYears->setGeometry(area); }

void CountryPage::showCountry(int displayIndex) {
    showFlagOf(displayIndex);
    showTitle(displayIndex);
    // currentCountry must be set before rebuildInnerTabs, because setInnerTabIcon returns early
    // while it is negative and reads the country from it.
    m_state.lastCountry = displayIndex;
    m_state.currentCountry = displayIndex;
    rebuildInnerTabs(displayIndex);
    selectPreferredInnerTab(displayIndex);
    m_state.lastCountry = displayIndex;
}

void CountryPage::showTitle(int displayIndex) {
    const countryCoinSet* country = m_data.countryCoinSet(displayIndex);
    const QString from = translate(QStringLiteral("FROM")) + QLatin1Char(' ') + country->displayName(language());
    // For language indices 3 and 14 the whole title, "from" part included, goes into lblEuroCoins
    // and lblCountry is emptied.
    const bool oneLine = language() == 3 || language() == 14;
    lblEuroCoins->setText(oneLine ? m_data.title(language()) + from : m_data.title(language()));
    lblCountry->setText(oneLine ? QString() : from);
}

// Tabs are numbered from 1: the coin sets, then the additional coins if shown, then the years list
// in professional mode. For example, two sets with additional coins in professional mode give tabs
// 1–2 for the sets, 3 for the additional coins and 4 for the years list.
void CountryPage::rebuildInnerTabs(int displayIndex) {
    countryCoinSet& country = *m_data.countryCoinSet(displayIndex);
    tbsCountryPage->clear();
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k)
        tbsCountryPage->appendTab(country.coinset(k).coinsetName(language()));
    if (!m_data.displayNoAdditionalcoins() && country.coinset(0).getNumberOfAdditional2Euros() > 0)
        tbsCountryPage->appendTab(translate(QStringLiteral("ADDITIONAL_COINS")));
    if (m_data.professional())
        tbsCountryPage->appendTab(translate(QStringLiteral("YEARS_LIST")));
    // The years tab is always last when present; 0 matches no tab, so outside professional mode
    // every tab gets an icon.
    const int yearsTab = m_data.professional() ? tbsCountryPage->count() : 0;
    for (int i = 1; i <= tbsCountryPage->count(); ++i)
        if (i != yearsTab)
            setInnerTabIcon(i);
}

void CountryPage::setImageList(const ImageList* flags) {
    tbsCountryPage->setImageList(flags);
    fraYears->setImageList(flags);
}

void CountryPage::setInnerTabIcon(int innerTab) {
    if (m_state.currentCountry < 0 || innerTab < 1 || innerTab > tbsCountryPage->count())
        return;
    // The years list has no icon of its own, and it is recognised by its caption.
    if (tbsCountryPage->caption(innerTab) == translate(QStringLiteral("YEARS_LIST")))
        return;
    const TabIcons icons(m_data, m_state.ADDITIONAL_COINS);
    tbsCountryPage->setTabImage(innerTab, icons.countryInnerTab(m_state.currentCountry, innerTab));
}

int CountryPage::selectedInnerTab() const { return tbsCountryPage->selectedTab(); }

void CountryPage::selectInnerTab(int innerTab) {
    if (innerTab >= 1 && innerTab <= tbsCountryPage->count())
        tbsCountryPage->setSelectedTab(innerTab);
}

int CountryPage::additionalCoinsInnerTab() const {
    // Searched by caption because its position depends on how many coin sets the country has.
    for (int i = 1; i <= tbsCountryPage->count(); ++i)
        if (tbsCountryPage->caption(i) == translate(QStringLiteral("ADDITIONAL_COINS")))
            return i;
    return 0;
}

bool CountryPage::isAdditionalCoinsInnerTab() const {
    // Only true while this page would be visible whenever its parent is, so a hidden page never
    // reports the additional coins tab.
    return isVisibleTo(parentWidget()) && fraCoins->isAdditionalCoinsTab();
}

void CountryPage::refreshForFraCoinPos() { fraCoins->refreshForFraCoinPos(); }

// The preference is the value innerTabClicked stores: 2 for the years list, 1 for the additional
// coins, 0 for a coin set. Preference 2 takes the last tab, which outside professional mode is the
// additional coins or the last coin set.
void CountryPage::selectPreferredInnerTab(int displayIndex) {
    const int preference = m_data.countryTabsDefaultTab();
    const int last = tbsCountryPage->count();
    if (preference == 2) {
        tbsCountryPage->setSelectedTab(last);
    } else if (preference != 1 || m_data.displayNoAdditionalcoins()) {
        tbsCountryPage->setSelectedTab(1);
    } else if (m_data.countryCoinSet(displayIndex)->coinset(0).getNumberOfAdditional2Euros() <= 0) {
        tbsCountryPage->setSelectedTab(1);
        m_data.setCountryTabsDefaultTab(1);
    } else {
        // The additional coins tab is last, or second to last when the years list follows it; for
        // three sets plus both extras, last is 5 and tab 4 is chosen.
        tbsCountryPage->setSelectedTab(m_data.professional() ? last - 1 : last);
    }
}

void CountryPage::innerTabClicked() {
    Q_EMIT helpContextChanged(2400);
    const QString caption = tbsCountryPage->caption(tbsCountryPage->selectedTab());
    if (caption == translate(QStringLiteral("ADDITIONAL_COINS"))) {
        // The arrangement and the tab flag must be set before fillCountryPage, which fills the
        // cells for the current tab.
        fraCoins->arrangeCoinFrames(1);
        fraCoins->setAdditionalCoinsTab(true);
        // The additional coins belong to coin set 0, the same set rebuildInnerTabs checks for
        // them.
        m_state.currentCoinSet = 0;
        m_data.setCountryTabsDefaultTab(1);
        showCoinsOrYears(true);
        fraCoins->fillCountryPage();
    } else if (caption == translate(QStringLiteral("YEARS_LIST"))) {
        Q_EMIT helpContextChanged(2480);
        fraCoins->setAdditionalCoinsTab(false);
        m_data.setCountryTabsDefaultTab(2);
        showCoinsOrYears(false);
    } else {
        fraCoins->arrangeCoinFrames(2);
        fraCoins->setAdditionalCoinsTab(false);
        // Coin sets occupy tabs 1 to n, so tab t shows set t - 1.
        m_state.currentCoinSet = tbsCountryPage->selectedTab() - 1;
        m_data.setCountryTabsDefaultTab(0);
        showCoinsOrYears(true);
        fraCoins->fillCountryPage();
    }
}

void CountryPage::showCoinsOrYears(bool coins) {
    fraCoins->setVisible(coins);
    fraCoins2->setVisible(coins);
    fraYears->setVisible(!coins);
    // Only the years list needs a title, flag animation and fresh table, and it needs a current
    // country to build them.
    if (coins || m_state.currentCountry < 0)
        return;
    const countryCoinSet* country = m_data.countryCoinSet(m_state.currentCountry);
    lblYearsTitle->setText(translate(QStringLiteral("EUROCOINS")) + QLatin1Char(' ') +
                           translate(QStringLiteral("FROM")) + QLatin1Char(' ') + country->displayName(language()));
    dxgYears->loadFile(programPath(country->flag()));
    fraYears->initialiseYearsTable();
}

void CountryPage::hideYearsTable() { fraYears->setVisible(false); }

void CountryPage::clearFlags() {
    qDeleteAll(m_flags);
    m_flags.clear();
}

bool CountryPage::addFlag(const QString& path) {
    auto* view = new AnimationView(fraCountryTitle);
    // The name uses the size before appending, so the view at position d in m_flags, named with d,
    // serves display index d.
    view->setObjectName(QStringLiteral("dxgFlag_%1").arg(m_flags.size()));
    view->setGeometry(8, 4, 105, 49);
    view->setVisible(false);
    m_flags.append(view);
    // An empty path reports success without loading anything; the view stays hidden until
    // showFlagOf.
    return path.isEmpty() || view->loadFileWhenShown(path);
}

void CountryPage::hideFlagOf(int displayIndex) {
    // Indices outside the list are ignored.
    if (displayIndex >= 0 && displayIndex < m_flags.size())
        m_flags[displayIndex]->setVisible(false);
}

void CountryPage::showFlagOf(int displayIndex) {
    if (displayIndex >= 0 && displayIndex < m_flags.size())
        m_flags[displayIndex]->setVisible(true);
}

void CountryPage::setHeadingFont(const QString& fontName) {
    setFontFamily({lblEuroCoins, lblCountry, lblYearsTitle}, fontName);
    fraCoins2->setHeadingFont(fontName);
}

bool CountryPage::eventFilter(QObject* watched, QEvent* event) {
    // The resize is not consumed, so the inner page still handles it normally.
    if (watched == fraCountryInner && event->type() == QEvent::Resize)
        layOutInnerPage();
    if (watched == lblEuroCoins && event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT titleDoubleClicked();
        // The double click is consumed after emitting, so the label does no further handling.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
