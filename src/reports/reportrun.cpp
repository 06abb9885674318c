/*
 * Forwards ReportRun's helpers to Data and derives the nominals and the labels that the coin
 * tables show.
 */
#include "reports/reportrun.h"

#include "model/data.h"
#include "reports/reporttext.h"

void ReportRun::writeLines(const QString& text) const {
    // QString::split keeps empty parts, so a text ending in CR LF adds an empty last line.
    lines.append(text.split(QStringLiteral("\r\n")));
}

bool ReportRun::profi() const { return data.professional(); }

int ReportRun::visibleCountries() const { return data.getNumberOfVisibleCountries(); }

countryCoinSet* ReportRun::country(int d) const { return data.countryCoinSet(d); }

std::array<int, 8> reportNominals(Data& data) {
    std::array<int, 8> nominals{1, 2, 5, 10, 20, 50, 100, 200};
    countryCoinSet* first = data.getNumberOfVisibleCountries() > 0 ? data.countryCoinSet(0) : nullptr;
    const coinset* set = first ? first->existingCoinset(0) : nullptr;
    // A coin missing from the first set keeps its default nominal at that position.
    for (int c = 0; set && c < 8; ++c)
        if (const coin* regular = set->existingCoin(c))
            nominals[size_t(c)] = regular->nominal();
    return nominals;
}

// Integer division turns 200 into "2" and 100 into "1"; 50 stays "50".
QString nominalLabel(int nominal) { return plainNumber(nominal < 100 ? nominal : nominal / 100); }
