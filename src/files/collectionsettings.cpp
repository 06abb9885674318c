/*
 * Supplies the table of a collection file's setting lines, each pairing a three-letter tag with a
 * way to write its value from Data and to read it back into Data. The table is built once, on the
 * first call of collectionSettings, and then lives for the rest of the program.
 * CollectionWriter::writeHead walks it in order to write one line per entry, while
 * CollectionReader indexes it by tag, so reading does not depend on the order of the setting lines
 * in a file.
 */
#include "files/collectionsettings.h"

#include "files/linetokens.h"
#include "model/data.h"

namespace {

// The start of the tracking period travels as the eight digits yyyymmdd.
SettingLine trackingDateLine() {
    // Unlike the other entries, this one is built in full here, turning the date into digits and
    // back; after applying it, CollectionReader::readSettingLine checks again whether the tracking
    // period still runs.
    return {QStringLiteral("TC2"),
            [](const Data& data) { return data.trackChangesDate().toString(QStringLiteral("yyyyMMdd")); },
            [](Data& data, const QString& value) { data.setTrackChangesDate(Data::dateFromNumber(wholeNumber(value))); }};
}

// The vector's order is the order of the setting lines in a written file. Every tag must be
// unique: for a repeated tag the reader's QHash keeps only the entry inserted last, so the earlier
// one would never be read.
std::vector<SettingLine> buildSettings() {
    // HV2, MAY, TAB, ITB, DDT, TCH and TCP also receive values in CollectionReader::setDefaults
    // before any line is read, so a file lacking one of these lines keeps that default rather than
    // the model's previous value.
    return {
        flagSetting("DSO", &Data::displaySetOnly, &Data::setDisplaySetOnly),
        flagSetting("DNA", &Data::displayNoAdditionalcoins, &Data::setDisplayNoAdditionalcoins),
        flagSetting("DNS", &Data::displayNoStatistics, &Data::setDisplayNoStatistics),
        flagSetting("DNC", &Data::hideCatalogNumbers, &Data::setHideCatalogNumbers),
        flagSetting("HV2", &Data::hideValue2Columns, &Data::setHideValue2Columns),
        flagSetting("DNU", &Data::displayNoUnknownRows, &Data::setDisplayNoUnknownRows),
        numberSetting("MIS", &Data::missingCoinMode, &Data::setMissingCoinMode),
        numberSetting("TAB", &Data::tabIconMode, &Data::setTabIconMode),
        numberSetting("ITB", &Data::innerTabIconMode, &Data::setInnerTabIconMode),
        flagSetting("PRO", &Data::professional, &Data::setProfessional),
        numberSetting("CDT", &Data::countryTabsDefaultTab, &Data::setCountryTabsDefaultTab),
        numberSetting("DDT", &Data::coinDetailTabsDefaultTab, &Data::setCoinDetailTabsDefaultTab),
        flagSetting("TCH", &Data::trackChanges, &Data::setTrackChanges),
        numberSetting("TCP", &Data::trackChangesPeriod, &Data::setTrackChangesPeriod),
        trackingDateLine(),
        flagSetting("SCA", &Data::sortCountries, &Data::setSortCountries),
        flagSetting("RSL", &Data::reportsSearchList, &Data::setReportsSearchList),
        flagSetting("ROL", &Data::reportsOfferList, &Data::setReportsOfferList),
        flagSetting("ROC", &Data::reportsOfferListComplete, &Data::setReportsOfferListComplete),
        flagSetting("RSR", &Data::reportsStatisticReport, &Data::setReportsStatisticReport),
        flagSetting("ROR", &Data::reportsOfferRestriction, &Data::setReportsOfferRestriction),
        flagSetting("RDN", &Data::reportsDisplayNumber, &Data::setReportsDisplayNumber),
        flagSetting("RDD", &Data::reportsDisplayDate, &Data::setReportsDisplayDate),
        flagSetting("RDC", &Data::reportsDisplayContact, &Data::setReportsDisplayContact),
        textSetting("RCT", &Data::reportsContactText, &Data::setReportsContactText),
        flagSetting("RCE", &Data::reportsContactIsEMail, &Data::setReportsContactIsEMail),
        convertedSetting("RRS", &Data::reportsReportStyle, &Data::setReportsReportStyle),
        colourSetting("RRC", &Data::reportsReportColour, &Data::setReportsReportColour),
        colourSetting("RHC", &Data::reportsHeadlineColour, &Data::setReportsHeadlineColour),
        colourSetting("RLC", &Data::reportsLegendColour, &Data::setReportsLegendColour),
        colourSetting("RTC", &Data::reportsTableColour, &Data::setReportsTableColour),
        colourSetting("RSC", &Data::reportsTableSetsColour, &Data::setReportsTableSetsColour),
        colourSetting("RBC", &Data::reportsBorderColour, &Data::setReportsBorderColour),
        convertedSetting("RTW", &Data::htmlReportTableWidth, &Data::setHtmlReportTableWidth),
        flagSetting("RFS", &Data::fullScreenMode, &Data::setFullScreenMode),
        flagSetting("RD1", &Data::reportsDisplayCountryList, &Data::setReportsDisplayCountryList),
        flagSetting("RD2", &Data::reportsDisplayCoinsList, &Data::setReportsDisplayCoinsList),
        flagSetting("RD3", &Data::reportsDisplayYearsList, &Data::setReportsDisplayYearsList),
        flagSetting("RD4", &Data::reportsDisplayCollectionList, &Data::setReportsDisplayCollectionList),
        flagSetting("H1C", &Data::hide1Cent, &Data::setHide1Cent),
        flagSetting("H2C", &Data::hide2Cent, &Data::setHide2Cent),
        flagSetting("H5C", &Data::hide5Cent, &Data::setHide5Cent),
        flagSetting("H10", &Data::hide10Cent, &Data::setHide10Cent),
        flagSetting("H20", &Data::hide20Cent, &Data::setHide20Cent),
        flagSetting("H50", &Data::hide50Cent, &Data::setHide50Cent),
        flagSetting("H1E", &Data::hide1Euro, &Data::setHide1Euro),
        flagSetting("H2E", &Data::hide2Euro, &Data::setHide2Euro),
        flagSetting("HAD", &Data::hideAdditional, &Data::setHideAdditional),
        flagSetting("MAY", &Data::treatMaybeSpecialAsSpecial, &Data::setTreatMaybeSpecialAsSpecial),
    };
}

} // namespace

// The returned reference, and the pointers CollectionReader keeps to the entries, stay valid for
// the whole run because the vector is never changed after it is built.
const std::vector<SettingLine>& collectionSettings() {
    // C++ initialises this local static exactly once, even when the first calls come from several
    // threads at the same time.
    static const std::vector<SettingLine> settings = buildSettings();
    return settings;
}
