/*
 * Holds a coin set's coins, years and stamping-place names. coin(c) creates coins on demand, while
 * existingCoin only looks them up. setYear and setStampPlace also push the new year or place count
 * into the regular coins 0..7, creating them, so their cell grids match the set; coins 8 and up
 * are not touched. Per-year place names live in a hash keyed by place, year and language, with the
 * general place name as the last fallback.
 */
#include "model/coinset.h"

#include "core/language.h"

coinset::coinset(Data* owner) : m_owner(owner) { initialize(); }

coinset::~coinset() = default;

::coin& coinset::coin(int c) {
    // The list grows to c + 1 with empty slots; only slot c gets a coin.
    if (c >= int(m_coins.size()))
        m_coins.resize(static_cast<size_t>(c) + 1);
    auto& slot = m_coins[static_cast<size_t>(c)];
    if (!slot)
        slot = std::make_unique<::coin>(m_owner);
    return *slot;
}

const ::coin* coinset::existingCoin(int c) const {
    return (c >= 0 && c < int(m_coins.size())) ? m_coins[static_cast<size_t>(c)].get() : nullptr;
}

::coin* coinset::existingCoin(int c) {
    return (c >= 0 && c < int(m_coins.size())) ? m_coins[static_cast<size_t>(c)].get() : nullptr;
}

QString coinset::shortCoinsetName(int l) const {
    const QString text = slotText(m_shortCoinsetName, l);
    return text.isEmpty() ? slotText(m_coinsetName, l) : text;
}

void coinset::setYear(int y, const QString& text) {
    // Resizing to y + 1 also drops any years above y.
    m_year.resize(y + 1);
    m_year[y] = text;
    for (int c = 0; c < 8; ++c)
        coin(c).setNumberOfYears(static_cast<qint16>(y));
}

QString coinset::stampPlace(int s, int l) const { return languageText(grownGet(m_stampPlace, s), l); }

void coinset::setStampPlace(int s, int l, const QString& name) {
    storeLanguageText(grownAt(m_stampPlace, s), l, name);
    // The regular coins take s as their place count, the value of the latest call.
    for (int c = 0; c < 8; ++c)
        coin(c).setNumberOfStampPlaces(static_cast<qint16>(s));
}

void coinset::initialize() {
    m_coins.clear();
    // Slot 0 starts empty; the single placeholder place keeps numberOfStampPlaces at 0.
    m_coins.resize(1);
    for (int l = 0; l < 20; ++l)
        m_shortCoinsetName[static_cast<size_t>(l)].clear();
    m_stampPlace = {LanguageTexts{}};
}

qint16 coinset::getYearIndex(int yearNumber) const {
    const QString wanted = QString::number(yearNumber);
    // Searching downward returns the highest matching index, 0 when none matches.
    for (int y = numberOfYears(); y >= 1; --y)
        if (m_year[y] == wanted)
            return static_cast<qint16>(y);
    return 0;
}

QString coinset::getYearRange(int from, int to) const {
    if (from == to)
        return year(from);
    // A `to` of -1 marks an open range.
    if (to == -1)
        return translate(QStringLiteral("SINCE")) + QLatin1Char(' ') + year(from);
    return year(from) + QStringLiteral(" - ") + year(to);
}

QString coinset::yearStampPlaceKey(int s, int y, int l) {
    // Place 2, year 5 and language 1 give "2-5-1".
    return QStringLiteral("%1-%2-%3").arg(s).arg(y).arg(l);
}

bool coinset::addStampPlace(int s, int y, int l, const QString& name) {
    const QString key = yearStampPlaceKey(s, y, l);
    // The first name stored for a key stays; a duplicate is not stored.
    if (m_yearStampPlaces.contains(key))
        return false;
    m_yearStampPlaces.insert(key, name);
    return true;
}

QString coinset::getStampPlace(int s, int y, int l) const {
    auto it = m_yearStampPlaces.constFind(yearStampPlaceKey(s, y, l));
    // Falls back to the second language for the same place and year, then to the place's general
    // name.
    if (it == m_yearStampPlaces.constEnd())
        it = m_yearStampPlaces.constFind(yearStampPlaceKey(s, y, secondLanguage()));
    return it != m_yearStampPlaces.constEnd() ? *it : stampPlace(s, l);
}

QString coinset::getShortStampPlace(int s, int y, int l) const {
    const QString name = getStampPlace(s, y, l);
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    // Keeps the text before the first blank, so "Alpha Beta" gives "Alpha"; a name without a blank
    // stays whole.
    return blank < 0 ? name : name.left(blank);
}
