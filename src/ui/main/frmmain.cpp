#include "ui/main/frmmain.h"

#include "core/language.h"
#include "core/programpaths.h"
#include "ui/controls/animationview.h"
#include "ui/controls/named.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/clientarea.h"
#include "ui/shell/help.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QWidget* namedPage(const char* name) { return named(new QWidget, name); }

} // namespace

frmMain::frmMain(Session& session, QWidget* parent)
    : QWidget(parent), tbsOptions(named(new TabStrip, "tbsOptions")), m_pages(new QStackedWidget),
      m_session(session) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addWidget(tbsOptions, 1);
    placeInClientArea(tbsOptions, m_pages);
    m_pages->addWidget(buildIntroPage());
    m_pages->addWidget(buildCountryPage());
    m_pages->addWidget(buildCoinsAllPage());
    fraReports = namedPage("fraReports");
    m_pages->addWidget(fraReports);
    dxgEuropeFlag = named(new AnimationView(fraReports), "dxgEuropeFlag");
    resize(1000, 720);
    connect(tbsOptions, &TabStrip::clicked, this, &frmMain::outerTabClicked);
}

frmMain::~frmMain() = default;

QWidget* frmMain::buildIntroPage() {
    fraIntro = namedPage("fraIntro");
    dxgContent = named(new AnimationView, "dxgContent");
    lblIntroVersion = named(new QLabel, "lblIntroVersion");
    cmdSave = named(new QPushButton, "cmdSave");
    cmdCancel = named(new QPushButton, "cmdCancel");
    auto* title = new QHBoxLayout;
    title->addWidget(dxgContent);
    title->addStretch();
    title->addWidget(lblIntroVersion);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(fraIntro);
    layout->addLayout(title);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveNow(QString()); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmMain::cancel);
    return fraIntro;
}

QWidget* frmMain::buildCountryPage() {
    fraCountryPage = namedPage("fraCountryPage");
    lblEuroCoins = named(new QLabel, "lblEuroCoins");
    lblCountry = named(new QLabel, "lblCountry");
    tbsCountryPage = named(new TabStrip, "tbsCountryPage");
    fraCoins = namedPage("fraCoins");
    fraCoins2 = namedPage("fraCoins2");
    fraYears = namedPage("fraYears");
    lblYearsTitle = named(new QLabel(fraYears), "lblYearsTitle");
    dxgYears = named(new AnimationView(fraYears), "dxgYears");
    auto* titleBox = named(new QWidget, "fraCountryTitle");
    titleBox->setMinimumHeight(60);
    auto* titleText = new QVBoxLayout;
    titleText->addWidget(lblEuroCoins);
    titleText->addWidget(lblCountry);
    auto* title = new QHBoxLayout(titleBox);
    title->setContentsMargins(120, 4, 4, 4);
    title->addLayout(titleText);
    title->addStretch();
    auto* innerPage = named(new QWidget, "fraCountryInner");
    auto* body = new QHBoxLayout(innerPage);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(4);
    body->addWidget(fraCoins, 3);
    body->addWidget(fraCoins2, 2);
    body->addWidget(fraYears, 5);
    placeInClientArea(tbsCountryPage, innerPage);
    auto* layout = new QVBoxLayout(fraCountryPage);
    layout->addWidget(titleBox);
    layout->addWidget(tbsCountryPage, 1);
    lblEuroCoins->installEventFilter(this);
    connect(tbsCountryPage, &TabStrip::clicked, this, &frmMain::countryInnerTabClicked);
    return fraCountryPage;
}

QWidget* frmMain::buildCoinsAllPage() {
    fraCoinsAll = namedPage("fraCoinsAll");
    lblCoinName = named(new QLabel, "lblCoinName");
    tbsCoins = named(new TabStrip, "tbsCoins");
    tbsAdditionalCoins = named(new TabStrip, "tbsAdditionalCoins");
    cmdFirstCountries = named(new QPushButton(QStringLiteral("<<")), "cmdFirstCountries");
    cmdLastCountries = named(new QPushButton(QStringLiteral(">>")), "cmdLastCountries");
    dxgCoinsAll = named(new AnimationView, "dxgCoinsAll");
    auto* title = new QHBoxLayout;
    title->addWidget(dxgCoinsAll);
    title->addWidget(lblCoinName, 1);
    title->addWidget(cmdFirstCountries);
    title->addWidget(cmdLastCountries);
    auto* layout = new QVBoxLayout(fraCoinsAll);
    layout->addLayout(title);
    layout->addWidget(tbsCoins);
    layout->addWidget(tbsAdditionalCoins);
    layout->addStretch();
    connect(tbsCoins, &TabStrip::clicked, this, &frmMain::coinPageTabClicked);
    connect(tbsAdditionalCoins, &TabStrip::clicked, this, &frmMain::yearTabClicked);
    connect(cmdFirstCountries, &QPushButton::clicked, this, [this] {
        countriesOffset = 0;
        updatePagingButtons();
    });
    connect(cmdLastCountries, &QPushButton::clicked, this, [this] {
        countriesOffset = 22;
        updatePagingButtons();
    });
    return fraCoinsAll;
}

TabModel frmMain::tabModel() const { return TabModel(m_session.data, ADDITIONAL_COINS); }

void frmMain::buildOuterTabs() {
    Data& data = m_session.data;
    const TabModel tabs = tabModel();
    tbsOptions->clear();
    for (int t = 1; t <= tabs.count(); ++t)
        tbsOptions->appendTab(QString());
    for (int d = 0; d < tabs.visibleCountries(); ++d)
        tbsOptions->setCaption(tabs.countryTab(d), data.countryCoinSet(d)->name(language()));
    countryCoinSet* first = data.countryCoinSet(0);
    for (int t = tabs.visibleCountries() + 2; t <= tabs.visibleCountries() + tabs.visibleNominals() + 1; ++t)
        tbsOptions->setCaption(t, first ? first->coinset(0).coin(tabs.nominalOf(t)).name() : QString());
    tbsOptions->setCaption(tabs.reportsTab(), translate(QStringLiteral("REPORTS")));
    changeLanguage();
    buildAdditionalCoinsTabs();
}

void frmMain::buildAdditionalCoinsTabs() {
    Data& data = m_session.data;
    tbsAdditionalCoins->clear();
    for (int year = data.additionalCoinsEnd(); year >= data.additionalCoinsStart(); --year) {
        if (data.anySpecialAdditionalCoin(year))
            tbsAdditionalCoins->appendTab(QString::number(year) + QLatin1Char('*'));
        if (data.anyAdditionalCoinForYear(year, true))
            tbsAdditionalCoins->appendTab(QString::number(year) + QStringLiteral("/2"));
        if (data.anyAdditionalCoinForYear(year, false))
            tbsAdditionalCoins->appendTab(QString::number(year));
    }
}

int frmMain::tabYear(const QString& caption) { return caption.left(4).toInt(); }
bool frmMain::tabIsSpecial(const QString& caption) { return caption.endsWith(QLatin1Char('*')); }
bool frmMain::tabIsSecondCoin(const QString& caption) { return caption.endsWith(QStringLiteral("/2")); }

void frmMain::setHelpContext(int topic) { setProperty("helpTopic", topic); }

void frmMain::outerTabClicked() {
    fraYears->setVisible(false);
    const TabModel tabs = tabModel();
    const int t = tbsOptions->selectedTab();
    switch (tabs.kindOf(t)) {
    case TabModel::Kind::Intro: showIntro(); break;
    case TabModel::Kind::Country: showCountry(t); break;
    case TabModel::Kind::Nominal: showNominal(t); break;
    case TabModel::Kind::AdditionalCoins: showAdditionalCoins(); break;
    case TabModel::Kind::Reports: showReports(); break;
    case TabModel::Kind::None: break;
    }
}

void frmMain::showIntro() {
    setHelpContext(2300);
    lblIntroVersion->setVisible(true);
    hideFlagOf(lastCountry);
    m_pages->setCurrentWidget(fraIntro);
    currentCountry = -1;
}

void frmMain::showCountry(int tab) {
    Data& data = m_session.data;
    const int d = tab - 2;
    setHelpContext(2400);
    hideFlagOf(lastCountry);
    m_pages->setCurrentWidget(fraCountryPage);
    showFlagOf(d);
    const countryCoinSet* country = data.countryCoinSet(d);
    const QString from = translate(QStringLiteral("FROM")) + QLatin1Char(' ') + country->displayName(language());
    const bool oneLine = language() == 3 || language() == 14;
    lblEuroCoins->setText(oneLine ? data.title(language()) + from : data.title(language()));
    lblCountry->setText(oneLine ? QString() : from);
    rebuildCountryInnerTabs(d);
    lastCountry = d;
    currentCountry = d;
    selectPreferredInnerTab(d);
    lastCountry = d;
    lastCountryPageTab = tab;
}

void frmMain::rebuildCountryInnerTabs(int displayIndex) {
    Data& data = m_session.data;
    countryCoinSet& country = *data.countryCoinSet(displayIndex);
    tbsCountryPage->clear();
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k)
        tbsCountryPage->appendTab(country.coinset(k).coinsetName(language()));
    if (!data.displayNoAdditionalcoins() && country.coinset(0).getNumberOfAdditional2Euros() > 0)
        tbsCountryPage->appendTab(translate(QStringLiteral("ADDITIONAL_COINS")));
    if (data.professional())
        tbsCountryPage->appendTab(translate(QStringLiteral("YEARS_LIST")));
}

void frmMain::selectPreferredInnerTab(int displayIndex) {
    Data& data = m_session.data;
    const int preference = data.countryTabsDefaultTab();
    const int last = tbsCountryPage->count();
    if (preference == 2) {
        tbsCountryPage->setSelectedTab(last);
    } else if (preference != 1 || data.displayNoAdditionalcoins()) {
        tbsCountryPage->setSelectedTab(1);
    } else if (data.countryCoinSet(displayIndex)->coinset(0).getNumberOfAdditional2Euros() <= 0) {
        tbsCountryPage->setSelectedTab(1);
        data.setCountryTabsDefaultTab(1);
    } else {
        tbsCountryPage->setSelectedTab(data.professional() ? last - 1 : last);
    }
}

void frmMain::countryInnerTabClicked() {
    Data& data = m_session.data;
    setHelpContext(2400);
    const QString caption = tbsCountryPage->caption(tbsCountryPage->selectedTab());
    if (caption == translate(QStringLiteral("ADDITIONAL_COINS"))) {
        currentCoinSet = 0;
        data.setCountryTabsDefaultTab(1);
        showCoinsOrYears(true);
    } else if (caption == translate(QStringLiteral("YEARS_LIST"))) {
        setHelpContext(2480);
        data.setCountryTabsDefaultTab(2);
        showCoinsOrYears(false);
    } else {
        currentCoinSet = tbsCountryPage->selectedTab() - 1;
        data.setCountryTabsDefaultTab(0);
        showCoinsOrYears(true);
    }
}

void frmMain::showCoinsOrYears(bool coins) {
    fraCoins->setVisible(coins);
    fraCoins2->setVisible(coins);
    fraYears->setVisible(!coins);
    if (coins || currentCountry < 0)
        return;
    const countryCoinSet* country = m_session.data.countryCoinSet(currentCountry);
    lblYearsTitle->setText(translate(QStringLiteral("EUROCOINS")) + QLatin1Char(' ') +
                           translate(QStringLiteral("FROM")) + QLatin1Char(' ') + country->displayName(language()));
    dxgYears->loadFile(programPath(country->flag()));
}

void frmMain::showNominal(int tab) {
    Data& data = m_session.data;
    const int c = tabModel().nominalOf(tab);
    setHelpContext(2500);
    hideFlagOf(lastCountry);
    m_pages->setCurrentWidget(fraCoinsAll);
    tbsAdditionalCoins->setVisible(false);
    const int nominal = data.countryCoinSet(0) ? data.countryCoinSet(0)->coinset(0).coin(c).nominal() : 0;
    if (nominal == 1)
        lblCoinName->setText(translate(QStringLiteral("ALL_1_CENT_COINS")));
    else if (nominal == 100)
        lblCoinName->setText(translate(QStringLiteral("ALL_1_EURO_COINS")));
    else if (nominal == 200)
        lblCoinName->setText(translate(QStringLiteral("ALL_2_EURO_COINS")));
    else
        lblCoinName->setText(translate(QStringLiteral("ALL_X_CENT_COINS")).replace(QLatin1Char('$'), QString::number(nominal)));
    const int pages = data.getMaxCoinsetIndex(c) + 1;
    tbsCoins->clear();
    for (int n = 1; n <= pages; ++n)
        tbsCoins->appendTab(translate(QStringLiteral("PAGE")) + QStringLiteral(" - ") + QString::number(n));
    tbsCoins->setVisible(pages > 1);
    currentCountry = -1;
    tbsCoins->setSelectedTab(1);
}

void frmMain::showAdditionalCoins() {
    currentCoinSet = 0;
    setHelpContext(7000);
    hideFlagOf(lastCountry);
    m_pages->setCurrentWidget(fraCoinsAll);
    tbsCoins->setVisible(false);
    lblCoinName->setText(translate(QStringLiteral("ADDITIONAL_COINS")));
    tbsAdditionalCoins->setVisible(true);
    if (tbsAdditionalCoins->count() > 0)
        tbsAdditionalCoins->setSelectedTab(1);
    currentCountry = -1;
}

void frmMain::showReports() {
    setHelpContext(2700);
    hideFlagOf(lastCountry);
    m_pages->setCurrentWidget(fraReports);
    currentCountry = -1;
}

void frmMain::coinPageTabClicked() {
    currentCoinSet = tbsCoins->selectedTab() - 1;
    updatePagingButtons();
}

void frmMain::yearTabClicked() { updatePagingButtons(); }

void frmMain::updatePagingButtons() {
    const bool paging = m_session.data.getNumberOfVisibleCountries() >= 23;
    cmdLastCountries->setVisible(paging && countriesOffset == 0);
    cmdFirstCountries->setVisible(paging && countriesOffset != 0);
}

void frmMain::hideFlagOf(int displayIndex) {
    if (displayIndex >= 0 && displayIndex < flagViews.size())
        flagViews[displayIndex]->setVisible(false);
}

void frmMain::showFlagOf(int displayIndex) {
    if (displayIndex >= 0 && displayIndex < flagViews.size())
        flagViews[displayIndex]->setVisible(true);
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift)
        m_session.shiftPressed = true;
    const bool ctrlTab = (event->key() == Qt::Key_Tab) && event->modifiers() == Qt::ControlModifier;
    if (!ctrlTab) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int next = tbsOptions->selectedTab() >= tbsOptions->count() ? 1 : tbsOptions->selectedTab() + 1;
    tbsOptions->setSelectedTab(next);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblEuroCoins && event->type() == QEvent::MouseButtonDblClick) {
        languageDoubleClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::languageDoubleClicked() {
    setLanguage(static_cast<qint16>(language() >= 14 ? 0 : language() + 1));
    changeLanguage();
    outerTabClicked();
}

void frmMain::changeLanguage() {
    const TabModel tabs = tabModel();
    if (tbsOptions->count() == tabs.count()) {
        tbsOptions->setCaption(tabs.reportsTab(), translate(QStringLiteral("REPORTS")));
        if (ADDITIONAL_COINS == 1)
            tbsOptions->setCaption(tabs.additionalCoinsTab(), translate(QStringLiteral("ADDITIONAL_COINS")));
        tbsOptions->setCaption(1, translate(QStringLiteral("EURO_TAB")));
        for (int d = 0; d < tabs.visibleCountries(); ++d)
            tbsOptions->setCaption(tabs.countryTab(d), m_session.data.countryCoinSet(d)->name(language()));
    }
    cmdCancel->setText(translate(QStringLiteral("CANCEL")));
    cmdSave->setText(translate(QStringLiteral("SAVE")));
    setProperty("helpFile", helpFilePath());
    changeTitel();
}

void frmMain::changeTitel() {
    const QString product = translate(QStringLiteral("PRODUCTNAME_TWK"));
    const QString user = m_session.data.userName();
    if (user.isEmpty())
        setWindowTitle(QLatin1Char(' ') + product);
    else if (language() == 7)
        setWindowTitle(QLatin1Char(' ') + product + QStringLiteral(": ") + translate(QStringLiteral("EUROCOINS")) +
                       QStringLiteral(" - ") + user);
    else
        setWindowTitle(QLatin1Char(' ') + product + QStringLiteral(": ") + translate(QStringLiteral("EUROCOINS")) +
                       QLatin1Char(' ') + translate(QStringLiteral("OF")) + QLatin1Char(' ') + user);
}

void frmMain::changeFont(const QString& fontName) {
    for (QLabel* label : {lblEuroCoins, lblCountry, lblCoinName, lblYearsTitle}) {
        QFont font = label->font();
        font.setFamily(fontName);
        label->setFont(font);
    }
}

void frmMain::refreshForAdditionalCoinsHideSetting() {
    ADDITIONAL_COINS = m_session.data.displayNoAdditionalcoins() ? 0 : 1;
    const QString caption = translate(QStringLiteral("ADDITIONAL_COINS"));
    const int lastButOne = tbsOptions->count() - 1;
    const bool present = tbsOptions->caption(lastButOne) == caption;
    if (ADDITIONAL_COINS == 0 && present)
        tbsOptions->removeTab(lastButOne);
    else if (ADDITIONAL_COINS == 1 && !present)
        tbsOptions->addTab(tbsOptions->count(), caption);
    else
        return;
    tbsOptions->setSelectedTab(1);
}

void frmMain::cancel() {
    const auto answer = messageBox::show(translate(QStringLiteral("CANCEL")), translate(QStringLiteral("CANCEL_QUESTION")),
                                         messageBox::Buttons::YesNo, messageBox::Answer::No, this);
    if (answer != messageBox::Answer::Yes)
        return;
    m_cancelled = true;
    close();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (!m_cancelled && m_saveOnClose)
        saveAtShutDown();
    event->accept();
    Q_EMIT finished();
}
