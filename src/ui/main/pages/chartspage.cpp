/*
 * Builds the four bar charts of the charts window from Statistic. fill runs fillCounts and
 * fillValues, and each gathers one QList of values per bar set and hands them to setBars, which
 * throws away the chart's old series and axes and builds a new series, category axis and value
 * axis. Notifier signals go through changed, which marks the charts stale and refills only a
 * visible window that is not inside a burst of count changes; showEvent refills a stale window.
 * Printing and both exports draw the chart of the current tab, and the exports write their bytes
 * through replaceFileAtomically.
 */
#include "ui/main/pages/chartspage.h"

#include "core/language.h"
#include "files/atomicfile.h"
#include "model/data.h"
#include "stats/statistic.h"
#include "ui/controls/named.h"
#include "ui/main/changenotifier.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/printing.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QCursor>
#include <QChartView>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QKeyEvent>
#include <QPainter>
#include <QPercentBarSeries>
#include <QPrinter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QToolTip>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// The regular coin indices 0..7 that fillCounts loops over, handing each index to hideNominalSlot
// and calculateForCoin.
constexpr int kNominals = 8;

// Each view gets a new QChart of its own, with antialiasing on and the legend along the bottom,
// under the given object name.
QChartView* newChartView(const char* name) {
    auto* view = named(new QChartView(new QChart), name);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    return view;
}

// The coins (Standard) or the variants (Profi) of the slice the statistic holds: in the collection, existing.
std::pair<qreal, qreal> heldAndExisting(const Statistic& statistic, bool professional) {
    // Reads whatever slice the last calculateFor... call left in the statistic, held first, so it
    // must follow that call directly; fillCounts stores held, and existing minus held, as the two
    // stacked sets.
    if (professional)
        return {statistic.variantsInCollection(), statistic.variants()};
    return {statistic.coinsInCollection(), statistic.coins()};
}

// Shares pick a percent series, which Qt stacks to 100 % per category, while amounts pick plain
// side-by-side bars. The casts give both branches of each ?: the same type.
QAbstractBarSeries* newSeries(ChartLook look) {
    if (look.shares)
        return look.horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalPercentBarSeries)
                               : static_cast<QAbstractBarSeries*>(new QPercentBarSeries);
    return look.horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                           : static_cast<QAbstractBarSeries*>(new QBarSeries);
}

// The value axis of shares runs from 0 to 100 %, that of amounts up to the largest amount.
QValueAxis* newValueAxis(ChartLook look, qreal highest) {
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%.0f"));
    // Shares use a fixed 0..100 range, so every category's stack fills the whole axis; amounts run
    // from 0 to the highest value, which applyNiceNumbers rounds outward.
    if (look.shares) {
        axis->setRange(0, 100);
        axis->setTitleText(translate(QStringLiteral("CHARTS_SHARE")));
    } else {
        // An all-zero chart, such as the values of an empty collection, would give a 0..0 range,
        // so the upper end falls back to 1.
        axis->setRange(0, highest > 0 ? highest : 1);
        axis->applyNiceNumbers();
    }
    return axis;
}

// Hovering a bar of shares tells the numbers behind it: held, of the category's whole catalogue.
void tellNumbersOnHover(QAbstractBarSeries* series, const QStringList& categories) {
    // The tooltip reads set 0 (held) and set 1 (missing) at the hovered index and adds them to get
    // the whole: held 12 and missing 8 show "Name: 12 / 20". categories must be in the order the
    // bars are drawn, which is why setBars passes the reversed list for horizontal charts.
    QObject::connect(series, &QAbstractBarSeries::hovered, series, [series, categories](bool status, int index) {
        // Leaving a bar (status false) or hovering an index outside the categories hides the
        // tooltip.
        if (!status || index < 0 || index >= categories.size()) {
            QToolTip::hideText();
            return;
        }
        const qreal held = series->barSets().at(0)->at(index);
        const qreal whole = held + series->barSets().at(1)->at(index);
        QToolTip::showText(QCursor::pos(), QStringLiteral("%1: %2 / %3").arg(categories.at(index)).arg(held).arg(whole));
    });
}

QString nominalName(const Data& data, int c) {
    // The nominal captions come from the first country's coin set 0; if that country, set or coin
    // is missing, the caption is empty.
    const countryCoinSet* first = data.countryCoinSet(0);
    const coinset* set = first ? first->existingCoinset(0) : nullptr;
    const coin* each = set ? set->existingCoin(c) : nullptr;
    return each ? each->name() : QString();
}

} // namespace

// The four views become tabs in the order countries, nominals, commemoratives, values, and
// recaption relies on that order. A language change both recaptions and refills, because bar set
// names and country names are translated too.
ChartsPage::ChartsPage(Data& data, ChangeNotifier& notifier, QWidget* parent)
    : QWidget(parent, Qt::Window), m_data(data), tabCharts(named(new QTabWidget, "tabCharts")),
      chtCountries(newChartView("chtCountries")), chtNominals(newChartView("chtNominals")),
      chtCommemoratives(newChartView("chtCommemoratives")), chtValues(newChartView("chtValues")),
      cmdChartsPrint(named(new QPushButton, "cmdChartsPrint")), cmdChartsPng(named(new QPushButton, "cmdChartsPng")),
      cmdChartsSvg(named(new QPushButton, "cmdChartsSvg")) {
    setObjectName(QStringLiteral("frmCharts"));
    for (QChartView* view : {chtCountries, chtNominals, chtCommemoratives, chtValues})
        tabCharts->addTab(view, QString());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdChartsPrint, cmdChartsPng, cmdChartsSvg})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabCharts, 1);
    layout->addLayout(buttons);
    resize(kStartSize);
    recaption();
    connect(cmdChartsPrint, &QPushButton::clicked, this, &ChartsPage::print);
    connect(cmdChartsPng, &QPushButton::clicked, this,
            [this] { askAndExport(QStringLiteral("EXPORT_PNG"), QStringLiteral("PNG (*.png)"), false); });
    connect(cmdChartsSvg, &QPushButton::clicked, this,
            [this] { askAndExport(QStringLiteral("EXPORT_SVG"), QStringLiteral("SVG (*.svg)"), true); });
    connect(&notifier, &ChangeNotifier::languageChanged, this, &ChartsPage::recaption);
    connect(&notifier, &ChangeNotifier::languageChanged, this, &ChartsPage::changed);
    connect(&notifier, &ChangeNotifier::settingsChanged, this, &ChartsPage::changed);
    connect(&notifier, &ChangeNotifier::coinCountChanged, this, &ChartsPage::changed);
    // This only sets a flag that changed() checks, so a bulk change of counts does not refill the
    // charts once per coin; manyCountsChanged clears the flag and refills once.
    connect(&notifier, &ChangeNotifier::manyCountsChanging, this, [this] { m_manyCountsChanging = true; });
    connect(&notifier, &ChangeNotifier::manyCountsChanged, this, [this] {
        m_manyCountsChanging = false;
        changed();
    });
}

void ChartsPage::recaption() {
    setWindowTitle(translate(QStringLiteral("CHARTS")));
    // Indexed by tab number, so the keys must stay in the order the constructor added the views.
    const char* const titles[] = {"CHARTS_COUNTRIES", "CHARTS_NOMINALS", "CHARTS_COMMEMORATIVES", "CHARTS_VALUES"};
    for (int t = 0; t < tabCharts->count(); ++t) {
        tabCharts->setTabText(t, translate(QLatin1String(titles[t])));
        static_cast<QChartView*>(tabCharts->widget(t))->chart()->setTitle(translate(QLatin1String(titles[t])));
    }
    cmdChartsPrint->setText(translate(QStringLiteral("PRINT")));
    cmdChartsPng->setText(translate(QStringLiteral("EXPORT_PNG")));
    cmdChartsSvg->setText(translate(QStringLiteral("EXPORT_SVG")));
}

// A hidden window only notes the change; it fills its charts when it is shown again.
void ChartsPage::changed() {
    // Set before the visibility check, so a hidden window, or one inside a burst of count changes,
    // still refills later; fill clears it.
    m_stale = true;
    if (isVisible() && !m_manyCountsChanging)
        fill();
}

void ChartsPage::showEvent(QShowEvent* event) {
    // Refilling before the base showEvent lets the window appear with current charts.
    if (m_stale)
        fill();
    QWidget::showEvent(event);
}

void ChartsPage::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes the window; Escape with modifiers and every other key go to
    // QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void ChartsPage::fill() {
    fillCounts();
    fillValues();
    m_stale = false;
}

// For each chart, set 0 holds the held amount and set 1 the missing rest, so a percent series
// shows the held share: 30 of 40 coins held draws 75 % held and 25 % missing.
void ChartsPage::fillCounts() {
    Statistic statistic(m_data);
    const bool profi = m_data.professional();
    const QString held = translate(QStringLiteral("NUMBER_IN_COLLECTION"));
    const QString missing = translate(QStringLiteral("CHARTS_MISSING"));
    QStringList countries, nominals, years;
    // perNominal and perYear start as copies of perCountry's two captioned, empty sets.
    std::vector<ChartBars> perCountry{{held, {}}, {missing, {}}}, perNominal = perCountry, perYear = perCountry;
    // Must run right after a calculateFor... call, because heldAndExisting reads the slice that
    // call left.
    const auto add = [&](std::vector<ChartBars>& bars) {
        const auto [in, all] = heldAndExisting(statistic, profi);
        bars[0].second.append(in);
        bars[1].second.append(all - in);
    };
    // Countries go by display index from 0 up to the visible count, named in the current language.
    for (qint16 d = 0; d < m_data.getNumberOfVisibleCountries(); ++d) {
        statistic.calculateForCountry(d);
        countries.append(m_data.countryCoinSet(d)->name(language()));
        add(perCountry);
    }
    for (qint16 c = 0; c < kNominals; ++c) {
        // Hidden nominals are skipped for both the caption and the values, so the two lists stay
        // in step.
        if (m_data.hideNominalSlot(c))
            continue;
        statistic.calculateForCoin(c);
        nominals.append(nominalName(m_data, c));
        add(perNominal);
    }
    // The displayNoAdditionalcoins check sits in the loop condition, so when it is set no year is
    // added and the commemoratives chart has no categories. Each year is counted as a range of one
    // year.
    for (qint16 year = m_data.additionalCoinsStart(); !m_data.displayNoAdditionalcoins() && year <= m_data.additionalCoinsEnd(); ++year) {
        statistic.calculateForAdditionalCoinsOfYears(year, year);
        years.append(QString::number(year));
        add(perYear);
    }
    // A look is {shares, horizontal, uprightCaptions}: countries get horizontal share bars, and
    // years get vertical share bars with upright captions.
    setBars(chtCountries, countries, perCountry, {true, true, false});
    setBars(chtNominals, nominals, perNominal, {true, false, false});
    setBars(chtCommemoratives, years, perYear, {true, false, true});
}

// Face values are counted in cents and shown in euros, as the collector values are.
void ChartsPage::fillValues() {
    Statistic statistic(m_data);
    const QString collectorValue = translate(QStringLiteral("COLLECTOR_VALUE"));
    // Set 0 is the face value, set 1 collector value 1, and set 2 collector value 2, which exists
    // only while its columns are not hidden, so there are two or three sets.
    std::vector<ChartBars> bars{{translate(QStringLiteral("NOMINAL")), {}}, {collectorValue + QStringLiteral(" 1"), {}}};
    const bool value2 = !m_data.hideValue2Columns();
    if (value2)
        bars.push_back({collectorValue + QStringLiteral(" 2"), {}});
    QStringList countries;
    for (qint16 d = 0; d < m_data.getNumberOfVisibleCountries(); ++d) {
        statistic.calculateValuesForCountry(d);
        countries.append(m_data.countryCoinSet(d)->name(language()));
        // Face value comes in cents: 250 becomes 2.5.
        bars[0].second.append(statistic.nominalValue() / 100.0);
        bars[1].second.append(statistic.value());
        if (value2)
            bars[2].second.append(statistic.value2());
    }
    // Amounts, not shares, so no hover tooltip is attached and the value axis runs to the largest
    // value of any set.
    setBars(chtValues, countries, bars, {false, true, false});
}

void ChartsPage::setBars(QChartView* view, const QStringList& categories, const std::vector<ChartBars>& bars,
                         ChartLook look) {
    QChart* chart = view->chart();
    // removeAllSeries deletes the old series. removeAxis only takes an axis out of the chart and
    // gives up ownership, so each axis is deleted here.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const bool horizontal = look.horizontal;
    QAbstractBarSeries* series = newSeries(look);
    qreal highest = 0;
    for (const auto& [caption, values] : bars) {
        auto* set = new QBarSet(caption);
        // A horizontal bar series draws its first category at the bottom, so values and categories
        // are both reversed to put the first category at the top: countries A, B, C go in as C, B,
        // A.
        set->append(horizontal ? QList<qreal>(values.rbegin(), values.rend()) : values);
        series->append(set);
        // highest is taken over every set's single values, not over stacked sums; only amount
        // charts use it.
        for (const qreal value : values)
            highest = std::max(highest, value);
    }
    chart->addSeries(series);
    const QStringList shownCategories = horizontal ? QStringList(categories.rbegin(), categories.rend()) : categories;
    if (look.shares)
        tellNumbersOnHover(series, shownCategories);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(shownCategories);
    if (look.uprightCaptions)
        categoryAxis->setLabelsAngle(-90);
    QValueAxis* valueAxis = newValueAxis(look, highest);
    // Horizontal charts put categories on the left and values along the bottom; vertical charts
    // swap them.
    chart->addAxis(categoryAxis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(valueAxis, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    series->attachAxis(valueAxis);
}

// Every tab widget is a QChartView, which is what makes this static_cast hold.
QChartView* ChartsPage::shownChart() const { return static_cast<QChartView*>(tabCharts->currentWidget()); }

// The view is grabbed as a pixmap at its on-screen size and encoded to PNG in memory. Only then is
// the file replaced, so a failed encoding returns false before the file is touched.
bool ChartsPage::exportPng(const QString& path) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    return shownChart()->grab().toImage().save(&buffer, "PNG") &&
           replaceFileAtomically(path, bytes, error, Durability::Written);
}

// The SVG takes the view's pixel size as both its size and its view box, and the chart's title as
// its title. The view is rendered into the generator, whose output collects in the in-memory
// buffer; if the painter cannot begin, nothing is written.
bool ChartsPage::exportSvg(const QString& path) const {
    QChartView* view = shownChart();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(view->size());
    svg.setViewBox(QRect(QPoint(0, 0), view->size()));
    svg.setTitle(view->chart()->title());
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    view->render(&painter);
    painter.end();
    QString error;
    return replaceFileAtomically(path, bytes, error, Durability::Written);
}

void ChartsPage::askAndExport(const QString& captionKey, const QString& filter, bool svg) {
    const QString suffix = svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    // The dialog proposes reports/chart.png or reports/chart.svg under the data path.
    const QString path = printing::saveFileName(this, translate(captionKey),
                                                m_data.dataPath() + QStringLiteral("/reports/chart") + suffix, filter);
    // An empty path means the dialog was cancelled and returns quietly; only a failed export shows
    // the error box naming the path.
    if (path.isEmpty() || (svg ? exportSvg(path) : exportPng(path)))
        return;
    messageBox::show(translate(QStringLiteral("ERROR_OCCURRED")), path, messageBox::Buttons::Ok,
                     messageBox::Answer::Ok, this);
}

// The chart shown, on one page in the page's width and its own proportions.
void ChartsPage::print() {
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled printer dialog prints nothing.
    if (!printing::askPrinter(printer, this))
        return;
    QChartView* view = shownChart();
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    // The view's size is scaled into the page keeping its proportions, and the window is set to
    // the view's rect so that render maps widget pixels onto that viewport: a 900×640 view on a
    // page 9000 wide and 12000 high prints 9000×6400.
    const QSize size = view->size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(view->rect());
    view->render(&painter);
}
