#pragma once

#include "model/countrycoinset.h"
#include "model/property.h"

#include <QDate>
#include <QImage>
#include <QStringList>
#include <memory>
#include <vector>

// The first year of additional coins.
inline constexpr qint16 kAdditionalCoinsStart = 2004;

// The one catalogue object of the process: the static catalogue, the open collection and all settings.
class Data {
public:
    Data();
    ~Data();
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    CB_PROPERTY(QString, userName, UserName)
    CB_PROPERTY(bool, displaySetOnly, DisplaySetOnly)
    CB_PROPERTY(bool, displayNoStatistics, DisplayNoStatistics)
    CB_PROPERTY(bool, displayNoAdditionalcoins, DisplayNoAdditionalcoins)
    CB_PROPERTY(bool, displayNoUnknownRows, DisplayNoUnknownRows)
    CB_PROPERTY(qint32, missingCoinMode, MissingCoinMode)
    CB_PROPERTY(qint32, tabIconMode, TabIconMode)
    CB_PROPERTY(qint32, innerTabIconMode, InnerTabIconMode)
    CB_LANGUAGE_TEXT(title, Title)
    CB_PROPERTY(bool, professional, Professional)
    CB_PROPERTY(QString, europeFlag, EuropeFlag)
    CB_PROPERTY(bool, sortCountries, SortCountries)
    CB_PROPERTY(QString, euroMapFile, EuroMapFile)
    CB_PROPERTY(QString, euroMapCopyright, EuroMapCopyright)
    CB_LANGUAGE_TEXT(euroMapTitle, EuroMapTitle)
    CB_PROPERTY(bool, reportsSearchList, ReportsSearchList)
    CB_PROPERTY(bool, reportsOfferList, ReportsOfferList)
    CB_PROPERTY(bool, reportsOfferListComplete, ReportsOfferListComplete)
    CB_PROPERTY(bool, reportsStatisticReport, ReportsStatisticReport)
    CB_PROPERTY(bool, reportsOfferRestriction, ReportsOfferRestriction)
    CB_PROPERTY(bool, reportsDisplayNumber, ReportsDisplayNumber)
    CB_PROPERTY(bool, reportsDisplayDate, ReportsDisplayDate)
    CB_PROPERTY(bool, reportsDisplayContact, ReportsDisplayContact)
    CB_PROPERTY(QString, reportsContactText, ReportsContactText)
    CB_PROPERTY(bool, reportsContactIsEMail, ReportsContactIsEMail)
    CB_PROPERTY(qint32, reportsReportStyle, ReportsReportStyle)
    CB_PROPERTY(bool, reportsDisplayCountryList, ReportsDisplayCountryList)
    CB_PROPERTY(bool, reportsDisplayCoinsList, ReportsDisplayCoinsList)
    CB_PROPERTY(bool, reportsDisplayYearsList, ReportsDisplayYearsList)
    CB_PROPERTY(bool, reportsDisplayCollectionList, ReportsDisplayCollectionList)
    CB_PROPERTY(bool, hide1Cent, Hide1Cent)
    CB_PROPERTY(bool, hide2Cent, Hide2Cent)
    CB_PROPERTY(bool, hide5Cent, Hide5Cent)
    CB_PROPERTY(bool, hide10Cent, Hide10Cent)
    CB_PROPERTY(bool, hide20Cent, Hide20Cent)
    CB_PROPERTY(bool, hide50Cent, Hide50Cent)
    CB_PROPERTY(bool, hide1Euro, Hide1Euro)
    CB_PROPERTY(bool, hide2Euro, Hide2Euro)
    CB_PROPERTY(bool, hideAdditional, HideAdditional)
    CB_PROPERTY(bool, treatMaybeSpecialAsSpecial, TreatMaybeSpecialAsSpecial)
    CB_PROPERTY(QString, reportsReportColour, ReportsReportColour)
    CB_PROPERTY(QString, reportsHeadlineColour, ReportsHeadlineColour)
    CB_PROPERTY(QString, reportsLegendColour, ReportsLegendColour)
    CB_PROPERTY(QString, reportsTableColour, ReportsTableColour)
    CB_PROPERTY(QString, reportsTableSetsColour, ReportsTableSetsColour)
    CB_PROPERTY(QString, reportsBorderColour, ReportsBorderColour)
    CB_PROPERTY(bool, showUserDialog, ShowUserDialog)
    CB_PROPERTY(qint16, additionalCoinsEnd, AdditionalCoinsEnd)
    CB_PROPERTY(bool, fullScreenMode, FullScreenMode)
    CB_PROPERTY(qint16, htmlReportTableWidth, HtmlReportTableWidth)
    CB_PROPERTY(qint32, countryTabsDefaultTab, CountryTabsDefaultTab)
    CB_PROPERTY(qint32, coinDetailTabsDefaultTab, CoinDetailTabsDefaultTab)
    CB_PROPERTY(bool, hideCatalogNumbers, HideCatalogNumbers)
    CB_PROPERTY(bool, hideValue2Columns, HideValue2Columns)
    CB_PROPERTY(qint16, userNumber, UserNumber)
    CB_PROPERTY(QString, dataPath, DataPath)
    CB_PROPERTY(qint32, lastPositionLeft, LastPositionLeft)
    CB_PROPERTY(qint32, lastPositionTop, LastPositionTop)
    CB_PROPERTY(qint32, lastPositionWidth, LastPositionWidth)
    CB_PROPERTY(qint32, lastPositionHeight, LastPositionHeight)
    CB_PROPERTY(qint16, lastPositionWindowState, LastPositionWindowState)
    CB_PROPERTY(bool, trackChanges, TrackChanges)
    CB_PROPERTY(qint32, trackChangesPeriod, TrackChangesPeriod)
    CB_PROPERTY(QDate, trackChangesDate, TrackChangesDate)

public:
    // The version texts of the main and the additional catalogue file.
    const QString& version() const { return m_version; }
    void setVersion(const QString& text) { m_version = text; }
    const QString& versionAdditionalCoins() const { return m_versionAdditionalCoins; }
    void setVersionAdditionalCoins(const QString& text) { m_versionAdditionalCoins = text; }

    // Always 2004 (and stores 2004).
    qint16 additionalCoinsStart();
    void setAdditionalCoinsStart(qint16 year) { m_additionalCoinsStart = year; }

    // The common sides, read from their files when asked for.
    QImage frontPicture(int slot) const;
    void setFrontPictureFile(int slot, const QString& path);
    QImage frontPictureGrey(int slot) const;
    void setFrontPictureGreyFile(int slot, const QString& path);
    QString frontPictureLarge(int slot, int n) const;
    void setFrontPictureLarge(int slot, int n, const QString& path);

    QString contentFile(int l, int n) const;
    void setContentFile(int l, int n, const QString& path);
    QString contentTitle(int l, int n) const;
    void setContentTitle(int l, int n, const QString& text);
    // Every language's content files and titles back to one empty entry (the main catalogue file starts so).
    void clearContentLists();
    // A new, empty entry at the end of the German content files or titles (the catalogue's CON / CTI lines).
    void appendContentFile() { m_contentFile[0].append(QString()); }
    void appendContentTitle() { m_contentTitle[0].append(QString()); }
    qint16 contentTitleCount(int l) const;
    void setContentTitleCount(int l, qint16 count);

    // The records of a collection that name cells this catalogue does not list (a variant an earlier catalogue
    // had), as read; the collection is saved with them unchanged, so no count is lost with a catalogue change.
    const QStringList& unlistedRecords() const { return m_unlistedRecords; }
    void keepUnlistedRecord(const QString& line) { m_unlistedRecords.append(line); }
    void setUnlistedRecords(const QStringList& lines) { m_unlistedRecords = lines; }

    // The country in storage slot i, created empty when the slot is empty.
    ::countryCoinSet& countryCoinSetDirect(int i);
    // The country with display index d (the highest storage index when several have it); none if none has.
    ::countryCoinSet* countryCoinSet(int d);
    const ::countryCoinSet* countryCoinSet(int d) const;
    // The country in storage slot i when the catalogue has it; never creates one.
    const ::countryCoinSet* existingCountry(int i) const;
    ::countryCoinSet* existingCountry(int i);

    int getNumberOfCountries() const { return int(m_countries.size()); }
    qint16 getNumberOfVisibleCountries() const;
    qint16 getCcsIndexByDisplayIndex(int d) const;
    qint16 getNumberOfVisibleNominals() const;
    qint16 getCorrectCoinIndex(int t) const;
    qint16 getCorrectTabIndex(int c) const;
    int getNumberOfContentFiles() const { return int(m_contentFile[0].size()); }
    qint16 getMaxYear();
    qint16 getMaxCoinsetIndex(int c);
    QString getUserNumberString() const;
    bool trackerResetNecessary() const;
    void changeMaybeTreatment();
    // The colours and the table width of HTML reports a collection starts with.
    void setDefaultReportLook();
    // The nominal slots' hide flags in slot order (1 cent .. 2 euro).
    bool hideNominalSlot(int slot) const;

    // Queries over the visible countries (display indexes 0 .. getNumberOfVisibleCountries() - 1).
    // Years are year numbers (2004 ..).
    qint32 getMissingVariants() const;
    qint32 getVariantsToOffer(int min) const;
    bool anyAdditionalCoinVisible() const;
    bool anyAdditionalCoinVisibleProf() const;
    bool anyAdditionalCoinMissing() const;
    bool anyAdditionalCoinMissingProf() const;
    bool anyAdditionalCoinToOffer(int min) const;
    bool anyAdditionalCoinToOfferProf(int min) const;
    bool anySpecialAdditionalCoin(int year) const;
    // Looks at hidden countries too.
    bool anyAdditionalCoinForYear(int year, bool second) const;
    // The numbers of the year's later commemoratives of any country, shown or hidden, ascending, each once.
    QVector<int> laterCoinNumbers(int year) const;
    bool allAdditionalCoinsExistInCollection() const;
    // The coins of one year tab: the later coin with number laterNumber (2, 3 ...), or for laterNumber 0 the
    // special or the plain one.
    bool allAdditionalCoinsExistInCollectionForYearSpecial(int year, bool special, int laterNumber) const;
    bool allAdditionalCoinsExistInCollectionStandardMode() const;
    bool allAdditionalCoinsExistInCollectionStandardModeForYearSpecial(int year, bool special, int laterNumber) const;

    static bool flagFromNumber(int v) { return v == 1; }
    static qint16 numberFromFlag(bool f) { return f ? 1 : 0; }
    static QDate dateFromNumber(qint32 n);

private:
    // The visible countries in display order.
    std::vector<const ::countryCoinSet*> visibleCountries() const;
    bool isExcused(const coin& c) const;
    bool missingInStandardMode(const coin& c) const;

    std::vector<std::unique_ptr<::countryCoinSet>> m_countries;
    QString m_version;
    QString m_versionAdditionalCoins;
    qint16 m_additionalCoinsStart = 2004;
    std::array<QString, 8> m_frontPicture;
    std::array<QString, 8> m_frontPictureGrey;
    std::array<QVector<QString>, 8> m_frontPictureLarge;
    std::array<QVector<QString>, kLanguageCount> m_contentFile;
    std::array<QVector<QString>, kLanguageCount> m_contentTitle;
    std::array<qint16, kLanguageCount> m_contentTitleCount{};
    QStringList m_unlistedRecords;
};
