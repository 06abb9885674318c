#pragma once

#include "stats/changetracking.h"

#include <QString>

class Data;
class Statistic;

// The overview texts under the coin grids and in the intro page's overview box. Each function runs the
// statistic calculation for its slice first and then writes the phrases from its figures.

// The figures of the collection for the intro page's overview box: the title is the pieces line
// ("1.234 Stück in der Sammlung:").
FigureTexts introOverview(Data& data, Statistic& statistic);
// The same of totals already calculated by calculateForAll.
FigureTexts introOverviewOfTotals(const Data& data, const Statistic& statistic);
// The country page's line: pieces, a line break, coins (and variants in Profi mode).
QString countryOverview(Data& data, Statistic& statistic, int displayIndex);
// The nominal page's line for the coin index 0 … 7.
QString nominalOverview(Data& data, Statistic& statistic, int coinIndex);
// The additional-coins page: the line of one year tab (a special tab names the year with "*") and the line of
// all additional coins.
QString yearOverview(Data& data, Statistic& statistic, int year, bool special);
QString allAdditionalCoinsOverview(Data& data, Statistic& statistic);
