/*
 * Drives the main window through its search panel and its charts window, and checks what they show
 * against the data model. The fixture starts the program, sets the two languages and Standard
 * mode, and offers helpers to type a query, to tell whether the search panel is the current page
 * of its stack, and to open the charts window through its action. The search tests follow Enter
 * and Escape between the result list and the country pages, and check how the filter and a count
 * change the list. The chart tests read each bar set back and compare it with Statistic's figures
 * or with a direct count of coins, then save the chart shown as PNG and SVG.
 */
#include "core/language.h"
#include "model/data.h"
#include "stats/coinsearch.h"
#include "stats/statistic.h"
#include "ui/main/coincounter.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/chartspage.h"
#include "ui/main/pages/pagestate.h"
#include "ui_main/startupfixture.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QValueAxis>
#include <numeric>

namespace {

// The running program on the fixture catalogue (Belgium at display index 0 with a 2004 and 2005 coin set and
// the 2005 commemorative "Treaty of Rome"), in English with German as the second language.
struct SearchChartsTest : MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_NE(main, nullptr);
        setLanguage(1);
        setSecondLanguage(0);
        session->data.setProfessional(false);
        // changeLanguage comes last, so the window is retranslated after the language settings
        // above are in place.
        main->changeLanguage();
    }
    QLineEdit* field() const { return control<QLineEdit>("txtSearch"); }
    QTreeWidget* results() const { return control<QTreeWidget>("lstSearchResults"); }
    bool searchShown() const {
        QWidget* panel = control<QWidget>("fraSearch");
        // The panel counts as shown only while it is the current page of its parent, which is cast
        // to QStackedWidget.
        return static_cast<QStackedWidget*>(panel->parentWidget())->currentWidget() == panel;
    }
    void search(const QString& query) {
        // The field is cleared first so the keys type a new query and do not add to the last one.
        field()->clear();
        QTest::keyClicks(field(), query);
    }
    ChartsPage* openCharts() const {
        main->findChild<QAction*>(QStringLiteral("actCharts"))->trigger();
        // This is null if the action did not create a window named frmCharts, so each caller
        // asserts on it.
        return main->findChild<ChartsPage*>(QStringLiteral("frmCharts"));
    }
};

TEST_F(SearchChartsTest, EnterOpensTheCoinOnItsPageAndEscapeReturns) {
    main->findChild<QAction*>(QStringLiteral("actFind"))->trigger();
    search(QStringLiteral("belgi 1 cent"));
    EXPECT_TRUE(searchShown());
    // The query matches exactly one coin, which is Belgian.
    ASSERT_EQ(results()->topLevelItemCount(), 1);
    EXPECT_TRUE(results()->topLevelItem(0)->text(0).startsWith(QStringLiteral("Belgium")));
    // Enter in the field opens the hit on the country's page: the country tab, inner tab 1, with
    // coin 0 selected.
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_FALSE(searchShown());
    EXPECT_EQ(tbsOptions->selectedTab(), main->tabModel().countryTab(0));
    EXPECT_EQ(control<TabStrip>("tbsCountryPage")->selectedTab(), 1);
    EXPECT_EQ(main->pageState().selectedCoin, 0);

    field()->setText(QStringLiteral("Römische")); // typed with a key the test keyboard lacks
    // This hit comes from the second language's title, which shows that both languages are
    // searched.
    ASSERT_EQ(results()->topLevelItemCount(), 1) << "the commemorative, by its German title";
    QTest::keyClick(results(), Qt::Key_Return);
    EXPECT_EQ(tbsOptions->selectedTab(), main->tabModel().countryTab(0));
    EXPECT_EQ(control<TabStrip>("tbsCountryPage")->caption(control<TabStrip>("tbsCountryPage")->selectedTab()),
              translate(QStringLiteral("ADDITIONAL_COINS")));
    EXPECT_EQ(main->pageState().selectedCoin, 8);

    search(QStringLiteral("xyz"));
    EXPECT_TRUE(searchShown());
    ASSERT_EQ(results()->topLevelItemCount(), 1);
    // When nothing matches, the list still holds one row, a note, rather than being empty.
    EXPECT_EQ(results()->topLevelItem(0)->text(0), translate(QStringLiteral("SEARCH_NOTHING_FOUND")));
    QTest::keyClick(results(), Qt::Key_Return); // nothing to open
    EXPECT_TRUE(searchShown());
    // Escape hides the panel and empties the field, and the earlier page stays selected.
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_FALSE(searchShown());
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(tbsOptions->selectedTab(), main->tabModel().countryTab(0)) << "back on the page shown before";
}

TEST_F(SearchChartsTest, TheFilterAndCountingChangeTheList) {
    search(QStringLiteral("belgi"));
    const int all = results()->topLevelItemCount();
    // The broad query gives more than two rows, so the Missing count below must be different from
    // the Held count.
    EXPECT_GT(all, 2);
    control<QComboBox>("cboSearchFilter")->setCurrentIndex(int(SearchFilter::Held));
    // Nothing is counted yet, so the Held filter leaves only the note row.
    ASSERT_EQ(results()->topLevelItemCount(), 1);
    EXPECT_EQ(results()->topLevelItem(0)->text(0), translate(QStringLiteral("SEARCH_NOTHING_FOUND")));
    // One count made through the counter refreshes the open list at once, with no new query typed.
    main->counter().plusStandard(0, 0, 7, 1);
    ASSERT_EQ(results()->topLevelItemCount(), 1) << "the list follows the count";
    // The fourth column shows the count of the single coin held.
    EXPECT_EQ(results()->topLevelItem(0)->text(3), QStringLiteral("1"));
    control<QComboBox>("cboSearchFilter")->setCurrentIndex(int(SearchFilter::Missing));
    // Missing keeps every hit except the one coin that is now held.
    EXPECT_EQ(results()->topLevelItemCount(), all - 1);
}

// The values of one bar set in category order (horizontal charts list their categories from the top).
QList<qreal> barValues(ChartsPage* charts, const char* chart, int set) {
    auto* view = charts->findChild<QChartView*>(QLatin1String(chart));
    // Only the first series of the chart is read, and it is assumed to be a bar series.
    const auto* series = static_cast<QAbstractBarSeries*>(view->chart()->series().at(0));
    QList<qreal> values;
    for (int i = 0; i < series->barSets().at(set)->count(); ++i)
        values.append(series->barSets().at(set)->at(i));
    // Only the horizontal types are reversed, because vertical bars already run from left to right
    // in category order.
    if (series->type() == QAbstractSeries::SeriesTypeHorizontalBar ||
        series->type() == QAbstractSeries::SeriesTypeHorizontalPercentBar)
        std::reverse(values.begin(), values.end());
    return values;
}

// Held and still missing, stacked to the whole of each category's catalogue.
QList<qreal> missingOf(const QList<qreal>& existing, const QList<qreal>& held) {
    QList<qreal> missing;
    // held must be at least as long as existing. For example, existing {8, 8} and held {1, 0} give
    // {7, 8}.
    for (qsizetype i = 0; i < existing.size(); ++i)
        missing.append(existing[i] - held[i]);
    return missing;
}

TEST_F(SearchChartsTest, ChartBarsAreTheStatisticsAndFollowACountChange) {
    Data& data = session->data;
    // Professional mode makes Statistic and the charts count variants instead of coins.
    data.setProfessional(true);
    // The counts are made before the window opens, so the first comparison already covers drawn
    // data.
    main->counter().plusVariant(0, 0, 7, 1, 1, 2);
    main->counter().plusVariant(1, 1, 7, 3, 1, 1); // Germany's new series, 2026
    ChartsPage* charts = openCharts();
    ASSERT_NE(charts, nullptr);
    // The lambda recomputes every figure from Statistic, compares each chart with it, and returns
    // the held counts per country so the numbers before and after can be compared.
    const auto expectStatistics = [&] {
        Statistic s(data);
        QList<qreal> held, existing, face, value;
        // Countries are taken in display order, which is the order barValues restores for
        // horizontal charts.
        for (qint16 d = 0; d < data.getNumberOfVisibleCountries(); ++d) {
            s.calculateForCountry(d);
            held.append(s.variantsInCollection());
            existing.append(s.variants());
            s.calculateValuesForCountry(d);
            // The nominal value is divided by 100 to match the chart's scale, so 388 becomes 3.88.
            face.append(s.nominalValue() / 100.0);
            value.append(s.value());
        }
        EXPECT_EQ(barValues(charts, "chtCountries", 0), held);
        EXPECT_EQ(barValues(charts, "chtCountries", 1), missingOf(existing, held));
        EXPECT_EQ(barValues(charts, "chtValues", 0), face);
        EXPECT_EQ(barValues(charts, "chtValues", 1), value);
        s.calculateForCoin(7);
        // Only the last category of the nominals chart is checked; it is compared with coin 7.
        EXPECT_EQ(barValues(charts, "chtNominals", 0).last(), s.variantsInCollection());
        QList<qreal> commemoratives, commemorativesHeld;
        // Each year from the start to the end, both included, is one category of the
        // commemoratives chart.
        for (qint16 year = data.additionalCoinsStart(); year <= data.additionalCoinsEnd(); ++year) {
            s.calculateForAdditionalCoinsOfYears(year, year);
            commemoratives.append(s.variants());
            commemorativesHeld.append(s.variantsInCollection());
        }
        EXPECT_EQ(barValues(charts, "chtCommemoratives", 1), missingOf(commemoratives, commemorativesHeld));
        // A catalogue with no commemoratives would make the comparison above pass with nothing
        // checked.
        EXPECT_GT(std::accumulate(commemoratives.begin(), commemoratives.end(), 0.0), 0);
        return held;
    };
    const QList<qreal> before = expectStatistics();
    EXPECT_EQ(before.at(0), 1);
    EXPECT_EQ(before.at(1), 1);
    // One more variant count for the first country must raise its bar from 1 to 2 while the window
    // stays open.
    main->counter().plusVariant(0, 0, 0, 1, 1, 1);
    const QList<qreal> after = expectStatistics();
    EXPECT_EQ(after.at(0), 2) << "the chart follows the count";
    charts->close();
}

// The coins of a country in Standard mode, counted here without the statistics: every coin shown at all.
std::pair<qreal, qreal> standardCoinsOf(Data& data, int d) {
    qreal held = 0, all = 0;
    countryCoinSet& country = *data.countryCoinSet(d);
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
        const coinset& set = country.coinset(k);
        // Indices 0 to 7 plus the set's additional coins are visited. Coins that do not exist or
        // are not shown are skipped.
        for (int c = 0; c <= 7 + set.getNumberOfAdditional2Euros(); ++c) {
            const coin* each = set.existingCoin(c);
            if (!each || !each->isVisibleAtAll())
                continue;
            ++all;
            // A coin counts once, whatever its number. Counts of 2 and 1 on two coins give 2 held.
            held += each->number() > 0 ? 1 : 0;
        }
    }
    return {held, all};
}

// Standard mode counts coins, not variants; a collection of three coins shows as a share of each catalogue.
TEST_F(SearchChartsTest, InStandardModeTheChartsCountCoinsAsSharesOfTheCatalogue) {
    Data& data = session->data;
    // Three pieces of the first country on two coins must give 2 coins held, not 3.
    main->counter().plusStandard(0, 0, 7, 2);
    main->counter().plusStandard(0, 0, 0, 1);
    main->counter().plusStandard(1, 0, 7, 1);
    ChartsPage* charts = openCharts();
    ASSERT_NE(charts, nullptr);
    QList<qreal> held, missing;
    for (int d = 0; d < data.getNumberOfVisibleCountries(); ++d) {
        const auto [in, all] = standardCoinsOf(data, d);
        held.append(in);
        missing.append(all - in);
    }
    EXPECT_EQ(held.first(), 2);
    EXPECT_EQ(barValues(charts, "chtCountries", 0), held);
    EXPECT_EQ(barValues(charts, "chtCountries", 1), missing);
    // Each of the three charts must be a percent bar type whose value axis ends at 100.
    for (const char* chart : {"chtCountries", "chtNominals", "chtCommemoratives"}) {
        const QChart* shown = charts->findChild<QChartView*>(QLatin1String(chart))->chart();
        const auto type = shown->series().at(0)->type();
        EXPECT_TRUE(type == QAbstractSeries::SeriesTypePercentBar || type == QAbstractSeries::SeriesTypeHorizontalPercentBar)
            << chart << ": held and missing stack to the whole catalogue";
        const QValueAxis* shares = nullptr;
        // If a chart had more than one value axis, the last one found would be the one checked.
        for (QAbstractAxis* axis : shown->axes())
            if (const auto* values = qobject_cast<const QValueAxis*>(axis))
                shares = values;
        ASSERT_NE(shares, nullptr) << chart;
        EXPECT_EQ(shares->max(), 100) << chart;
    }
    const QChart* years = charts->findChild<QChartView*>(QStringLiteral("chtCommemoratives"))->chart();
    EXPECT_EQ(years->axes(Qt::Horizontal).at(0)->labelsAngle(), -90) << "the years are written upwards, never cut";
    QTest::keyClick(charts, Qt::Key_Escape);
    EXPECT_FALSE(charts->isVisible()) << "Escape closes the window";
}

TEST_F(SearchChartsTest, TheChartShownSavesAsPngOfItsSizeAndAsSvg) {
    // In this mode the save window takes the queued file name instead of asking.
    PrintingTestMode windows;
    QTemporaryDir folder;
    ChartsPage* charts = openCharts();
    ASSERT_NE(charts, nullptr);
    charts->resize(820, 600);
    // Events are processed so that the resize reaches the chart view before its size is read.
    QApplication::processEvents();
    const QString png = folder.filePath(QStringLiteral("chart.png"));
    printing::queueFileName(png);
    control<QPushButton>("cmdChartsPng")->click();
    const QImage image(png);
    const QSize viewSize = charts->findChild<QChartView*>(QStringLiteral("chtCountries"))->size();
    // The image matches the view in device pixels. An 800×500 view at ratio 2 gives a 1600×1000
    // image.
    EXPECT_EQ(image.size(), viewSize * charts->devicePixelRatio());
    EXPECT_GT(viewSize.width(), 400);

    // Tab 3 is expected to hold the values chart, and the SVG must contain that chart's translated
    // title.
    charts->findChild<QTabWidget*>(QStringLiteral("tabCharts"))->setCurrentIndex(3);
    const QString svg = folder.filePath(QStringLiteral("chart.svg"));
    printing::queueFileName(svg);
    control<QPushButton>("cmdChartsSvg")->click();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains(translate(QStringLiteral("CHARTS_VALUES")).toUtf8()));
    charts->close();
}

} // namespace
