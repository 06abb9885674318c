#pragma once

#include <QList>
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

// The charts window (frmCharts), a tab per chart (tabCharts): per country and per nominal the coins
// (Standard) or variants (Profi) in the collection beside those in the catalogue, the commemoratives of each
// year the same way, and each country's face value and collector values. Every number is the statistics'
// own. The charts follow count, settings and language changes; hidden, the window fills them when it is
// shown again. The chart shown prints, and saves as PNG or SVG at the size it has on the screen.
class ChartsPage : public QWidget {
    Q_OBJECT
public:
    ChartsPage(Data& data, ChangeNotifier& notifier, QWidget* parent = nullptr);

    // Fills every chart from the statistics.
    void fill();
    // The chart shown, written as a picture of its size on the screen; false when the file is not written.
    bool exportPng(const QString& path) const;
    bool exportSvg(const QString& path) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void recaption();
    void changed();
    void fillCounts();
    void fillValues();
    // Replaces the chart's bars: horizontal bars list the categories from the top.
    void setBars(QChartView* view, const QStringList& categories, const std::vector<ChartBars>& bars,
                 bool horizontal);
    QChartView* shownChart() const;
    void askAndExport(const QString& captionKey, const QString& filter, bool svg);
    void print();

    Data& m_data;
    bool m_stale = true;
    QTabWidget* tabCharts;
    QChartView* chtCountries;
    QChartView* chtNominals;
    QChartView* chtCommemoratives;
    QChartView* chtValues;
    QPushButton* cmdChartsPrint;
    QPushButton* cmdChartsPng;
    QPushButton* cmdChartsSvg;
};
