#include "ui/main/pages/allcoinspage.h"

#include "core/language.h"
#include "model/data.h"
#include "ui/controls/animationview.h"
#include "ui/controls/named.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/pages/fontfamily.h"
#include "ui/main/pages/pagestate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AllCoinsPage::AllCoinsPage(Data& data, PageState& state, QWidget* parent)
    : QWidget(parent), m_data(data), m_state(state), lblCoinName(named(new QLabel, "lblCoinName")),
      tbsCoins(named(new TabStrip, "tbsCoins")), tbsAdditionalCoins(named(new TabStrip, "tbsAdditionalCoins")),
      cmdFirstCountries(named(new QPushButton(QStringLiteral("<<")), "cmdFirstCountries")),
      cmdLastCountries(named(new QPushButton(QStringLiteral(">>")), "cmdLastCountries")),
      dxgCoinsAll(named(new AnimationView, "dxgCoinsAll")) {
    setObjectName(QStringLiteral("fraCoinsAll"));
    auto* title = new QHBoxLayout;
    title->addWidget(dxgCoinsAll);
    title->addWidget(lblCoinName, 1);
    title->addWidget(cmdFirstCountries);
    title->addWidget(cmdLastCountries);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(tbsCoins);
    layout->addWidget(tbsAdditionalCoins);
    layout->addStretch();
    connect(tbsCoins, &TabStrip::clicked, this, &AllCoinsPage::pageTabClicked);
    connect(tbsAdditionalCoins, &TabStrip::clicked, this, &AllCoinsPage::updatePagingButtons);
    connect(cmdFirstCountries, &QPushButton::clicked, this, [this] {
        m_state.countriesOffset = 0;
        updatePagingButtons();
    });
    connect(cmdLastCountries, &QPushButton::clicked, this, [this] {
        m_state.countriesOffset = 22;
        updatePagingButtons();
    });
}

void AllCoinsPage::showNominal(int coinIndex) {
    tbsAdditionalCoins->setVisible(false);
    countryCoinSet* first = m_data.countryCoinSet(0);
    lblCoinName->setText(nominalTitle(first ? first->coinset(0).coin(coinIndex).nominal() : 0));
    const int pages = m_data.getMaxCoinsetIndex(coinIndex) + 1;
    tbsCoins->clear();
    for (int n = 1; n <= pages; ++n)
        tbsCoins->appendTab(translate(QStringLiteral("PAGE")) + QStringLiteral(" - ") + QString::number(n));
    tbsCoins->setVisible(pages > 1);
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
    return translate(QStringLiteral("ALL_X_CENT_COINS")).replace(QLatin1Char('$'), QString::number(nominal));
}

void AllCoinsPage::showAdditionalCoins() {
    tbsCoins->setVisible(false);
    lblCoinName->setText(translate(QStringLiteral("ADDITIONAL_COINS")));
    tbsAdditionalCoins->setVisible(true);
    if (tbsAdditionalCoins->count() > 0)
        tbsAdditionalCoins->setSelectedTab(1);
    m_state.currentCountry = -1;
}

void AllCoinsPage::buildAdditionalCoinsTabs() {
    tbsAdditionalCoins->clear();
    for (int year = m_data.additionalCoinsEnd(); year >= m_data.additionalCoinsStart(); --year) {
        if (m_data.anySpecialAdditionalCoin(year))
            tbsAdditionalCoins->appendTab(QString::number(year) + QLatin1Char('*'));
        if (m_data.anyAdditionalCoinForYear(year, true))
            tbsAdditionalCoins->appendTab(QString::number(year) + QStringLiteral("/2"));
        if (m_data.anyAdditionalCoinForYear(year, false))
            tbsAdditionalCoins->appendTab(QString::number(year));
    }
}

int AllCoinsPage::tabYear(const QString& caption) { return caption.left(4).toInt(); }
bool AllCoinsPage::tabIsSpecial(const QString& caption) { return caption.endsWith(QLatin1Char('*')); }
bool AllCoinsPage::tabIsSecondCoin(const QString& caption) { return caption.endsWith(QStringLiteral("/2")); }

void AllCoinsPage::pageTabClicked() {
    m_state.currentCoinSet = tbsCoins->selectedTab() - 1;
    updatePagingButtons();
}

void AllCoinsPage::updatePagingButtons() {
    const bool paging = m_data.getNumberOfVisibleCountries() >= 23;
    cmdLastCountries->setVisible(paging && m_state.countriesOffset == 0);
    cmdFirstCountries->setVisible(paging && m_state.countriesOffset != 0);
}

bool AllCoinsPage::loadEuropeFlag(const QString& path) { return dxgCoinsAll->loadFile(path); }

void AllCoinsPage::setHeadingFont(const QString& fontName) { setFontFamily({lblCoinName}, fontName); }
