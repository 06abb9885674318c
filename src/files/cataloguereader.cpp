/*
 * Reads one catalogue file into Data, line by line. Each non-comment line is split into a tag and
 * its rest. readLine hands the pair to one of five line readers. Each reader takes its number
 * fields from the front of the rest and stores what remains through the current country, coin set
 * and coin. An IND line picks the current country for the lines after it, while coin sets and
 * coins are named on each line. Errors are thrown as FileError and carry the file and the line
 * number. Progress, flags, the map and a version mismatch go to the observer.
 */
#include "files/cataloguereader.h"

#include "core/language.h"
#include "core/programpaths.h"
#include "files/catalogueobserver.h"
#include "files/fileerror.h"
#include "files/linetokens.h"
#include "files/textfile.h"
#include "model/data.h"

#include <QFileInfo>
#include <QHash>

namespace {

// The first 15 countries are set up on every read of the main file with a display index equal to
// their number; higher countries come into being only through IND lines.
constexpr int kFixedCountries = 15;
// Face values in cents of the eight standard coins in slot order; slot 7 (200) is the coin that
// readPicture treats as the 2-euro coin.
const qint16 kNominals[8] = {1, 2, 5, 10, 20, 50, 100, 200};

} // namespace

// The file kind comes from its name. The main file ends in cbk_static.dat. A language file
// contains "cbk_static_", which the main and additional file names do not. Any other file is read
// as the additional catalogue.
CatalogueReader::CatalogueReader(Data& data, const QString& path, CatalogueLoadObserver& observer)
    : m_data(data), m_path(path), m_observer(observer), m_mainFile(path.endsWith(QLatin1String("cbk_static.dat"))),
      m_languageFile(path.contains(QLatin1String("cbk_static_"))) {}

void CatalogueReader::read() {
    if (m_mainFile)
        prepareMainFile();
    // Language files get the additional caption too, since only the main file counts as main.
    m_observer.setProgressCaption(translate(m_mainFile ? QStringLiteral("LOAD_COINDATA")
                                                       : QStringLiteral("LOAD_ADDITIONAL_COINDATA")));
    const auto text = readText(m_path);
    if (!text)
        throw FileError(m_path, FileError::FileNotFound, QStringLiteral("File not found"));
    QString tag, rest;
    // nextLine moves `start` past the line it returns, so the loop ends at the end of the text.
    for (qsizetype start = 0; start < text->size();) {
        const QStringView line = nextLine(*text, start);
        // Counted before the comment check, so the line numbers in errors match the file's own
        // lines, comments included.
        ++m_lineNumber;
        if (isCommentLine(line))
            continue;
        try {
            if (!splitTaggedLine(line, tag, rest))
                fail(FileError::InputPastEnd, QStringLiteral("Input past end of file"));
            readLine(tag, rest);
        } catch (const FileError& error) {
            throw error.atLine(m_path, m_lineNumber);
        }
    }
    // Checked only after the whole file, because a later PIC line for a coin drops that coin's
    // earlier moves.
    checkPlaceMoves(m_placeMoves, m_path);
    // One more progress step after the last country, on top of those that selectCountry gave while
    // the IDs rose.
    m_observer.addCountry();
}

void CatalogueReader::prepareMainFile() {
    for (int i = 0; i < kFixedCountries; ++i)
        m_data.countryCoinSetDirect(i);
    // Both large common-side pictures of each of the eight nominal slots are cleared, so FRL lines
    // of this read fill them afresh.
    for (int slot = 0; slot < 8; ++slot)
        for (int n = 0; n < 2; ++n)
            m_data.setFrontPictureLarge(slot, n, QString());
    m_data.clearContentLists();
    // Caption counts of all 20 languages start again at 0, so CTI lines number their captions from
    // 0.
    for (int l = 0; l < 20; ++l)
        m_data.setContentTitleCount(l, 0);
    for (int i = 0; i < kFixedCountries; ++i) {
        ::countryCoinSet& created = m_data.countryCoinSetDirect(i);
        created.initialize();
        created.setDisplayIndex(static_cast<qint16>(i));
    }
}

// Each tag belongs to one of the line readers (an unknown tag to none, and its line is skipped). Which one is
// learnt from the first line with the tag, so that later lines go straight to their reader instead of being
// compared with every tag of the readers before it.
void CatalogueReader::readLine(const QString& tag, QString& rest) {
    // kNone is remembered for a tag that no reader takes; kNotLearnt means the tag has not yet
    // been seen.
    constexpr int kNone = -1, kNotLearnt = -2, kReaders = 5;
    // Static, so what is learnt lasts over every reader and every file read in the process. It is
    // keyed by the tag alone.
    static QHash<QString, int> readerOfTag;
    const int known = readerOfTag.value(tag, kNotLearnt);
    if (known != kNotLearnt) {
        if (known != kNone)
            readWith(known, tag, rest);
        return;
    }
    int taker = kNone;
    // The first reader that takes the tag wins, so the order 0 to 4 decides when tags could
    // overlap. If a reader throws while the tag is being learnt, the insert below is not reached,
    // and the tag is tried again on its next line.
    for (int r = 0; r < kReaders && taker == kNone; ++r)
        if (readWith(r, tag, rest))
            taker = r;
    readerOfTag.insert(tag, taker);
}

bool CatalogueReader::readWith(int reader, const QString& tag, QString& rest) {
    switch (reader) {
    case 0: return readCountryLine(tag, rest);
    case 1: return readPictureLine(tag, rest);
    case 2: return readCoinsetLine(tag, rest);
    case 3: return readCoinLine(tag, rest);
    // Any value other than 0 to 3 ends up with the cell reader.
    default: return readCellLine(tag, rest);
    }
}

// The number helpers take their field from the front of `rest`, so what is left is the text. For
// example, "COU 1 Name" gives language 1 and the name "Name".
bool CatalogueReader::readCountryLine(const QString& tag, QString& rest) {
    if (tag == QLatin1String("IND")) {
        selectCountry(number(rest));
    } else if (tag == QLatin1String("NOC")) {
        // The total that the observer's progress runs up to.
        m_observer.setMaxCountries(number(rest));
    } else if (tag == QLatin1String("COU")) {
        const int l = language(rest);
        country().setName(l, rest);
    } else if (tag == QLatin1String("DIS")) {
        const int l = language(rest);
        country().setDisplayName(l, rest);
    } else if (tag == QLatin1String("SHO")) {
        const int l = language(rest);
        country().setShortDisplayName(l, rest);
    } else if (tag == QLatin1String("FLA")) {
        country().setFlag(rest);
    } else if (tag == QLatin1String("CCO")) {
        country().setCountryCode(rest);
    } else if (tag == QLatin1String("CIN")) {
        const int l = language(rest);
        country().setCountryInfosFile(l, programPath(rest));
    } else if (tag == QLatin1String("TIT")) {
        const int l = language(rest);
        m_data.setTitle(l, rest);
    } else if (tag == QLatin1String("VER")) {
        readVersion(rest);
    } else if (tag == QLatin1String("EFL")) {
        m_data.setEuropeFlag(rest);
    } else if (tag == QLatin1String("EMC")) {
        m_data.setEuroMapCopyright(rest);
        m_observer.setMapNotice(rest);
    } else if (tag == QLatin1String("TMA")) {
        const int l = language(rest);
        m_data.setEuroMapTitle(l, rest);
    } else if (tag == QLatin1String("CON")) {
        const int l = language(rest);
        // A language-0 line opens a new document; lines in other languages fill the newest one
        // opened.
        if (l == 0) {
            checkPictureCount(m_data.getNumberOfContentFiles() - 1, "content document"); // one slot is spare
            m_data.appendContentFile();
        }
        // One slot is spare, so with N slots after the append the newest document is N − 2. For
        // example, 3 slots give index 1. max keeps index 0 when there are fewer than two slots.
        const int newest = std::max(0, int(m_data.getNumberOfContentFiles()) - 2);
        m_data.setContentFile(l, newest, programPath(rest));
    } else if (tag == QLatin1String("CTI")) {
        const int l = language(rest);
        // Each language keeps its own caption count, so the nth CTI line of a language fills
        // caption n − 1 of that language.
        if (l == 0)
            m_data.appendContentTitle();
        const qint16 t = m_data.contentTitleCount(l);
        checkPictureCount(t, "content caption");
        m_data.setContentTitle(l, t, rest);
        m_data.setContentTitleCount(l, static_cast<qint16>(t + 1));
    } else {
        return false;
    }
    return true;
}

bool CatalogueReader::readPictureLine(const QString& tag, QString& rest) {
    if (tag == QLatin1String("FLS") || tag == QLatin1String("FLG")) {
        // Flags and the map are handed to the observer as checked full paths. EMA keeps its
        // relative name in Data.
        m_observer.addFlagPicture(checkedPicture(rest, false));
    } else if (tag == QLatin1String("EMA")) {
        m_data.setEuroMapFile(rest);
        m_observer.setMap(checkedPicture(rest, false));
    } else if (tag == QLatin1String("FRO")) {
        const int s = slot(rest);
        // With namePicture true, a missing common-side picture is reported under its full path
        // rather than the catalogue file.
        m_data.setFrontPictureFile(s, checkedPicture(rest, true));
    } else if (tag == QLatin1String("FRG")) {
        const int s = slot(rest);
        m_data.setFrontPictureGreyFile(s, checkedPicture(rest, true));
    } else if (tag == QLatin1String("FRL")) {
        const int s = slot(rest);
        const int n = index(rest, CatalogueLimits::kPicture, "picture number");
        // Large common-side pictures are only resolved, not checked for presence.
        m_data.setFrontPictureLarge(s, n, programPath(rest));
    } else if (tag == QLatin1String("PIC")) {
        readPicture(rest);
    } else {
        return false;
    }
    return true;
}

bool CatalogueReader::readCoinsetLine(const QString& tag, QString& rest) {
    if (tag == QLatin1String("CST")) {
        const int k = index(rest, CatalogueLimits::kCoinset, "coin set");
        const int l = language(rest);
        ::coinset& set = country().coinset(k);
        // A language file only adds the name, so coins and nominals set by the catalogue file
        // survive. Any other file starts the set afresh with the eight standard nominals.
        if (!m_languageFile) {
            set.initialize();
            for (int c = 0; c < 8; ++c)
                set.coin(c).setNominal(kNominals[c]);
        }
        set.setCoinsetName(l, rest);
    } else if (tag == QLatin1String("CSS")) {
        ::coinset& set = coinsetOf(rest);
        const int l = language(rest);
        set.setShortCoinsetName(l, rest);
    } else if (tag == QLatin1String("YEA")) {
        ::coinset& set = coinsetOf(rest);
        const int y = index(rest, CatalogueLimits::kYear, "year");
        set.setYear(y, rest);
        // The year text just stored is also read as a number. additionalCoinsEnd becomes the
        // highest year seen, kept within 16 bits. For example, years 2002 and 2024 leave 2024.
        const qint32 yearNumber = wholeNumber(rest, m_path);
        if (yearNumber > m_data.additionalCoinsEnd() && yearNumber <= 32767)
            m_data.setAdditionalCoinsEnd(static_cast<qint16>(yearNumber));
    } else if (tag == QLatin1String("STA")) {
        ::coinset& set = coinsetOf(rest);
        const int s = index(rest, CatalogueLimits::kStampPlace, "stamping place");
        const int l = language(rest);
        set.setStampPlace(s, l, rest);
    } else if (tag == QLatin1String("STP")) {
        ::coinset& set = coinsetOf(rest);
        const int s = index(rest, CatalogueLimits::kStampPlace, "stamping place");
        const int y = index(rest, CatalogueLimits::kYear, "year");
        const int l = language(rest);
        // A place already added for the same place, year and language is refused, and the error
        // names the key as s-y-l.
        if (!set.addStampPlace(s, y, l, rest))
            fail(FileError::DuplicateKey,
                 QStringLiteral("This key is already associated with an element of this collection (%1-%2-%3)")
                     .arg(s)
                     .arg(y)
                     .arg(l));
    } else {
        return false;
    }
    return true;
}

bool CatalogueReader::readCoinLine(const QString& tag, QString& rest) {
    if (tag == QLatin1String("BPI")) {
        coinOf(rest).setBackPicture(programPath(rest));
    } else if (tag == QLatin1String("LPI") || tag == QLatin1String("LPX")) {
        coinOf(rest).setLargePicture(programPath(rest));
    } else if (tag == QLatin1String("RBP")) {
        ::coin& theCoin = coinOf(rest);
        // RBP fields come in the order from, to, picture number.
        const qint16 from = number(rest);
        const qint16 to = number(rest);
        const qint16 picture = number(rest);
        // The new entry goes at the coin's present entry count, checked against kPicture before it
        // is stored.
        const int e = theCoin.largeFrontPictureCount();
        checkPictureCount(e, "picture entry");
        theCoin.setLargeFrontPictureIndex(e, picture);
        theCoin.setLargeFrontPictureFrom(e, from);
        theCoin.setLargeFrontPictureTo(e, to);
    } else if (tag == QLatin1String("MOT") || tag == QLatin1String("MOX")) {
        ::coin& theCoin = coinOf(rest);
        const int l = language(rest);
        // '#' marks a line break in the motive text; "A#B" is stored as "A", newline, "B".
        theCoin.setMotive(l, QString(rest).replace(QLatin1Char('#'), QLatin1Char('\n')));
    } else if (tag == QLatin1String("MTI")) {
        ::coin& theCoin = coinOf(rest);
        const int l = language(rest);
        theCoin.setMotiveTitel(l, rest);
    } else if (tag == QLatin1String("MTL")) {
        ::coin& theCoin = coinOf(rest);
        const int l = language(rest);
        theCoin.setMotiveTitelLong(l, rest);
    } else if (tag == QLatin1String("CAT")) {
        ::coin& theCoin = coinOf(rest);
        const int y = index(rest, CatalogueLimits::kYear, "year");
        theCoin.setCatalogNumber(y, rest);
    } else if (tag == QLatin1String("SPE")) {
        coinOf(rest).setSpecial(true);
    } else if (tag == QLatin1String("MSP")) {
        coinOf(rest).setMaybeSpecial(true);
    } else if (tag == QLatin1String("SCO")) {
        readLaterCoin(rest);
    } else if (tag == QLatin1String("MOV")) {
        readPlaceMove(rest);
    } else {
        return false;
    }
    return true;
}

bool CatalogueReader::readCellLine(const QString& tag, QString& rest) {
    // "EXI|COP|CPC k c y s …": exists, copies or a copies comment for one cell of a coin.
    const bool exists = tag == QLatin1String("EXI");
    const bool copies = tag == QLatin1String("COP");
    const bool comment = tag == QLatin1String("CPC");
    if (!exists && !copies && !comment)
        return false;
    ::coinset& set = coinsetOf(rest);
    const int c = coinIndex(rest);
    ::coin& theCoin = set.coin(c);
    const int y = number(rest);
    const int s = number(rest);
    // Years and places come from number rather than index, so negative values are caught here.
    checkCell(theCoin, y, s);
    if (exists) {
        readExists(theCoin, y, s, rest);
        // Coins from index 8 on are the commemoratives, named from the year text of the cell.
        if (c >= 8)
            nameCommemorative(theCoin, set.year(y));
    } else if (copies) {
        // The remaining text is the number of copies.
        theCoin.setCopies(y, s, wholeNumber(rest, m_path));
    } else {
        const int l = language(rest);
        theCoin.setCopiesComment(y, s, l, rest);
    }
    return true;
}

void CatalogueReader::selectCountry(int n) {
    // Only the main file may create countries, up to kCountry. Other files may only address
    // countries that already exist.
    if (n < 0 || n > CatalogueLimits::kCountry || (!m_mainFile && n >= m_data.getNumberOfCountries()))
        outOfRange(QStringLiteral("country %1").arg(n));
    // A country beyond the fixed 15 is new when its number reaches the current count. It gets
    // display index −1 and a flag display.
    if (m_mainFile && n >= kFixedCountries && n >= m_data.getNumberOfCountries()) {
        ::countryCoinSet& created = m_data.countryCoinSetDirect(n);
        created.initialize();
        created.setDisplayIndex(-1);
        m_observer.createFlagDisplay(n);
    }
    m_currentCountry = n;
    // One progress step for each country number passed. IND 0, then 3, gives three steps. A lower
    // number than before gives none.
    while (m_progress < n) {
        m_observer.addCountry();
        ++m_progress;
    }
}

// The name of the unknown stamping place in language l, looked up once per file: every coin line needs all of them.
const QString& CatalogueReader::unknownPlace(int l) {
    // An empty slot 0 means nothing has been looked up yet; the first call fills all 20 languages.
    if (m_unknownPlace[0].isNull())
        for (int each = 0; each < int(m_unknownPlace.size()); ++each)
            m_unknownPlace[size_t(each)] = lookUpText(QStringLiteral("UNKNOWN"), each);
    return m_unknownPlace[size_t(l)];
}

void CatalogueReader::readPicture(QString& rest) {
    ::coinset& set = coinsetOf(rest);
    const int c = coinIndex(rest);
    ::coin& theCoin = set.coin(c);
    // A missing picture stops the read with its full path named.
    theCoin.setPictureFile(checkedPicture(rest, true));
    theCoin.initialize();
    // Pending moves for this coin are dropped, so only MOV lines after the coin's PIC line are
    // checked at the end.
    std::erase_if(m_placeMoves, [&theCoin](const PlaceMove& move) { return move.theCoin == &theCoin; });
    if (m_mainFile) {
        set.setYear(0, QStringLiteral("????"));
        for (int l = 0; l < int(m_unknownPlace.size()); ++l)
            set.setStampPlace(0, l, unknownPlace(l));
    }
    // A commemorative takes nominal 200 and the year and place counts that coin 7 has at this
    // line, so its cells are bounded like those of the 2-euro coin.
    if (c >= 8) {
        const ::coin& twoEuro = set.coin(7);
        theCoin.setNominal(200);
        theCoin.setNumberOfStampPlaces(twoEuro.numberOfStampPlaces());
        theCoin.setNumberOfYears(twoEuro.numberOfYears());
    }
}

void CatalogueReader::readExists(::coin& theCoin, int y, int s, const QString& rest) {
    theCoin.setExists(y, s, true);
    // The rest may be "KMS" for a coin only in sets or "NLS" for an unlisted one; any other text
    // sets neither.
    theCoin.setSetOnly(y, s, rest == QLatin1String("KMS"));
    theCoin.setUnlisted(y, s, rest == QLatin1String("NLS"));
    theCoin.setNumbers(y, s, 0);
    theCoin.setNumbersInitial(y, s, 0);
    // Nominals are in cents, so 50 gives a value of 0.5. The value goes to this cell and also to
    // the unknown cell (0, 0).
    const double face = theCoin.nominal() / 100.0;
    for (const auto& [cy, cs] : {std::pair{y, s}, std::pair{0, 0}}) {
        theCoin.setValue(cy, cs, face);
        theCoin.setValue2(cy, cs, face);
        theCoin.setValueInitial(cy, cs, face);
        theCoin.setValue2Initial(cy, cs, face);
    }
}

// "SCO k c [n]": a later national commemorative of its year, n its number in the year (2 when left out).
void CatalogueReader::readLaterCoin(QString& rest) {
    // Counted before coinOf takes its fields. "3 12 4" has two spaces and gives number 4; "3 12"
    // has one space and gives 2.
    const bool numbered = rest.count(QLatin1Char(' ')) >= 2;
    ::coin& theCoin = coinOf(rest);
    theCoin.setSecondCommemorative(true);
    theCoin.setNumberInYear(numbered ? number(rest) : qint16(2));
}

// "MOV k c y from to": a collection of an earlier catalogue keeps this variant's counts at place `from`. The
// move is checked when the whole file is read.
void CatalogueReader::readPlaceMove(QString& rest) {
    ::coin& theCoin = coinOf(rest);
    const int y = index(rest, CatalogueLimits::kYear, "year");
    const int from = index(rest, CatalogueLimits::kStampPlace, "stamping place");
    const int to = index(rest, CatalogueLimits::kStampPlace, "stamping place");
    theCoin.addPlaceMove(y, from, to);
    // The line number is kept so that the check after the file can name the MOV line.
    m_placeMoves.push_back({&theCoin, y, from, to, m_lineNumber});
}

void CatalogueReader::nameCommemorative(::coin& theCoin, const QString& year) {
    // For example, year "2005" on a special coin gives "2 € (2005*)". A later commemorative uses
    // its own mark, which takes precedence over the special star.
    const QString mark = theCoin.secondCommemorative() ? theCoin.laterCoinMark()
                         : theCoin.special()           ? QStringLiteral("*")
                                                       : QString();
    theCoin.setCommemorativeCoinName(QStringLiteral("2 € (") + year + mark + QLatin1Char(')'));
}

void CatalogueReader::readVersion(const QString& rest) {
    // The main file is read first, so its version is there when any other file compares against
    // it.
    if (m_mainFile) {
        m_data.setVersion(rest);
        return;
    }
    // Any file other than the main one, language files included, is compared. The collector is
    // told only when the versions differ, and reading goes on.
    m_data.setVersionAdditionalCoins(rest);
    if (m_data.version() == m_data.versionAdditionalCoins())
        return;
    m_observer.inform(translate(QStringLiteral("ERROR_OCCURRED")),
                      translate(QStringLiteral("ERROR_MESSAGE_VERSION_PART_1")) + QStringLiteral("\n\n") +
                          QStringLiteral("Version cbk_static.dat: \t") + m_data.version() + QLatin1Char('\n') +
                          QStringLiteral("Version cbk_static2.dat: \t") + m_data.versionAdditionalCoins() +
                          QStringLiteral("\n\n") + translate(QStringLiteral("ERROR_MESSAGE_VERSION_PART_2")));
}

qint16 CatalogueReader::number(QString& rest) { return takeNumber(rest, m_path); }

// Both bounds are inclusive: kYear = 99 lets 0 to 99 through.
int CatalogueReader::index(QString& rest, int highest, const char* what) {
    const int n = number(rest);
    if (n < 0 || n > highest)
        outOfRange(QStringLiteral("%1 %2, at most %3").arg(QLatin1String(what)).arg(n).arg(highest));
    return n;
}

int CatalogueReader::language(QString& rest) {
    const int l = number(rest);
    // The upper bound is exclusive: 0 to kLanguageCount − 1.
    if (l < 0 || l >= kLanguageCount)
        outOfRange(QStringLiteral("language %1").arg(l));
    return l;
}

int CatalogueReader::slot(QString& rest) {
    const int s = number(rest);
    // The eight nominal slots, 0 to 7.
    if (s < 0 || s > 7)
        outOfRange(QStringLiteral("nominal slot %1").arg(s));
    return s;
}

::countryCoinSet& CatalogueReader::country() { return m_data.countryCoinSetDirect(m_currentCountry); }

::coinset& CatalogueReader::coinsetOf(QString& rest) {
    return country().coinset(index(rest, CatalogueLimits::kCoinset, "coin set"));
}

int CatalogueReader::coinIndex(QString& rest) { return index(rest, CatalogueLimits::kCoin, "coin"); }

::coin& CatalogueReader::coinOf(QString& rest) {
    ::coinset& set = coinsetOf(rest);
    return set.coin(coinIndex(rest));
}

void CatalogueReader::checkCell(const ::coin& theCoin, int y, int s) {
    // Inclusive upper bounds, because years and places count from 1 with 0 as the unknown cell. A
    // coin with 3 years allows y from 0 to 3.
    if (y < 0 || s < 0 || y > theCoin.numberOfYears() || s > theCoin.numberOfStampPlaces())
        outOfRange(QStringLiteral("year %1, stamping place %2").arg(y).arg(s));
}

void CatalogueReader::checkPictureCount(int count, const char* what) {
    // `count` is the index about to be used, so index 999 passes and 1000 fails.
    if (count > CatalogueLimits::kPicture)
        outOfRange(QStringLiteral("%1 %2, at most %3").arg(QLatin1String(what)).arg(count).arg(CatalogueLimits::kPicture));
}

// Only the file's presence is checked here; the pictures are decoded where they are shown, so that the start
// does not wait for a thousand pictures nobody looks at.
QString CatalogueReader::checkedPicture(const QString& relative, bool namePicture) {
    const QString path = programPath(relative);
    // One question to the system per picture (a thousand of them): whether it can be read, which a missing file
    // cannot. A folder in a picture's place would pass, and show as an empty picture.
    if (!QFileInfo(path).isReadable())
        fail(FileError::FileNotFound, QStringLiteral("File not found: %1").arg(quotedText(relative)),
             namePicture ? path : QString());
    return path;
}

// The line number is added where the line is read.
void CatalogueReader::fail(int number, const QString& description, const QString& path) {
    // The error names the catalogue file unless a picture path is given.
    throw FileError(path.isEmpty() ? m_path : path, number, description);
}

void CatalogueReader::outOfRange(const QString& what) {
    fail(FileError::SubscriptOutOfRange, QStringLiteral("Subscript out of range (%1)").arg(what));
}
