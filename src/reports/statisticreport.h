#pragma once

#include "reports/reportrun.h"

#include <vector>

class HtmlTable;
class Statistic;

// The statistic report: up to four tables (collection, country, coin and years list), in the text or the HTML
// style; every row is calculated anew.
class StatisticReport {
public:
    StatisticReport(const ReportRun& run, Statistic& statistic);
    void write();

    enum class Table { Collection, Country, Coin, Years };
    enum class Rounding { HalfEven, HalfAwayFromZero };
    // What a count cell shows when its total is 0: a percentage of 0 or 100, or a dash.
    enum class WhenEmpty { Zero, Hundred, Dash };

    struct Count {
        qint32 present = 0;
        qint32 total = 0;
        Rounding rounding = Rounding::HalfEven;
        WhenEmpty whenEmpty = WhenEmpty::Zero;
    };
    struct Row {
        QString name;
        qint32 copies = 0;
        Count coins;
        Count variants;
    };

private:
    std::vector<Row> rows(Table table);
    Row collectionRow();
    Row statisticRow(const QString& name, bool additionalCoins) const;
    QString title(Table table) const;
    QString nameHeading(Table table) const;

    void writeText(const std::vector<Table>& tables);
    void writeTextTable(Table table, bool first, bool last);
    QString textRule(Table table) const;
    QString textCount(const Count& count, int width) const;

    void writeHtml(const std::vector<Table>& tables);
    void writeHtmlTable(HtmlTable& html, Table table, bool first, bool last);
    QString htmlCount(const Count& count, int width) const;

    int nameWidth(Table table) const { return table == Table::Coin ? 26 : 20; }
    int variantsWidth(Table table) const { return table == Table::Collection ? 4 : 3; }
    // The widths of the numbers of the coins and the variants column: their usual width, wider where a number
    // of the table's rows needs it, so that no number is cut.
    void fitWidths(Table table, const std::vector<Row>& tableRows);
    // The width of the numbers of the table's second count column: the variants in the years list, else the coins.
    int middleWidth(Table table) const { return table == Table::Years ? m_variantsWidth : m_coinsWidth; }
    int innerWidth(Table table) const;
    bool variantsColumn(Table table) const;

    const ReportRun& m_run;
    Statistic& m_statistic;
    int m_coinsWidth = 3;
    int m_variantsWidth = 3;
};

// The whole-number percentage of present × 100 / total in the cell's rounding; the cell's rule for a total of 0.
QString percentText(const StatisticReport::Count& count);
