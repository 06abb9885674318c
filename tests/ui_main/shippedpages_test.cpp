// The coin pages, the search and the tab strip of a new collection on the shipped catalogue: the countries with
// the most commemoratives, the countries a new collection hides, and the full row of outer tabs.

#include "core/language.h"
#include "model/data.h"
#include "ui/main/coincounter.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/main/pages/jumptarget.h"
#include "ui/main/pages/searchpanel.h"
#include "ui/shell/dialogrunner.h"
#include "ui_main/startupfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// English, Standard mode; the country settings window of the start is cancelled, so the catalogue's first 15
// countries are shown (Luxembourg among them) and the later ones hidden (Malta among them).
struct ShippedPagesTest : MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        setLanguage(1);
        setSecondLanguage(1);
        session->data.setProfessional(false);
        main->changeLanguage();
    }
    Data& data() const { return session->data; }
    int displayIndexOf(const char* code) const {
        for (int d = 0; d < data().getNumberOfVisibleCountries(); ++d)
            if (data().countryCoinSet(d)->countryCode().compare(QLatin1String(code), Qt::CaseInsensitive) == 0)
                return d;
        ADD_FAILURE() << code << " is not shown";
        return 0;
    }
    template <typename T> T* indexed(const char* name, int k) const {
        return main->findChild<T*>(QString::fromLatin1(name) + QLatin1Char('_') + QString::number(k));
    }
    void openAdditionalCoinsOf(int d) {
        tbsOptions->setSelectedTab(main->tabModel().countryTab(d));
        auto* inner = control<TabStrip>("tbsCountryPage");
        for (int t = 1; t <= inner->count(); ++t)
            if (inner->caption(t) == translate(QStringLiteral("ADDITIONAL_COINS")))
                inner->setSelectedTab(t);
    }
    // The coins of the country page's cells shown, in cell order, each as a click on its picture selects it.
    QList<int> coinsShown() const {
        QList<int> coins;
        for (int s = 0; s < kAdditionalCoinsPerPage; ++s) {
            if (!indexed<QWidget>("fraCoin", s)->isVisibleTo(main))
                continue;
            QTest::mouseClick(indexed<QLabel>("picCoin", s < 8 ? s : s + 20), Qt::LeftButton);
            coins.append(main->pageState().selectedCoin);
        }
        return coins;
    }
    // The country page shows this coin of the country, selected.
    void expectSelectedOnItsPage(int d, int coin) const {
        EXPECT_EQ(tbsOptions->selectedTab(), main->tabModel().countryTab(d));
        EXPECT_EQ(main->pageState().selectedCoin, coin);
        EXPECT_EQ(main->pageState().additionalCoinsOffset, additionalCoinsPageOf(coin));
        EXPECT_GE(control<CountryCoins>("fraCoins")->cellOfCoin(coin), 0) << "its cell is on the page shown";
    }
    // The year tab's caption of a commemorative: "2024", "2024/2" or "2024*", as its name ends.
    QString yearCaptionOf(int d, int coin) const {
        const QString name = data().countryCoinSet(d)->coinset(0).coin(coin).commemorativeCoinName();
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        return name.mid(open + 1, name.lastIndexOf(QLatin1Char(')')) - open - 1);
    }

    // Declared after the fixture's own folder guard, so that it wins and is put back first.
    ProgramFolderGuard shipped{QStringLiteral(COINBROOK_SOURCE_DIR)};
};

TEST_F(ShippedPagesTest, EveryCommemorativeOfLuxembourgIsReachedByPaging) {
    const int d = displayIndexOf("LU");
    coinset& set = data().countryCoinSet(d)->coinset(0);
    const int n = set.getNumberOfAdditional2Euros();
    ASSERT_GT(n, 2 * kAdditionalCoinsPerPage) << "more than two pages";
    QList<int> expected;
    for (int c = kFirstAdditionalCoin; c < kFirstAdditionalCoin + n; ++c)
        if (set.coin(c).isVisibleAtAll())
            expected.append(c);
    openAdditionalCoinsOf(d);
    auto* next = control<QPushButton>("cmdNextCoins");
    auto* previous = control<QPushButton>("cmdPreviousCoins");
    QList<int> seen;
    int pages = 1;
    for (;; ++pages) {
        EXPECT_EQ(previous->isVisibleTo(main), pages > 1) << "page " << pages;
        seen += coinsShown();
        if (!next->isVisibleTo(main) || pages > n)
            break;
        next->click();
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(pages, (n + kAdditionalCoinsPerPage - 1) / kAdditionalCoinsPerPage);
    for (int back = pages; back > 1; --back) {
        ASSERT_TRUE(previous->isVisibleTo(main));
        previous->click();
    }
    EXPECT_EQ(main->pageState().additionalCoinsOffset, 0);
    EXPECT_FALSE(previous->isVisibleTo(main));
    EXPECT_EQ(coinsShown(), expected.mid(0, kAdditionalCoinsPerPage));

    // A country with fewer commemoratives opens on its last page rather than on an empty one.
    for (int page = 1; page < pages; ++page)
        next->click();
    const int fewer = displayIndexOf("BE");
    const int m = data().countryCoinSet(fewer)->coinset(0).getNumberOfAdditional2Euros();
    ASSERT_LT(m, n);
    openAdditionalCoinsOf(fewer);
    EXPECT_EQ(main->pageState().additionalCoinsOffset, additionalCoinsPageOf(kFirstAdditionalCoin + m - 1));
    EXPECT_FALSE(coinsShown().isEmpty());
}

// A commemorative on the first, second and last page of Luxembourg: a double click on its cell of the year page
// and the search's Enter on it both open the country page that shows it, with it selected.
TEST_F(ShippedPagesTest, TheYearPageAndTheSearchOpenEachCommemorativeOnItsPage) {
    const int d = displayIndexOf("LU");
    const int n = data().countryCoinSet(d)->coinset(0).getNumberOfAdditional2Euros();
    auto* years = control<TabStrip>("tbsAdditionalCoins");
    auto* field = control<QLineEdit>("txtSearch");
    auto* results = control<QTreeWidget>("lstSearchResults");
    for (const int position : {2, 20, n - 1}) {
        const int coin = kFirstAdditionalCoin + position;
        const QString year = yearCaptionOf(d, coin);
        SCOPED_TRACE(year.toStdString());
        tbsOptions->setSelectedTab(main->tabModel().additionalCoinsTab());
        int yearTab = 0;
        for (int t = 1; t <= years->count(); ++t)
            yearTab = years->caption(t) == year ? t : yearTab;
        ASSERT_GT(yearTab, 0);
        years->setSelectedTab(yearTab);
        QTest::mouseDClick(indexed<QLabel>("picCoin", d + 8), Qt::LeftButton);
        expectSelectedOnItsPage(d, coin);

        tbsOptions->setSelectedTab(1);
        field->setText(QStringLiteral("Luxembourg ") + year.left(4));
        int row = -1;
        const auto& hits = main->findChild<SearchPanel*>(QStringLiteral("fraSearch"))->hits();
        for (size_t h = 0; h < hits.size(); ++h)
            row = hits[h].coin == coin ? int(h) : row;
        ASSERT_GE(row, 0);
        results->setCurrentItem(results->topLevelItem(row));
        QTest::keyClick(results, Qt::Key_Return);
        expectSelectedOnItsPage(d, coin);
        field->clear();
    }
}

// Malta is hidden in a new collection: the search says where its coins are and how to show them.
TEST_F(ShippedPagesTest, TheSearchNamesTheHiddenCountriesThatHoldHits) {
    auto* field = control<QLineEdit>("txtSearch");
    auto* results = control<QTreeWidget>("lstSearchResults");
    const QString how = translate(QStringLiteral("SEARCH_HIDDEN_HOW"));
    field->setText(QStringLiteral("Malta"));
    ASSERT_EQ(results->topLevelItemCount(), 2);
    const QString onlyHidden = results->topLevelItem(0)->text(0);
    EXPECT_TRUE(onlyHidden.startsWith(QStringLiteral("No coin found among the shown countries.")))
        << onlyHidden.toStdString();
    EXPECT_TRUE(onlyHidden.contains(QStringLiteral("Malta ("))) << onlyHidden.toStdString();
    EXPECT_FALSE(onlyHidden.contains(QStringLiteral("Cyprus")));
    EXPECT_EQ(results->topLevelItem(1)->text(0), how);
    EXPECT_TRUE(results->topLevelItem(0)->isFirstColumnSpanned());
    const int tab = tbsOptions->selectedTab();
    QTest::keyClick(results, Qt::Key_Return);
    EXPECT_EQ(tbsOptions->selectedTab(), tab) << "a note opens nothing";

    // Coins of every country: the hits of the shown ones, then where else the query finds coins.
    field->setText(QStringLiteral("2 euro 2015"));
    const int hits = int(main->findChild<SearchPanel*>(QStringLiteral("fraSearch"))->hits().size());
    ASSERT_GT(hits, 0);
    ASSERT_EQ(results->topLevelItemCount(), hits + 2);
    const QString alsoHidden = results->topLevelItem(hits)->text(0);
    EXPECT_TRUE(alsoHidden.startsWith(QStringLiteral("Also found in hidden countries: "))) << alsoHidden.toStdString();
    EXPECT_TRUE(alsoHidden.contains(QStringLiteral("Malta (")));
    EXPECT_FALSE(alsoHidden.contains(QStringLiteral("Luxembourg")));

    field->setText(QStringLiteral("Luxembourg"));
    EXPECT_NE(results->topLevelItem(results->topLevelItemCount() - 1)->text(0), how) << "nothing in hidden countries";
}

// Every outer tab is one click away in the list at the end of the strip, and a count on the commemoratives page
// leaves the strip scrolled to its tab.
TEST_F(ShippedPagesTest, EveryOuterTabIsInTheListAndACountKeepsTheStripsScrolling) {
    main->show();
    QCoreApplication::processEvents();
    auto* list = control<QToolButton>("tbsOptionsList");
    EXPECT_TRUE(list->isVisibleTo(main));
    EXPECT_EQ(list->toolTip(), translate(QStringLiteral("ALL_TABS")));
    Q_EMIT list->menu()->aboutToShow();
    const QList<QAction*> entries = list->menu()->actions();
    ASSERT_EQ(entries.size(), tbsOptions->count());
    EXPECT_EQ(entries.last()->text(), translate(QStringLiteral("REPORTS")));
    entries.last()->trigger();
    EXPECT_EQ(tbsOptions->selectedTab(), main->tabModel().reportsTab());

    const int additional = main->tabModel().additionalCoinsTab();
    tbsOptions->setSelectedTab(additional);
    QTabBar* bar = tbsOptions->findChild<QTabBar*>();
    const QRect shown = bar->tabRect(additional - 1);
    ASSERT_TRUE(bar->rect().contains(shown));
    int k = 8;
    while (k < 36 && !(indexed<QWidget>("cmdCoinPlus", k) && indexed<QWidget>("cmdCoinPlus", k)->isVisibleTo(main)))
        ++k;
    ASSERT_LT(k, 36);
    QTest::mouseClick(indexed<QPushButton>("cmdCoinPlus", k), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->rect().contains(bar->tabRect(additional - 1))) << "still in view, not back at the start";
}

// A new collection hides the catalogue's later countries; the window that opens at its start says which, and
// how to show them.
struct ShippedFirstStart : MainWindowFixture {
    void SetUp() override {
        StartUpFixture::SetUp();
        acceptNextDialog();
        dialogRunner::queueAnswer([this](QDialog& window) {
            auto* line = window.findChild<QLabel*>(QStringLiteral("lblNewCountries"));
            ASSERT_NE(line, nullptr);
            explained = line->isVisibleTo(&window) ? line->text() : QString();
            auto* hide = window.findChild<QListWidget*>(QStringLiteral("lstHide"));
            for (int i = 0; i < hide->count(); ++i)
                hidden << hide->item(i)->text();
            window.reject();
        });
        ASSERT_TRUE(start());
        main = startUp->mainWindow();
        tbsOptions = control<TabStrip>("tbsOptions");
    }
    QString explained;
    QStringList hidden;
    ProgramFolderGuard shipped{QStringLiteral(COINBROOK_SOURCE_DIR)};
};

TEST_F(ShippedFirstStart, TheCountrySettingsNameTheCountriesANewCollectionHides) {
    EXPECT_TRUE(dialogRunner::dialogsRun().contains(QStringLiteral("frmCountries")));
    EXPECT_EQ(hidden.size(), session->data.getNumberOfCountries() - session->data.getNumberOfVisibleCountries());
    ASSERT_FALSE(hidden.isEmpty());
    ASSERT_FALSE(explained.isEmpty());
    for (const QString& country : hidden)
        EXPECT_TRUE(explained.contains(country)) << country.toStdString();
    EXPECT_TRUE(explained.contains(translate(QStringLiteral("SHOW")))) << "the button that shows them";
}

} // namespace
