/*
 * Maps the report types to the four report flags of Data and back, and decides which styles each
 * type offers. reportParametersOf reads the options of a run from the same settings.
 */
#include "reports/reporttypes.h"

#include "model/data.h"

bool styleOffered(ReportType type, int style) {
    switch (type) {
    case ReportType::StatisticReport:
        // The statistic report offers text and HTML, the complete offer list only text, and the
        // other types all five styles; any style outside 0 .. 4 is never offered.
        return style == StyleText || style == StyleHtml;
    case ReportType::CompleteOfferList:
        return style == StyleText;
    default:
        return style >= StyleText && style <= StylePlainText;
    }
}

ReportType reportTypeOfFlags(const Data& data) {
    // Both list flags are checked before either one alone; the statistic and complete types are
    // chosen only when neither list flag is set.
    if (data.reportsOfferList() && data.reportsSearchList())
        return ReportType::SearchAndOfferList;
    if (data.reportsOfferList())
        return ReportType::OfferList;
    if (data.reportsSearchList())
        return ReportType::SearchList;
    if (data.reportsStatisticReport())
        return ReportType::StatisticReport;
    if (data.reportsOfferListComplete())
        return ReportType::CompleteOfferList;
    return ReportType::SearchList; // no flag set: the type a new collection starts with
}

void chooseReportType(Data& data, ReportType type) {
    // All four flags are written on every call, so reportTypeOfFlags gives back the chosen type
    // afterwards.
    data.setReportsOfferList(type == ReportType::OfferList || type == ReportType::SearchAndOfferList);
    data.setReportsSearchList(type == ReportType::SearchList || type == ReportType::SearchAndOfferList);
    data.setReportsStatisticReport(type == ReportType::StatisticReport);
    data.setReportsOfferListComplete(type == ReportType::CompleteOfferList);
    // The stored style is moved to one that styleOffered allows for the type: extended HTML
    // becomes HTML, and BBCode or plain text becomes text.
    if (type == ReportType::StatisticReport && data.reportsReportStyle() == StyleHtmlExtended)
        data.setReportsReportStyle(StyleHtml);
    else if (type == ReportType::StatisticReport && data.reportsReportStyle() >= StyleBBCode)
        data.setReportsReportStyle(StyleText);
    else if (type == ReportType::CompleteOfferList)
        data.setReportsReportStyle(StyleText);
}

ReportParameters reportParametersOf(const Data& data) {
    ReportParameters parameters;
    parameters.style = data.reportsReportStyle();
    parameters.restriction = data.reportsOfferRestriction();
    parameters.displayNumber = data.reportsDisplayNumber();
    parameters.date = data.reportsDisplayDate();
    // With the contact display off, the contact is left empty, so infoRows writes no contact row.
    parameters.contact = data.reportsDisplayContact() ? data.reportsContactText() : QString();
    parameters.eMail = data.reportsContactIsEMail();
    return parameters;
}
