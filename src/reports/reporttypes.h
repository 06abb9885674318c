#pragma once

#include <QString>

class Data;

// The report types in the order the reports page offers them.
enum class ReportType { OfferList = 0, SearchList = 1, SearchAndOfferList = 2, StatisticReport = 3, CompleteOfferList = 4 };

// The report styles; the number is the position in the style list and the value of reportsReportStyle.
enum ReportStyle { StyleText = 0, StyleHtml = 1, StyleHtmlExtended = 2, StyleBBCode = 3, StylePlainText = 4 };

inline bool isHtmlStyle(int style) { return style == StyleHtml || style == StyleHtmlExtended; }

// Whether the reports page offers the style for the type.
bool styleOffered(ReportType type, int style);

// The type that the report flags of Data select (offer and search, offer, search, statistic, complete).
ReportType reportTypeOfFlags(const Data& data);

// Clears the four type flags and sets those of the type; the statistic report turns a stored style 2 into 1
// and 3 or 4 into 0, the complete offer list always takes style 0.
void chooseReportType(Data& data, ReportType type);

// The options of one report run, as the reports page passes them to the writers. The contact text is empty
// when no contact row is wanted.
struct ReportParameters {
    int style = StyleText;
    bool restriction = false;
    bool displayNumber = false;
    bool date = false;
    QString contact;
    bool eMail = false;
};

// The run's options from the report settings of Data.
ReportParameters reportParametersOf(const Data& data);
