#pragma once

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

class ChangeNotifier;
class Data;
class QChartView;
class QPushButton;
class QTabWidget;

// One bar set of a chart: its caption and a value per category.
using ChartBars = std::pair<QString, QList<qreal>>;

// How a chart shows its bar sets: as amounts beside each other, or as shares of each category's whole stacked
// to 100 %; bars running left to right (categories listed from the top) or upwards (categories along the
// bottom, their captions written upwards when there are many).
struct ChartLook {
    bool shares = false;
    bool horizontal = false;
    bool uprightCaptions = false;
};

// The charts window (frmCharts), a tab per chart (tabCharts): per country, per nominal and per year of the
// commemoratives the share of the coins (Standard) or variants (Profi) of the catalogue that the collection
// holds, stacked with the share still missing, so that a small collection shows as clearly as a large one
// (hovering a bar tells the numbers behind it); and each country's face value and collector values. Every
// number is the statistics' own. The charts follow count, settings and language changes; hidden, the window
// fills them when it is shown again. The chart shown prints, and saves as PNG or SVG at the size it has on
// the screen. Escape closes the window.
class ChartsPage : public QWidget {
    Q_OBJECT
public:
    ChartsPage(Data& data, ChangeNotifier& notifier, QWidget* parent = nullptr);

    // The size the window opens with where the screen has room for it.
    static constexpr QSize kStartSize{900, 640};

    // Fills every chart from the statistics.
    void fill();
    // The chart shown, written as a picture of its size on the screen; false when the file is not written.
    bool exportPng(const QString& path) const;
    bool exportSvg(const QString& path) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void recaption();
    void changed();
    void fillCounts();
    void fillValues();
    // Replaces the chart's bars: horizontal bars list the categories from the top.
    void setBars(QChartView* view, const QStringList& categories, const std::vector<ChartBars>& bars, ChartLook look);
    QChartView* shownChart() const;
    void askAndExport(const QString& captionKey, const QString& filter, bool svg);
    void print();

    Data& m_data;
    bool m_stale = true;
    bool m_manyCountsChanging = false; // an import is under way: the charts are filled once, at its end
    QTabWidget* tabCharts;
    QChartView* chtCountries;
    QChartView* chtNominals;
    QChartView* chtCommemoratives;
    QChartView* chtValues;
    QPushButton* cmdChartsPrint;
    QPushButton* cmdChartsPng;
    QPushButton* cmdChartsSvg;
};
