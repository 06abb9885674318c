#include "model/data.h"
#include "support/guards.h"
#include "support/tinycatalogue.h"
#include "ui/main/changenotifier.h"
#include "ui/main/coincounter.h"
#include "ui/main/pages/allcoinspage.h"
#include "ui/main/pages/pagestate.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// 25 countries, each with the eight coins of one coin set: more than one block of 22.
struct NominalPagingTest : ::testing::Test {
    NominalPagingTest() {
        for (int d = 0; d < 25; ++d) {
            countryCoinSet& country = tiny.addCountry(QStringLiteral("Country %1").arg(d));
            country.setShortDisplayName(1, QStringLiteral("C%1").arg(d));
            coinset& set = tiny.addCoinset(country, QStringLiteral("Series"), {QStringLiteral("2004")}, {QStringLiteral("A")});
            for (int c = 0; c < 8; ++c)
                tiny.addVariant(set, c, 1, 1, 0);
        }
        QObject::connect(&notifier, &ChangeNotifier::coinCountChanged, &page, &AllCoinsPage::coinCountChanged);
    }
    template <typename T> T* control(const QString& name) const {
        T* found = page.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString caption(int k) const { return control<QLabel>(QStringLiteral("lblCoin_%1").arg(k))->text(); }
    bool cellShown(int j) const { return control<QWidget>(QStringLiteral("fraCoinAll_%1").arg(j))->isVisibleTo(&page); }
    bool buttonShown(const char* name) const { return control<QPushButton>(QString::fromLatin1(name))->isVisibleTo(&page); }

    LanguageGuard languages;
    ProgramFolderGuard folder{programFolder()};
    TinyCatalogue tiny;
    PageState state;
    ChangeNotifier notifier;
    CoinCounter counter{tiny.data, notifier};
    AllCoinsPage page{tiny.data, state, counter};
};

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

    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdCoinPlus_9")), Qt::LeftButton);
    EXPECT_EQ(tiny.data.countryCoinSet(23)->coinset(0).coin(0).number(), 1);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblCoinNumber_9"))->text(), QStringLiteral("1"));

    JumpTarget jump;
    QObject::connect(&page, &AllCoinsPage::jumpRequested, [&](const JumpTarget& target) { jump = target; });
    QTest::mouseDClick(control<QLabel>(QStringLiteral("picCoin_9")), Qt::LeftButton);
    EXPECT_EQ(jump.outerTab, 25) << "country 23 (display index 23) stands at tab 25";
    EXPECT_EQ(jump.innerTab, 1);
    EXPECT_EQ(jump.coin, 0);

    control<QPushButton>(QStringLiteral("cmdFirstCountries"))->click();
    EXPECT_EQ(caption(9), QStringLiteral("C1"));
    EXPECT_TRUE(cellShown(21));
}

} // namespace
