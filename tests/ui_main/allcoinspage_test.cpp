/*
 * Tests the page that shows one coin for each country, either for one nominal or for one year's
 * additional coins. Each fixture holds a catalogue, a page state, a change notifier, a counter and
 * the page, built in that order, and connects the notifier's count signal to the page so that a
 * click updates the number in the cell. The nominal tests page through blocks of 22 countries with
 * cmdLastCountries and cmdFirstCountries, and state.countriesOffset holds the first country shown.
 * The later-coins tests select year tabs by caption. The last test uses the shipped catalogue with
 * only the Vatican shown.
 */
#include "model/data.h"
#include "support/guards.h"
#include "shippeddata/shippedload.h"
#include "support/latercoins.h"
#include "support/tinycatalogue.h"
#include "ui/main/changenotifier.h"
#include "ui/main/coincounter.h"
#include "ui/main/pages/allcoinspage.h"
#include "ui/main/pages/coincell.h"
#include "ui/main/pages/pagestate.h"
#include "ui/main/tabicons.h"
#include "ui/controls/tabstrip.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// 25 countries, each with the eight coins of one coin set: more than one block of 22.
struct NominalPagingTest : ::testing::Test {
    // Each of the 25 countries gets "Cd" as its short name for language 1, which caption() reads
    // back below, and one coin set with a single year and mint that has a variant for each of
    // coins 0 to 7.
    NominalPagingTest() {
        for (int d = 0; d < 25; ++d) {
            countryCoinSet& country = tiny.addCountry(QStringLiteral("Country %1").arg(d));
            country.setShortDisplayName(1, QStringLiteral("C%1").arg(d));
            coinset& set = tiny.addCoinset(country, QStringLiteral("Series"), {QStringLiteral("2004")}, {QStringLiteral("A")});
            for (int c = 0; c < 8; ++c)
                tiny.addVariant(set, c, 1, 1, 0);
        }
        // Without this connection a click changes the data but the page never hears of it, and the
        // number labels checked below would keep their old text.
        QObject::connect(&notifier, &ChangeNotifier::coinCountChanged, &page, &AllCoinsPage::coinCountChanged);
    }
    // A missing child records a failure that names it, so a renamed control shows up in the
    // output.
    template <typename T> T* control(const QString& name) const {
        T* found = page.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString caption(int k) const { return control<QLabel>(QStringLiteral("lblCoin_%1").arg(k))->text(); }
    // isVisibleTo(&page) asks whether the widget would appear if the page were shown, so the
    // checks work without showing any window.
    bool cellShown(int j) const { return control<QWidget>(QStringLiteral("fraCoinAll_%1").arg(j))->isVisibleTo(&page); }
    bool buttonShown(const char* name) const { return control<QPushButton>(QString::fromLatin1(name))->isVisibleTo(&page); }

    LanguageGuard languages;
    ProgramFolderGuard folder{programFolder()};
    TinyCatalogue tiny;
    PageState state;
    ChangeNotifier notifier;
    // Members are built in declaration order, so tiny and notifier exist before the counter takes
    // them, and state and counter exist before the page does.
    CoinCounter counter{tiny.data, notifier};
    AllCoinsPage page{tiny.data, state, counter};
};

// With 25 countries and 22 in a block, the first block fills cells 0 to 21. Cell j's caption is
// numbered j + 8, so caption 8 is C0. Offset 22 leaves countries 22 to 24 for cells 0 to 2.
TEST_F(NominalPagingTest, PagesForwardAndBackAndCountsInTheSecondBlock) {
    page.buildAdditionalCoinsTabs();
    page.showNominal(0);
    EXPECT_EQ(caption(8), QStringLiteral("C0"));
    EXPECT_TRUE(cellShown(21));
    EXPECT_TRUE(buttonShown("cmdLastCountries"));
    EXPECT_FALSE(buttonShown("cmdFirstCountries"));

    control<QPushButton>(QStringLiteral("cmdLastCountries"))->click();
    EXPECT_EQ(state.countriesOffset, 22);
    EXPECT_EQ(caption(8), QStringLiteral("C22"));
    EXPECT_TRUE(cellShown(2));
    EXPECT_FALSE(cellShown(3)) << "only three countries are left";
    EXPECT_TRUE(buttonShown("cmdFirstCountries"));
    EXPECT_FALSE(buttonShown("cmdLastCountries"));

    // Plus number 9 is cell 1 of the block: 22 + 1 = country 23. Its coin 0 is the nominal chosen
    // by showNominal(0).
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdCoinPlus_9")), Qt::LeftButton);
    EXPECT_EQ(tiny.data.countryCoinSet(23)->coinset(0).coin(0).number(), 1);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblCoinNumber_9"))->text(), QStringLiteral("1"));

    JumpTarget jump;
    // The lambda keeps the last jump target, so the double click is checked without a window that
    // would act on it.
    QObject::connect(&page, &AllCoinsPage::jumpRequested, [&](const JumpTarget& target) { jump = target; });
    QTest::mouseDClick(control<QLabel>(QStringLiteral("picCoin_9")), Qt::LeftButton);
    EXPECT_EQ(jump.outerTab, 25) << "country 23 (display index 23) stands at tab 25";
    EXPECT_EQ(jump.innerTab, 1);
    EXPECT_EQ(jump.coin, 0);

    // Back on the first block, caption 9 (cell 1) shows the second country, C1, again.
    control<QPushButton>(QStringLiteral("cmdFirstCountries"))->click();
    EXPECT_EQ(caption(9), QStringLiteral("C1"));
    EXPECT_TRUE(cellShown(21));
}

// A row of cells without coins (a year tab on which none of the first eleven countries has a coin) keeps the
// height of a row with coins.
TEST(CoinCellHeight, ACellWithoutACoinIsAsHighAsOneWithACoin) {
    // Two picture sides are checked, the default kPictureSize and 150, so the heights must also
    // match after a resize.
    for (const int side : {CoinCell::kPictureSize, 150}) {
        CoinCell full(0), empty(1);
        // showCoinCell(false) empties the second cell. adjustSize then gives both cells the size
        // their layouts ask for before the heights are compared.
        empty.showCoinCell(false);
        for (CoinCell* cell : {&full, &empty}) {
            cell->setPictureSide(side);
            cell->adjustSize();
        }
        EXPECT_EQ(empty.height(), full.height()) << side;
    }
}

// A year with later coins numbered 2 and 3: a tab for each, and each tab shows and counts its own coin.
struct LaterCoinsPageTest : ::testing::Test {
    // Icon mode 3 is set before the tabs are built, so year tabs carry kEuropeGrey until complete
    // and kEuropeColoured afterwards.
    LaterCoinsPageTest() {
        QObject::connect(&notifier, &ChangeNotifier::coinCountChanged, &page, &AllCoinsPage::coinCountChanged);
        catalogue.data.setInnerTabIconMode(3);
        page.buildAdditionalCoinsTabs();
        page.showAdditionalCoins();
    }
    QStringList captions() const {
        auto* years = page.findChild<TabStrip*>(QStringLiteral("tbsAdditionalCoins"));
        QStringList all;
        // TabStrip indices run from 1 to count(), so the loop starts at 1.
        for (int t = 1; t <= years->count(); ++t)
            all.append(years->caption(t));
        return all;
    }
    QPushButton* plus(int k) const { return page.findChild<QPushButton*>(QStringLiteral("cmdCoinPlus_%1").arg(k)); }
    // Computes a year tab's icon from the data alone, not from what the strip currently draws.
    int icon(const QString& caption) const { return TabIcons(catalogue.data, state.ADDITIONAL_COINS).yearTab(caption); }

    LanguageGuard languages;
    ProgramFolderGuard folder{programFolder()};
    LaterCoinsCatalogue catalogue;
    PageState state;
    ChangeNotifier notifier;
    CoinCounter counter{catalogue.data, notifier};
    AllCoinsPage page{catalogue.data, state, counter};
};

TEST_F(LaterCoinsPageTest, EachLaterNumberHasATabThatCountsItsOwnCoin) {
    using Later = LaterCoinsCatalogue;
    // Both later numbers of 2025 come before the plain 2025 tab, and the two 2024 tabs follow.
    EXPECT_EQ(captions(), QStringList({"2025/2", "2025/3", "2025", "2024*", "2024"}));
    // otherShown tells whether cell 9, another country's coin, appears on the tab. Where it is
    // hidden, the Holy See's cell 8 holds the tab's only coin, so one count turns the icon
    // coloured.
    const struct {
        const char* tab;
        int holySeeCoin;
        bool otherShown;
    } cases[] = {{"2025/2", Later::kSecond, true}, {"2025/3", Later::kThird, false}, {"2025", Later::kPlain, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.tab);
        const QString tab = QString::fromLatin1(test.tab);
        // ASSERT ends this case if the caption is not a tab, so the clicks below never run on the
        // wrong tab.
        ASSERT_TRUE(page.selectYearTab(tab));
        EXPECT_TRUE(page.findChild<QLabel*>(QStringLiteral("lblCoinName"))->text().endsWith(QStringLiteral(" (%1)").arg(tab)));
        EXPECT_EQ(plus(9)->isVisibleTo(&page), test.otherShown);
        EXPECT_EQ(icon(tab), kEuropeGrey);
        const coin& counted = catalogue.holySee.coin(test.holySeeCoin);
        QTest::mouseClick(plus(8), Qt::LeftButton);
        EXPECT_EQ(counted.number(), 1);
        EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("lblCoinNumber_8"))->text(), QStringLiteral("1"));
        EXPECT_EQ(icon(tab), test.otherShown ? kEuropeGrey : kEuropeColoured) << "complete once every country has it";
    }
    // Every coin ends at exactly 1, so no tab counted another tab's coin.
    for (const int c : {Later::kPlain, Later::kSecond, Later::kThird})
        EXPECT_EQ(catalogue.holySee.coin(c).number(), 1) << "each counted once, on its own tab";
}

// Countries hidden while the second block of countries is shown: the pages come back on the first block with no
// paging button, whether the page is told of the change or only filled anew; a jump to the second block that no
// longer exists shows the first.
TEST_F(NominalPagingTest, HidingCountriesBringsTheSecondBlockBackToTheFirst) {
    page.buildAdditionalCoinsTabs();
    // With told set, countriesChanged must reset the offset at once. Without it, showNominal alone
    // must notice that the block is gone.
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "told of the change" : "filled anew");
        // Display indices are set back to 0 to 24 at the start of each round, so the second round
        // again starts with all 25 countries and can reach offset 22.
        for (int d = 0; d < 25; ++d)
            tiny.data.countryCoinSetDirect(d).setDisplayIndex(static_cast<qint16>(d));
        page.showNominal(0);
        control<QPushButton>(QStringLiteral("cmdLastCountries"))->click();
        ASSERT_EQ(state.countriesOffset, 22);
        // Hiding countries 15 to 24 leaves 15, fewer than a block of 22. So cells 0 to 14 show and
        // neither paging button does.
        for (int i = 15; i < 25; ++i)
            tiny.data.countryCoinSetDirect(i).setDisplayIndex(-1);
        if (told) {
            page.countriesChanged();
            EXPECT_EQ(state.countriesOffset, 0);
        }
        page.showNominal(1);
        EXPECT_EQ(state.countriesOffset, 0);
        EXPECT_EQ(caption(8), QStringLiteral("C0"));
        EXPECT_TRUE(cellShown(14));
        EXPECT_FALSE(cellShown(15));
        EXPECT_FALSE(buttonShown("cmdLastCountries"));
        EXPECT_FALSE(buttonShown("cmdFirstCountries"));
    }
    // A block starting at 22 no longer exists among 15 countries, and the page falls back to
    // offset 0.
    page.showBlock(22);
    EXPECT_EQ(state.countriesOffset, 0);
    EXPECT_TRUE(cellShown(0));
    EXPECT_FALSE(buttonShown("cmdFirstCountries"));
}

// The shipped catalogue: each commemorative the Vatican issued in 2025 is counted on a year tab of its own.
TEST(ShippedLaterCoins, EveryVaticanCommemorativeOf2025IsCountedOnItsOwnYearTab) {
    LanguageGuard languages;
    ProgramFolderGuard folder{programFolder()};
    ShippedCatalogueLoad load;
    ASSERT_TRUE(load.error().isEmpty()) << load.error().toStdString();
    Data& data = load.data();
    coinset* vatican = nullptr;
    // Only the country with code VA keeps a display index, 0, and every other country gets -1.
    // vatican ends up pointing at VA's first coin set.
    for (int i = 0; i < data.getNumberOfCountries(); ++i) {
        countryCoinSet& country = data.countryCoinSetDirect(i);
        const bool found = country.countryCode() == QLatin1String("VA");
        country.setDisplayIndex(found ? 0 : -1);
        vatican = found ? &country.coinset(0) : vatican;
    }
    ASSERT_NE(vatican, nullptr);
    QVector<int> issued;
    // Slots from 8 on hold the additional coins. Those whose short name starts with 2025 are
    // gathered, and there must be exactly three.
    for (int c = 8; c < vatican->coinSlots(); ++c)
        if (vatican->coin(c).getShortCommemorativeCoinName().startsWith(QLatin1String("2025")))
            issued.append(c);
    ASSERT_EQ(issued.size(), 3);

    PageState state;
    ChangeNotifier notifier;
    CoinCounter counter{data, notifier};
    AllCoinsPage page{data, state, counter};
    page.buildAdditionalCoinsTabs();
    page.showAdditionalCoins();
    auto* years = page.findChild<TabStrip*>(QStringLiteral("tbsAdditionalCoins"));
    auto* plus = page.findChild<QPushButton*>(QStringLiteral("cmdCoinPlus_8"));
    // Each 2025 tab that shows cell 8 gets one click. So each coin reaches 1 only if each stands
    // on a tab of its own.
    for (int t = 1; t <= years->count(); ++t) {
        years->setSelectedTab(t);
        if (AllCoinsPage::tabYear(years->caption(t)) == 2025 && plus->isVisibleTo(&page))
            QTest::mouseClick(plus, Qt::LeftButton);
    }
    for (const int c : issued)
        EXPECT_EQ(vatican->coin(c).number(), 1) << vatican->coin(c).commemorativeCoinName().toStdString();
}

} // namespace
