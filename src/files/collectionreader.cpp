#include "files/collectionreader.h"

#include "core/clock.h"
#include "core/language.h"
#include "files/cataloguereader.h"
#include "files/collectionbaseline.h"
#include "files/collectionobserver.h"
#include "files/collectionsettings.h"
#include "files/collectionwriter.h"
#include "files/fileerror.h"
#include "files/filenumbers.h"
#include "files/linetokens.h"
#include "files/textfile.h"
#include "model/data.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cctype>

namespace {

// The record tags, which make up nearly all of a collection file, in the order of CollectionReader::Record.
const char* const kRecordTags[] = {"NUM", "NIN", "VAL", "VIN", "VA2", "VI2", "HID", "DUC", "CUC"};

// The leading field of a line's fields, by the rule of takeWord: when no blank follows, the whole text is the
// field and the text stays as it is.
QStringView takeField(QStringView& text) {
    const auto blank = std::find(text.begin(), text.end(), u' ');
    if (blank == text.end())
        return text;
    const QStringView field(text.begin(), blank);
    text = QStringView(blank + 1, text.end());
    return field;
}

char16_t upper(QChar c) { return c.unicode() < 128 ? char16_t(std::toupper(c.unicode())) : c.toUpper().unicode(); }

// The index in kRecordTags of the line's tag (its first three characters in upper case), -1 for another tag.
int recordIndex(QStringView line) {
    const char16_t tag[3] = {upper(line[0]), upper(line[1]), upper(line[2])};
    for (int r = 0; r < int(std::size(kRecordTags)); ++r)
        if (std::equal(tag, tag + 3, kRecordTags[r]))
            return r;
    return -1;
}

// The value of a field of one to four plain digits, else -1.
int plainDigits(QStringView field) {
    if (field.isEmpty() || field.size() > 4)
        return -1;
    int value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

QString unlistedCellsText(const QStringList& cells) {
    constexpr int kShown = 30;
    QStringList lines = cells.mid(0, kShown);
    if (cells.size() > kShown)
        lines.append(QStringLiteral("…"));
    return translate(QStringLiteral("UNLISTED_CELLS_KEPT")).replace(QLatin1Char('$'), lines.join(QLatin1Char('\n')));
}

CollectionReader::CollectionReader(Data& data, const QString& path, CollectionLoadObserver& observer)
    : m_data(data), m_path(path), m_observer(observer) {
    for (const SettingLine& setting : collectionSettings())
        m_settings.insert(setting.tag, &setting);
}

qint16 CollectionReader::read() {
    setDefaults();
    m_observer.setProgressCaption(translate(QStringLiteral("LOAD_USERDATA")));
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(m_path, FileError::FileNotFound, QStringLiteral("File not found (%1)").arg(file.errorString()));
    QString text = decodeText(file.readAll());
    // The program ends every line in CR LF: the last line of a file that was cut off (endsCutOff) is incomplete
    // and could only give a wrong count or value, so it is not read.
    if (!text.endsWith(u'\n') && !text.endsWith(u'\r'))
        text.truncate(std::max(text.lastIndexOf(u'\n'), text.lastIndexOf(u'\r')) + 1);
    for (qsizetype start = 0; start < text.size();) {
        const QStringView line = nextLine(text, start);
        ++m_lineNumber;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        try {
            readLine(line);
        } catch (const FileError& error) {
            throw error.atLine(m_path, m_lineNumber);
        }
    }
    m_observer.addCountry();
    m_data.changeMaybeTreatment();
    if (!m_unlistedCells.isEmpty())
        m_observer.keepsUnlistedCells(m_unlistedCells);
    return m_knownCountries;
}

void CollectionReader::setDefaults() {
    m_data.setTabIconMode(3);
    m_data.setInnerTabIconMode(3);
    m_data.setDefaultReportLook();
    m_data.setCoinDetailTabsDefaultTab(2);
    m_data.setTreatMaybeSpecialAsSpecial(true);
    m_data.setHideValue2Columns(true);
    m_data.setTrackChanges(true);
    m_data.setTrackChangesPeriod(0);
    m_data.setTrackChangesDate(today());
}

void CollectionReader::readLine(QStringView line) {
    const int record = line.size() >= 4 ? recordIndex(line) : -1;
    if (record >= 0) {
        const auto kind = static_cast<Record>(record);
        return kind == Record::CUC ? readCoinComment(line.mid(4)) : readCellRecord(kind, line);
    }
    QString tag, rest;
    if (!splitTaggedLine(line, tag, rest))
        throw FileError(m_path, FileError::InputPastEnd, QStringLiteral("Input past end of file"));
    if (!readHeadLine(tag, rest))
        readSettingLine(tag, rest);
    // DAT and unknown tags are skipped.
}

bool CollectionReader::readHeadLine(const QString& tag, const QString& rest) {
    QStringView fields(rest);
    if (tag == QLatin1String("VER")) {
        const int major = number(fields);
        const int minor = number(fields);
        const int revision = number(fields);
        if (versionNumber(major, minor, revision) < kFirstVersionWithCoinSets)
            m_oldFormat = true;
    } else if (tag == QLatin1String("LAN")) {
        setLanguage(number(fields));
        if (usesSansSerifHeadings(language()))
            m_observer.changeFont(kSansSerifHeadingFont);
    } else if (tag == QLatin1String("LA2")) {
        setSecondLanguage(number(fields));
    } else if (tag == QLatin1String("USE")) {
        m_data.setUserName(rest);
    } else if (tag == QLatin1String("TCD")) {
        readTrackingDate(trackingDateText(rest));
    } else if (tag == QLatin1String("12O")) {
        hideOldCountries(rest);
    } else if (tag == QLatin1String("CDI")) {
        int m = 0;
        ::countryCoinSet& country = countryOf(fields, m);
        country.setDisplayIndex(number(fields));
    } else {
        return false;
    }
    return true;
}

void CollectionReader::readSettingLine(const QString& tag, const QString& rest) {
    const SettingLine* setting = m_settings.value(tag);
    if (!setting)
        return;
    setting->read(m_data, rest);
    if (tag == QLatin1String("TC2"))
        readTrackingDate(m_data.trackChangesDate());
}

// The initial counts and values of NIN, VIN and VI2 hold only while the stored tracking period still runs;
// once it is over it starts again today, from the values just read.
void CollectionReader::readTrackingDate(const QDate& date) {
    m_data.setTrackChangesDate(date);
    m_periodRunning = !m_data.trackerResetNecessary();
    if (!m_periodRunning)
        m_data.setTrackChangesDate(today());
}

// The obsolete TCD line holds the date in the locale's short format; a two-digit year field also takes four.
QDate CollectionReader::trackingDateText(const QString& text) const {
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    QDate date = locale.toDate(text, format);
    if (!date.isValid() && !format.contains(QLatin1String("yyyy")))
        date = locale.toDate(text, format.replace(QLatin1String("yy"), QLatin1String("yyyy")));
    if (!date.isValid())
        throw FileError(m_path, FileError::TypeMismatch, QStringLiteral("Type mismatch (%1)").arg(quotedText(text)));
    return date;
}

void CollectionReader::hideOldCountries(const QString& rest) {
    if (!convertedFlag(rest))
        return;
    for (int i = 12; i <= 14; ++i)
        if (::countryCoinSet* country = m_data.existingCountry(i))
            country->setDisplayIndex(-1);
}

// A record names the unknown cell (0, 0) of a coin the catalogue has, or one of its issued variants; a record
// of any other cell within the catalogue's limits is kept aside.
void CollectionReader::readCellRecord(Record kind, QStringView line) {
    const bool migrate = kind != Record::HID;
    QStringView rest = line.mid(4);
    // The blanks of a whole record: one after each address field (the old format has no coin set field).
    const bool whole = rest.count(u' ') >= (migrate && m_oldFormat ? 4 : 5);
    CellAddress at = readCellAddress(rest, migrate);
    ::coin& theCoin = coinOf(at.m, at.k, at.c);
    at.s = theCoin.movedPlace(at.y, at.s);
    if (kind == Record::NUM)
        advanceProgress(at.m);
    const bool unknownCell = at.y == 0 && at.s == 0 && theCoin.existsAtAll();
    if (unknownCell || (at.y >= 1 && at.s >= 1 && theCoin.exists(at.y, at.s)))
        applyCellRecord(kind, theCoin, at.y, at.s, rest);
    else
        keepUnlisted(kind, at, theCoin, whole ? rest : std::optional<QStringView>());
}

void CollectionReader::applyCellRecord(Record kind, ::coin& theCoin, int y, int s, QStringView rest) {
    switch (kind) {
    case Record::NUM: {
        const qint16 n = number(rest);
        theCoin.setNumbers(y, s, n);
        theCoin.setNumbersInitial(y, s, n);
        break;
    }
    case Record::NIN:
        if (m_periodRunning)
            theCoin.setNumbersInitial(y, s, number(rest));
        break;
    case Record::VAL:
    case Record::VA2: {
        const bool second = kind == Record::VA2;
        const double value = convertedNumber(rest);
        (theCoin.*(second ? &coin::setValue2 : &coin::setValue))(y, s, value);
        (theCoin.*(second ? &coin::setValue2Initial : &coin::setValueInitial))(y, s, value);
        break;
    }
    case Record::VIN:
    case Record::VI2:
        if (m_periodRunning)
            (theCoin.*(kind == Record::VI2 ? &coin::setValue2Initial : &coin::setValueInitial))(y, s, convertedNumber(rest));
        break;
    case Record::HID:
        theCoin.setHide(y, s, convertedFlag(rest));
        break;
    case Record::DUC:
        theCoin.setDetailUserComment(y, s, rest.toString());
        break;
    default:
        break;
    }
}

void CollectionReader::readCoinComment(QStringView rest) {
    int m = 0;
    countryOf(rest, m);
    const int k = m_oldFormat ? 0 : number(rest);
    const int c = number(rest);
    ::coin& theCoin = coinOf(m, k, c);
    if (theCoin.existsAtAll()) {
        theCoin.setUserComment(commentOfLine(rest.toString()));
    } else if (!rest.isEmpty()) {
        m_data.keepUnlistedRecord(QStringLiteral("CUC %1 %2 %3 %4").arg(m).arg(k).arg(c).arg(rest));
        noteUnlistedCell({m, k, c, 0, 0}, theCoin);
    }
}

// Older catalogues kept a country's later coin sets in coin set 0 (years 10 and 11 of country 0) and had an
// extra stamping place for country 16's coin 17; such records move to where the catalogue has them now.
CollectionReader::CellAddress CollectionReader::readCellAddress(QStringView& rest, bool migrate) {
    CellAddress at{};
    countryOf(rest, at.m);
    at.k = migrate && m_oldFormat ? 0 : number(rest);
    at.c = number(rest);
    at.y = number(rest);
    if (migrate && at.m == 0 && at.k == 0 && at.c < 8 && (at.y == 10 || at.y == 11))
        at.k = at.y - 9;
    at.s = number(rest);
    if (migrate && at.m == 16 && at.c == 17 && at.s == 2)
        at.s = 1;
    return at;
}

// Only a whole record is kept (`rest` is its value; nothing when a field was missing and the last one read
// again), within the catalogue's limits; anything else is refused as outside the catalogue. It is written back
// in the current format.
void CollectionReader::keepUnlisted(Record kind, const CellAddress& at, const ::coin& theCoin,
                                    std::optional<QStringView> rest) {
    if (!rest || at.y > CatalogueLimits::kYear || at.s > CatalogueLimits::kStampPlace)
        outsideCatalogue(QStringLiteral("country %1, coin set %2, coin %3, year %4, stamping place %5")
                             .arg(at.m)
                             .arg(at.k)
                             .arg(at.c)
                             .arg(at.y)
                             .arg(at.s));
    if (!carriesSomething(kind, at, *rest))
        return;
    m_lastKeptCell = at;
    m_data.keepUnlistedRecord(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                                  .arg(QLatin1String(kRecordTags[int(kind)]))
                                  .arg(at.m)
                                  .arg(at.k)
                                  .arg(at.c)
                                  .arg(at.y)
                                  .arg(at.s)
                                  .arg(*rest));
    if (kind == Record::NUM || kind == Record::NIN || kind == Record::DUC)
        noteUnlistedCell(at, theCoin);
}

// Copies, a hide mark or a comment; a value only of a cell whose count was kept just before (the order a
// collection's records of one cell come in). The field must read as the record's kind of value.
bool CollectionReader::carriesSomething(Record kind, const CellAddress& at, QStringView rest) {
    const auto sameCell = [&at](const CellAddress& kept) {
        return kept.m == at.m && kept.k == at.k && kept.c == at.c && kept.y == at.y && kept.s == at.s;
    };
    switch (kind) {
    case Record::NUM:
    case Record::NIN:
    case Record::HID: {
        QStringView field = rest;
        return number(field) != 0;
    }
    case Record::DUC:
        return !rest.isEmpty();
    default:
        convertedNumber(rest);
        return m_lastKeptCell && sameCell(*m_lastKeptCell);
    }
}

void CollectionReader::noteUnlistedCell(const CellAddress& at, const ::coin&) {
    const QString cell = cellText(m_data, at.m, at.k, at.c, at.y, at.s);
    if (!m_unlistedCells.contains(cell))
        m_unlistedCells.append(cell);
}

::coin& CollectionReader::coinOf(int m, int k, int c) {
    ::countryCoinSet* country = m_data.existingCountry(m);
    ::coinset* set = country ? country->existingCoinset(k) : nullptr;
    ::coin* theCoin = set ? set->existingCoin(c) : nullptr;
    if (!theCoin)
        outsideCatalogue(QStringLiteral("country %1, coin set %2, coin %3").arg(m).arg(k).arg(c));
    return *theCoin;
}

::countryCoinSet& CollectionReader::countryOf(QStringView& rest, int& m) {
    m = number(rest);
    m_knownCountries = static_cast<qint16>(m + 1);
    ::countryCoinSet* country = m_data.existingCountry(m);
    if (!country)
        outsideCatalogue(QStringLiteral("country %1").arg(m));
    return *country;
}

// Plain digits, nearly every field of a collection, directly; anything else by the general rule of takeNumber.
qint16 CollectionReader::number(QStringView& rest) {
    const QStringView field = takeField(rest);
    if (const int plain = plainDigits(field); plain >= 0)
        return static_cast<qint16>(plain);
    QString text = field.toString();
    return takeNumber(text, m_path);
}

void CollectionReader::advanceProgress(int m) {
    if (m == m_progressCountry)
        return;
    m_observer.addCountry();
    m_progressCountry = m;
}

void CollectionReader::outsideCatalogue(const QString& address) {
    throw FileError(m_path, FileError::SubscriptOutOfRange, QStringLiteral("Subscript out of range (%1)").arg(address));
}
