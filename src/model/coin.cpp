/*
 * Keeps one coin type's data in per-cell vectors addressed through cellIndex, where slot 0 is the
 * unknown cell and year y, place s lands at (y - 1) * places + s. initialize gives every vector
 * one default element at index 0, which is why motives and large pictures count from 1 and their
 * counts are size minus one. The picture browsing methods share m_pictureCursor:
 * differentLargePicturesAvailable sets it to 1, the next and previous picture calls move it, and
 * the motive getters only read it.
 */
#include "model/coin.h"

#include "core/language.h"
#include "model/data.h"

#include <algorithm>

coin::coin(Data* owner) : m_owner(owner) { initialize(); }

// With 4 places, year 2 and place 3 give 7; the unknown cell (0, 0) gives -4, clamped to 0.
int coin::cellIndex(int y, int s) const {
    const int index = (y - 1) * m_numberOfStampPlaces + s;
    return index < 0 ? 0 : index;
}

void coin::setCopies(int y, int s, qint32 n) {
    const int cell = cellIndex(y, s);
    grownAt(m_copies, cell) = n;
    // Remarks are cleared only in a cell already stored, so setting copies never grows the remark
    // array.
    if (cell < m_copiesComment.size())
        for (int l = 0; l < 20; ++l)
            m_copiesComment[cell][static_cast<size_t>(l)].clear();
}

void coin::setExists(int y, int s, bool b) {
    grownAt(m_exists, cellIndex(y, s)) = b;
    // A false value never clears existsAtAll; only initialize does.
    if (b)
        m_existsAtAll = true;
}

void coin::setHide(int y, int s, bool b) {
    grownAt(m_hide, cellIndex(y, s)) = b;
    // Hiding or unhiding overwrites the cell's temporary hide with the same value.
    setTemporaryHide(y, s, b);
}

QString coin::copiesComment(int y, int s, int l) const {
    return languageText(grownGet(m_copiesComment, cellIndex(y, s)), l);
}

void coin::setCopiesComment(int y, int s, int l, const QString& text) {
    storeLanguageText(grownAt(m_copiesComment, cellIndex(y, s)), l, text);
}

QString coin::motive(int l) const { return languageText(grownGet(m_motive, 1), l); }

void coin::setMotive(int l, const QString& text) {
    // Each motive must start with language 0, which appends a fresh entry; later languages write
    // into the last one.
    if (l == 0)
        m_motive.append(LanguageTexts{});
    storeLanguageText(m_motive.last(), l, text);
}

void coin::setLargeFrontPictureIndex(int e, qint16 index) {
    grownAt(m_largeFrontPictureIndex, e) = index;
    // Counts every call, whatever e is.
    ++m_largeFrontPictureCount;
}

// Leaves the nominal, the year and place counts, the picture file and the picture cursor as they
// are.
void coin::initialize() {
    m_numbers = {0};
    m_numbersInitial = {0};
    m_copies = {0};
    m_value = {0.0};
    m_value2 = {0.0};
    m_valueInitial = {0.0};
    m_value2Initial = {0.0};
    m_exists = {false};
    m_setOnly = {false};
    m_unlisted = {false};
    m_hide = {false};
    m_temporaryHide = {false};
    m_detailUserComment = {QString()};
    m_copiesComment = {LanguageTexts{}};
    m_motive = {LanguageTexts{}};
    m_catalogNumber = {QString()};
    m_largePicture = {QString()};
    m_largeFrontPictureIndex = {0};
    m_largeFrontPictureFrom = {0};
    m_largeFrontPictureTo = {0};
    m_existsAtAll = m_special = m_maybeSpecial = m_secondCommemorative = false;
    m_numberInYear = 0;
    m_placeMoves.clear();
    m_commemorativeCoinName.clear();
    m_largeFrontPictureCount = 0;
}

// Nominals 1 to 200 map to slots 0..7; any other value also gives 0, so name and shortName check
// isNominal first.
qint16 coin::nominalSlot() const {
    switch (m_nominal) {
    case 200: return 7;
    case 100: return 6;
    case 50: return 5;
    case 20: return 4;
    case 10: return 3;
    case 5: return 2;
    case 2: return 1;
    default: return 0;
    }
}

bool coin::isNominal(qint16 nominal) {
    switch (nominal) {
    case 1: case 2: case 5: case 10: case 20: case 50: case 100: case 200: return true;
    default: return false;
    }
}

QString coin::name() const {
    if (!isNominal(m_nominal))
        return QString();
    static const char* const names[] = {"1 Cent", "2 Cent", "5 Cent", "10 Cent", "20 Cent", "50 Cent", "1 Euro", "2 Euro"};
    return QString::fromLatin1(names[nominalSlot()]);
}

QString coin::shortName() const {
    if (!isNominal(m_nominal))
        return QString();
    static const char* const names[] = {"1c", "2c", "5c", "10c", "20c", "50c", "1€", "2€"};
    return QString::fromUtf8(names[nominalSlot()]);
}

qint16 coin::laterNumber() const { return m_secondCommemorative ? std::max<qint16>(2, m_numberInYear) : qint16(0); }

QString coin::laterCoinMark() const { return QLatin1Char('/') + QString::number(laterNumber()); }

// Drops the first five characters and the last one.
QString coin::getShortCommemorativeCoinName() const { return m_commemorativeCoinName.mid(5).chopped(1); }

QString coin::getLargeFrontPicture(int e) const {
    return m_owner->frontPictureLarge(nominalSlot(), largeFrontPictureIndex(e));
}

// Must run before the next and previous calls, since it resets the shared cursor to picture 1.
bool coin::differentLargePicturesAvailable() {
    m_pictureCursor = 1;
    return numberOfLargePictures() > 1;
}

QString coin::getNextLargePicture() {
    // With three pictures the cursor runs 2, 3, then wraps to 1.
    ++m_pictureCursor;
    if (m_pictureCursor > numberOfLargePictures())
        m_pictureCursor = 1;
    return largePictureAt(m_pictureCursor);
}

QString coin::getPreviousLargePicture() {
    --m_pictureCursor;
    if (m_pictureCursor < 1)
        m_pictureCursor = static_cast<qint16>(numberOfLargePictures());
    return largePictureAt(m_pictureCursor);
}

// A motive with no text in language l, including one numbered past the stored motives, falls back
// to motive 1 in that language.
QString coin::motiveText(int m, int l) const {
    const LanguageTexts chosen = grownGet(m_motive, m);
    QString text = languageText(chosen, l);
    if (text.isEmpty())
        text = languageText(grownGet(m_motive, 1), l);
    return text;
}

QString coin::getNextMotive(int l) const {
    // Reads the cursor the picture call just moved, pairing picture m with motive m; with three
    // pictures and two motives, cursor 3 shows motive 1.
    const int m = m_pictureCursor > numberOfMotives() ? 1 : m_pictureCursor;
    return motiveText(m, l);
}

QString coin::getPreviousMotive(int l) const {
    const int m = m_pictureCursor < 1 ? numberOfMotives() : m_pictureCursor;
    return motiveText(m, l);
}
