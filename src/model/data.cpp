/*
 * Holds the collection's settings and countries. Countries are created on demand by
 * countryCoinSetDirect, and countryCoinSet(d) reaches them through their display index. The hide
 * switches for the eight nominals are translated between tab positions and coin slots. Picture and
 * content lookups check the slot and language before indexing, and content falls back to the
 * second language. The file also decides when the change tracker must be reset, and turns numbers
 * of the form year·10000 + month·100 + day into dates.
 */
#include "model/data.h"

#include "core/clock.h"
#include "core/language.h"
#include "model/reportdefaults.h"

#include <cmath>

// Each language's content lists start with one empty entry.
Data::Data() { clearContentLists(); }

void Data::clearContentLists() {
    for (auto& list : m_contentFile)
        list = {QString()};
    for (auto& list : m_contentTitle)
        list = {QString()};
}

Data::~Data() = default;

// Every call resets the member to kAdditionalCoinsStart before returning it.
qint16 Data::additionalCoinsStart() {
    m_additionalCoinsStart = kAdditionalCoinsStart;
    return m_additionalCoinsStart;
}

namespace {
// Eight slots, one for each nominal.
bool validSlot(int slot) { return slot >= 0 && slot < 8; }
bool validLanguage(int l) { return l >= 0 && l < kLanguageCount; }
} // namespace

QImage Data::frontPicture(int slot) const {
    // The QImage is loaded from the stored path on each call. An invalid slot gives a null image.
    return validSlot(slot) ? QImage(m_frontPicture[static_cast<size_t>(slot)]) : QImage();
}
void Data::setFrontPictureFile(int slot, const QString& path) {
    if (validSlot(slot))
        m_frontPicture[static_cast<size_t>(slot)] = path;
}
QImage Data::frontPictureGrey(int slot) const {
    return validSlot(slot) ? QImage(m_frontPictureGrey[static_cast<size_t>(slot)]) : QImage();
}
void Data::setFrontPictureGreyFile(int slot, const QString& path) {
    if (validSlot(slot))
        m_frontPictureGrey[static_cast<size_t>(slot)] = path;
}
QString Data::frontPictureLarge(int slot, int n) const {
    return validSlot(slot) ? grownGet(m_frontPictureLarge[static_cast<size_t>(slot)], n) : QString();
}
void Data::setFrontPictureLarge(int slot, int n, const QString& path) {
    // A negative n or an invalid slot is ignored.
    if (validSlot(slot) && n >= 0)
        grownAt(m_frontPictureLarge[static_cast<size_t>(slot)], n) = path;
}

QString Data::contentFile(int l, int n) const {
    // An empty entry in language l, or an invalid l, falls back to the same entry in
    // secondLanguage().
    const QString text = validLanguage(l) ? grownGet(m_contentFile[static_cast<size_t>(l)], n) : QString();
    return text.isEmpty() && validLanguage(secondLanguage())
               ? grownGet(m_contentFile[static_cast<size_t>(secondLanguage())], n)
               : text;
}
void Data::setContentFile(int l, int n, const QString& path) {
    if (validLanguage(l) && n >= 0)
        grownAt(m_contentFile[static_cast<size_t>(l)], n) = path;
}
QString Data::contentTitle(int l, int n) const {
    const QString text = validLanguage(l) ? grownGet(m_contentTitle[static_cast<size_t>(l)], n) : QString();
    return text.isEmpty() && validLanguage(secondLanguage())
               ? grownGet(m_contentTitle[static_cast<size_t>(secondLanguage())], n)
               : text;
}
void Data::setContentTitle(int l, int n, const QString& text) {
    if (validLanguage(l) && n >= 0)
        grownAt(m_contentTitle[static_cast<size_t>(l)], n) = text;
}
qint16 Data::contentTitleCount(int l) const {
    // An invalid language counts as 0 titles.
    return validLanguage(l) ? m_contentTitleCount[static_cast<size_t>(l)] : 0;
}
void Data::setContentTitleCount(int l, qint16 count) {
    if (validLanguage(l))
        m_contentTitleCount[static_cast<size_t>(l)] = count;
}

::countryCoinSet& Data::countryCoinSetDirect(int i) {
    // The vector grows to i and the country is created when absent, so the returned reference is
    // always valid for i >= 0.
    if (i >= int(m_countries.size()))
        m_countries.resize(static_cast<size_t>(i) + 1);
    auto& slot = m_countries[static_cast<size_t>(i)];
    if (!slot)
        slot = std::make_unique<::countryCoinSet>(this);
    return *slot;
}

::countryCoinSet* Data::countryCoinSet(int d) {
    const int i = getCcsIndexByDisplayIndex(d);
    // An unused display index gives null. Otherwise the country exists already, because the lookup
    // only matches non-null slots.
    return i < 0 ? nullptr : &countryCoinSetDirect(i);
}

// The const version never creates anything.
const ::countryCoinSet* Data::countryCoinSet(int d) const { return existingCountry(getCcsIndexByDisplayIndex(d)); }

const ::countryCoinSet* Data::existingCountry(int i) const {
    return (i >= 0 && i < int(m_countries.size())) ? m_countries[static_cast<size_t>(i)].get() : nullptr;
}

::countryCoinSet* Data::existingCountry(int i) {
    return (i >= 0 && i < int(m_countries.size())) ? m_countries[static_cast<size_t>(i)].get() : nullptr;
}

std::vector<const ::countryCoinSet*> Data::visibleCountries() const {
    // The result is in display order, and null entries are left out.
    std::vector<const ::countryCoinSet*> shown;
    for (int d = 0; d < getNumberOfVisibleCountries(); ++d)
        if (const ::countryCoinSet* country = countryCoinSet(d))
            shown.push_back(country);
    return shown;
}

qint16 Data::getNumberOfVisibleCountries() const {
    // This counts the countries with displayIndex >= 0; it does not check that the indexes are
    // contiguous.
    qint16 count = 0;
    for (const auto& country : m_countries)
        if (country && country->displayIndex() >= 0)
            ++count;
    return count;
}

qint16 Data::getCcsIndexByDisplayIndex(int d) const {
    // The scan runs backward, so when two countries share a display index, the higher storage
    // index wins.
    for (int i = int(m_countries.size()) - 1; i >= 0; --i)
        if (m_countries[static_cast<size_t>(i)] && m_countries[static_cast<size_t>(i)]->displayIndex() == d)
            return static_cast<qint16>(i);
    return -1;
}

bool Data::hideNominalSlot(int slot) const {
    switch (slot) {
    case 0: return m_hide1Cent;
    case 1: return m_hide2Cent;
    case 2: return m_hide5Cent;
    case 3: return m_hide10Cent;
    case 4: return m_hide20Cent;
    case 5: return m_hide50Cent;
    case 6: return m_hide1Euro;
    case 7: return m_hide2Euro;
    default: return false;
    }
}

qint16 Data::getNumberOfVisibleNominals() const {
    // The count is 8 minus each hidden nominal, so hiding 2 and 5 cent leaves 6.
    qint16 count = 8;
    for (int slot = 0; slot < 8; ++slot)
        if (hideNominalSlot(slot))
            --count;
    return count;
}

// This maps tab t to a coin slot by counting only visible slots. With slot 1 hidden, tab 1 gives
// slot 2; a tab beyond the visible ones gives -1.
qint16 Data::getCorrectCoinIndex(int t) const {
    int position = -1;
    for (int c = 0; c < 8; ++c) {
        if (!hideNominalSlot(c) && ++position == t)
            return static_cast<qint16>(c);
    }
    return -1;
}

// This is the inverse mapping: it counts the visible slots up to c and subtracts one. With slot 1
// hidden, c = 2 gives tab 1. A hidden c gives the tab of the previous visible slot, or -1 when
// none is visible.
qint16 Data::getCorrectTabIndex(int c) const {
    if (c < 0 || c > 7)
        return 0;
    qint16 visible = 0;
    for (int slot = 0; slot <= c; ++slot)
        if (!hideNominalSlot(slot))
            ++visible;
    return static_cast<qint16>(visible - 1);
}

qint16 Data::getMaxYear() {
    qint16 maxYear = 0;
    // At most the first twelve storage indexes are read. countryCoinSetDirect and coinset(0)
    // create what is absent, which is why the method is not const.
    for (int i = 0; i <= 11 && i < getNumberOfCountries(); ++i) {
        ::coinset& first = countryCoinSetDirect(i).coinset(0);
        // The last entry of set 0's year list, converted to a number.
        const auto year = static_cast<qint16>(first.year(first.numberOfYears()).toInt());
        maxYear = std::max(maxYear, year);
    }
    return maxYear;
}

qint16 Data::getMaxCoinsetIndex(int c) {
    qint16 maxIndex = 0;
    for (int d = 0; d < getNumberOfVisibleCountries(); ++d)
        if (::countryCoinSet* country = countryCoinSet(d))
            maxIndex = std::max(maxIndex, country->getMaxCoinsetIndex(c));
    return maxIndex;
}

QString Data::getUserNumberString() const {
    // User 1 gets an empty prefix, and user 3 gets "3_".
    return m_userNumber == 1 ? QString() : QString::number(m_userNumber) + QLatin1Char('_');
}

namespace {

// Unit boundaries between two dates for the tracking periods: 1 days, 2 Monday weeks, 3 months,
// 4 quarters, 5 years; any other period counts days.
qint64 boundariesBetween(const QDate& from, const QDate& to, int period) {
    switch (period) {
    // Qt numbers Monday 1, so both dates move back to their Monday. Two days of the same week give
    // 0, and Sunday to the next Monday gives 1.
    case 2: return from.addDays(1 - from.dayOfWeek()).daysTo(to.addDays(1 - to.dayOfWeek())) / 7;
    // Both dates become a month count. For example, month 3 of one year to month 1 of the next
    // gives 13 − 3 = 10.
    case 3: return (to.year() * 12 + to.month()) - (from.year() * 12 + from.month());
    // (month - 1) / 3 maps months 1–3 to quarter 0 and months 10–12 to quarter 3.
    case 4: return (to.year() * 4 + (to.month() - 1) / 3) - (from.year() * 4 + (from.month() - 1) / 3);
    case 5: return to.year() - from.year();
    default: return from.daysTo(to);
    }
}

} // namespace

bool Data::trackerResetNecessary() const {
    // No period, or no valid start date, always asks for a reset.
    if (m_trackChangesPeriod == 0 || !m_trackChangesDate.isValid())
        return true;
    // A reset is due once at least one unit boundary lies between the start date and today.
    return boundariesBetween(m_trackChangesDate, today(), m_trackChangesPeriod) > 0;
}

void Data::changeMaybeTreatment() {
    for (auto& country : m_countries) {
        if (!country)
            continue;
        ::coinset& first = country->coinset(0);
        // Only the additional slots of set 0 are touched, and coinset(0) creates that set when it
        // is absent.
        for (int c = 8; c < first.coinSlots(); ++c) {
            ::coin& additional = first.coin(c);
            // Only maybe-special coins follow the switch, and they are set to it in either
            // direction.
            if (additional.maybeSpecial())
                additional.setSpecial(m_treatMaybeSpecialAsSpecial);
        }
    }
}

void Data::setDefaultReportLook() {
    m_reportsReportColour = reportDefaults::reportColour();
    m_reportsHeadlineColour = reportDefaults::headlineColour();
    m_reportsLegendColour = reportDefaults::legendColour();
    m_reportsTableColour = reportDefaults::tableColour();
    m_reportsBorderColour = reportDefaults::borderColour();
    m_reportsTableSetsColour = reportDefaults::tableSetsColour();
    m_htmlReportTableWidth = reportDefaults::tableWidth;
}

QDate Data::dateFromNumber(qint32 n) {
    // With the month at most 12 and the day at most 31, the fraction stays below .5, so rounding
    // yields the truncated year, and in the next line the year and month.
    const auto year = static_cast<int>(std::nearbyint(n / 10000.0));
    const auto month = static_cast<int>(std::nearbyint(n / 100.0)) - 100 * year;
    // The day is what remains after the year and month parts are subtracted.
    const int day = n - 10000 * year - 100 * month;
    return QDate(year, month, day);
}
