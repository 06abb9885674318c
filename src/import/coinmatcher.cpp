/*
 * Matches one import row to catalogue coins by narrowing a list of candidates step by step. The
 * constructor indexes each existing country under its folded code and names in the shipped
 * languages. It also indexes each commemorative coin with the folded words of its titles. match
 * checks the currency, country, count and year. matchCoin then chooses commemorative or regular
 * candidates and narrows them by number in the year, title or coin set, and placed resolves the
 * mint to a stamping place. Two mutable caches, of country texts and of mint names, are filled
 * during const calls.
 */
#include "import/coinmatcher.h"

#include "core/language.h"
#include "import/headernames.h"
#include "import/rowtexts.h"
#include "import/tablerows.h"
#include "model/data.h"
#include "stats/coinsearch.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

QVector<int> shippedLanguages();

namespace {

// Slots 0 to 7 of a coin set are read as its regular coins and slots from 8 on as its
// commemoratives.
constexpr int kFirstCommemorative = 8;
constexpr int kLastRegular = 7;

// The state stays NotMatched. The reason is the translated text with its %1 filled by the
// offending cell.
RowMatch notMatched(const QString& key, const QString& what = QString()) {
    RowMatch match;
    match.reason = translate(key).arg(what);
    return match;
}

// A set, so the order and repeats of words do not count in the comparisons below.
QSet<QString> wordsOf(const QString& text) {
    const QStringList words = searchWords(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(words.begin(), words.end());
}

// The words of a title that name the coin, not its nominal or a number.
QSet<QString> titleWords(const QString& title) {
    static const QSet<QString> nominalWords{QStringLiteral("euro"), QStringLiteral("euros"), QStringLiteral("eur"),
                                            QStringLiteral("cent"), QStringLiteral("cents")};
    QSet<QString> words = wordsOf(title);
    // Nominal words and numbers shorter than four characters are dropped. For example, "2", "10"
    // and "50" go, while "2024" stays. SkipEmptyParts in wordsOf guarantees w is never empty here.
    words.removeIf([](const QString& w) { return nominalWords.contains(w) || (w.front().isDigit() && w.size() < 4); });
    return words;
}

// The forms in which a mint may be written: "A (Berlin)" also as "A" and as "Berlin".
QSet<QString> mintKeys(const QString& text) {
    QSet<QString> keys{foldedKey(text)};
    const qsizetype open = text.indexOf(QLatin1Char('('));
    // The test is open > 0, so a text that starts with "(" is kept only whole.
    if (open > 0) {
        keys << foldedKey(text.left(open));
        keys << foldedKey(text.mid(open + 1).section(QLatin1Char(')'), 0, 0));
    }
    // A blank mint thus gives an empty set, which placed reads as "no mint named".
    keys.remove(QString());
    return keys;
}

bool saysCommemorative(const QString& type) {
    static const char* const stems[] = {"commemor", "gedenk", "conmemor", "herdenk", "commémor"};
    const QString folded = foldedKey(type);
    // The stems are matched as parts of the folded type, so "Commemorative coin" matches through
    // "commemor".
    return std::any_of(std::begin(stems), std::end(stems),
                       [&](const char* stem) { return folded.contains(QString::fromUtf8(stem)); });
}

template <typename Keep> QVector<CoinTarget> filtered(const QVector<CoinTarget>& coins, Keep keep) {
    QVector<CoinTarget> kept;
    std::copy_if(coins.begin(), coins.end(), std::back_inserter(kept), keep);
    return kept;
}

// Stamping places are counted from 1.
bool anyStampPlaceExists(const coin& theCoin, int y) {
    for (int s = 1; s <= theCoin.numberOfStampPlaces(); ++s)
        if (theCoin.exists(y, s))
            return true;
    return false;
}

} // namespace

// A language counts as shipped when it has a code.
QVector<int> shippedLanguages() {
    QVector<int> languages;
    for (int l = 0; l < kLanguageCount; ++l)
        if (!languageCode(l).isEmpty())
            languages << l;
    return languages;
}

CoinMatcher::CoinMatcher(const Data& data) : m_data(data) {
    for (int i = 0; i < data.getNumberOfCountries(); ++i) {
        const countryCoinSet* country = data.existingCountry(i);
        if (!country)
            continue;
        // Names are tried as code, name, display name and short display name in each language. The
        // first country to claim a folded name keeps it, and later countries with the same name do
        // not replace it.
        for (const int l : shippedLanguages())
            for (const QString& name : {country->countryCode(), country->name(l), country->displayName(l), country->shortDisplayName(l)})
                if (!foldedKey(name).isEmpty() && !m_countries.contains(foldedKey(name)))
                    m_countries.insert(foldedKey(name), i);
        for (int k = 0; k < country->getNumberOfCoinSets(); ++k)
            for (int c = kFirstCommemorative; country->existingCoinset(k) && c < country->existingCoinset(k)->coinSlots(); ++c)
                if (const coin* each = country->existingCoinset(k)->existingCoin(c); each && each->isCommemorativeCoin()) {
                    // Year and place stay 0 here; commemoratives() fills the year for each query.
                    Commemorative entry{{i, k, c, 0, 0}, {}, {}, {}};
                    for (const int l : shippedLanguages()) {
                        entry.longKeys << foldedKey(each->motiveTitelLong(l));
                        entry.longWords += wordsOf(each->motiveTitelLong(l));
                        // One word set per shipped language, in the order shippedLanguages gives.
                        entry.shortWords << wordsOf(each->motiveTitel(l));
                    }
                    // The index maps (country, coin set, slot) to the entry's position in
                    // m_commemoratives, for commemorativeAt.
                    m_commemorativeIndex.emplace(std::make_tuple(i, k, c), int(m_commemoratives.size()));
                    m_commemoratives.push_back(entry);
                }
    }
}

const coinset& CoinMatcher::setOf(const CoinTarget& t) const {
    // The target is dereferenced without checks, so it must come from the catalogue.
    return *m_data.existingCountry(t.country)->existingCoinset(t.coinset);
}

const coin& CoinMatcher::coinOf(const CoinTarget& t) const { return *setOf(t).existingCoin(t.coin); }

int CoinMatcher::countryOf(const ImportRow& row) const {
    const int country = countryNamed(row.country);
    // The issuer column is only used when the country column names no known country.
    return country >= 0 ? country : countryNamed(row.issuer);
}

// A file names its countries the same way row after row: each text is folded and looked up once.
int CoinMatcher::countryNamed(const QString& text) const {
    if (const auto known = m_countryTexts.constFind(text); known != m_countryTexts.constEnd())
        return *known;
    // First the whole text is looked up, then the part before the first comma or parenthesis. For
    // example, "Italy (San Marino)" falls back to "Italy". A miss is cached as -1 too.
    int country = foldedKey(text).isEmpty() ? -1 : m_countries.value(foldedKey(text), -1);
    const QString before = text.section(QRegularExpression(QStringLiteral("[,(]")), 0, 0);
    if (country < 0 && !foldedKey(before).isEmpty())
        country = m_countries.value(foldedKey(before), -1);
    m_countryTexts.insert(text, country);
    return country;
}

RowMatch CoinMatcher::match(const ImportRow& row) const {
    const QString currency = foldedKey(row.currency);
    // A blank currency passes; any other must fold to a text beginning with "eur".
    if (!currency.isEmpty() && !currency.startsWith(QStringLiteral("eur")) && currency != QStringLiteral("€"))
        return notMatched(QStringLiteral("IMPORT_NOT_EURO"), row.currency);
    const int country = countryOf(row);
    if (country < 0)
        return notMatched(QStringLiteral("IMPORT_UNKNOWN_COUNTRY"), row.country.isEmpty() ? row.issuer : row.country);
    const std::optional<int> count = countOf(row.count);
    if (!count)
        return notMatched(QStringLiteral("IMPORT_BAD_COUNT"), row.count);
    const YearText year = yearOf(row.year);
    if (!year.valid)
        return notMatched(QStringLiteral("IMPORT_BAD_YEAR"), row.year);
    // The count, value and comment are filled in whatever state matchCoin returns.
    RowMatch match = matchCoin(row, country, year);
    match.count = *count;
    match.value = valueOf(row.value);
    match.value2 = valueOf(row.value2);
    match.comment = row.comment;
    return match;
}

// The checks run in order. A commemorative coin set name says yes. Nominals without 200 cents say
// no. A number in the year, or a type that says commemorative, says yes. Without nominals or with
// a type, the row is commemorative only when it has no nominal and has a title. Otherwise, for
// example nominal "2 euro", year 2024 and a title, the title must fit one of that year's
// commemoratives.
bool CoinMatcher::isCommemorativeRow(const ImportRow& row, const QVector<int>& cents) const {
    if (isCommemorativeSetName(row.coinset))
        return true;
    if (!cents.isEmpty() && !cents.contains(200))
        return false;
    if (yearOf(row.year).number > 0 || saysCommemorative(row.type))
        return true;
    if (cents.isEmpty() || !row.type.isEmpty())
        return cents.isEmpty() && !row.title.isEmpty();
    const int year = yearOf(row.year).year;
    return !titleWords(row.title).isEmpty() && year > 0 &&
           !byTitle(commemoratives(countryOf(row), year), row.title).isEmpty();
}

RowMatch CoinMatcher::matchCoin(const ImportRow& given, int country, const YearText& year) const {
    // The row is copied so that its title can be taken from the nominal cell.
    ImportRow row = given;
    QVector<int> cents = nominalsOf(row.nominal);
    if (cents.isEmpty() && !row.nominal.isEmpty()) {
        // A table may name its commemoratives in the nominal's column, by title or by "2024/2".
        const bool names = yearOf(row.nominal).year > 0 || !row.nominal.contains(QRegularExpression(QStringLiteral("\\d")));
        if (!row.title.isEmpty() || !names)
            return notMatched(QStringLiteral("IMPORT_UNKNOWN_NOMINAL"), row.nominal);
        row.title = row.nominal;
    }
    QVector<CoinTarget> coins;
    if (isCommemorativeRow(row, cents)) {
        coins = commemoratives(country, year.year);
        if (year.number > 0)
            coins = byNumberInYear(coins, year.number);
        // A title that fits none of the year's coins leaves them all to the collector; without a year the title
        // is all there is to go by.
        if (!row.title.isEmpty() && (coins.size() > 1 || year.year == 0)) {
            const QVector<CoinTarget> titled = byTitle(coins, row.title);
            // The empty result is kept only when there is no year, so a wrong title with a year
            // leaves the year's coins ambiguous rather than unmatched.
            coins = titled.isEmpty() && year.year > 0 ? coins : titled;
        }
        if (coins.isEmpty())
            return notMatched(QStringLiteral("IMPORT_NO_COMMEMORATIVE"), row.title.isEmpty() ? row.year : row.title);
    } else {
        // Each nominal the cell may stand for adds its coins.
        for (const int c : cents)
            coins += regularCoins(country, c, year.year);
        if (coins.isEmpty())
            return notMatched(QStringLiteral("IMPORT_NO_SUCH_COIN"), row.nominal + QLatin1Char(' ') + row.year);
        coins = byCoinset(coins, row);
    }
    QString reason;
    coins = placed(coins, row.mint, reason);
    if (coins.isEmpty())
        return notMatched(QStringLiteral("IMPORT_UNKNOWN_MINT"), row.mint + reason);
    RowMatch match;
    // An ambiguous row gets candidates and no target.
    match.state = coins.size() == 1 ? MatchState::Matched : MatchState::Ambiguous;
    if (coins.size() == 1)
        match.target = coins.front();
    else
        match.candidates = coins;
    return match;
}

QVector<CoinTarget> CoinMatcher::regularCoins(int country, int cents, int year) const {
    QVector<CoinTarget> coins;
    const countryCoinSet* found = m_data.existingCountry(country);
    // Year 0 means any year and leaves the year index at 0. With a year, a coin counts only when
    // its set has a positive index for that year and some stamping place exists then.
    for (int k = 0; found && k < found->getNumberOfCoinSets(); ++k) {
        const coinset* set = found->existingCoinset(k);
        for (int c = 0; set && c <= kLastRegular; ++c) {
            const coin* each = set->existingCoin(c);
            if (!each || !each->existsAtAll() || each->nominal() != cents)
                continue;
            const int y = year > 0 ? set->getYearIndex(year) : 0;
            if (year == 0 || (y > 0 && anyStampPlaceExists(*each, y)))
                coins.push_back({country, k, c, y, 0});
        }
    }
    return coins;
}

QVector<CoinTarget> CoinMatcher::commemoratives(int country, int year) const {
    QVector<CoinTarget> coins;
    for (const Commemorative& each : m_commemoratives) {
        if (each.where.country != country)
            continue;
        CoinTarget target = each.where;
        // The same year rule as regularCoins, applied to the indexed commemoratives of the
        // country.
        target.year = year > 0 ? setOf(target).getYearIndex(year) : 0;
        if (year == 0 || (target.year > 0 && anyStampPlaceExists(coinOf(target), target.year)))
            coins.push_back(target);
    }
    return coins;
}

// The coins whose short title, in one of the languages, stands whole in the row's title, or whose long titles hold
// every word of the row's title that is not a nominal or a number.
QVector<CoinTarget> CoinMatcher::byTitle(const QVector<CoinTarget>& coins, const QString& title) const {
    const QString whole = foldedKey(title);
    // A whole long title equal to the row's title wins outright over the word matching below.
    const QVector<CoinTarget> exact = filtered(coins, [&](const CoinTarget& t) { return commemorativeAt(t).longKeys.contains(whole); });
    if (!exact.isEmpty())
        return exact;
    const QSet<QString> all = wordsOf(title);
    const QSet<QString> naming = titleWords(title);
    return filtered(coins, [&](const CoinTarget& t) {
        const Commemorative& entry = commemorativeAt(t);
        // Each short title is tested by itself: all of its words must be among the row title's
        // words.
        for (const QSet<QString>& words : entry.shortWords)
            if (!words.isEmpty() && all.contains(words))
                return true;
        // The long-title words are pooled over all languages, so the naming words may come from
        // different languages.
        return !naming.isEmpty() && entry.longWords.contains(naming);
    });
}

const CoinMatcher::Commemorative& CoinMatcher::commemorativeAt(const CoinTarget& t) const {
    // at() throws for a target that is not an indexed commemorative. Only commemorative lists
    // reach byTitle.
    return m_commemoratives[size_t(m_commemorativeIndex.at({t.country, t.coinset, t.coin}))];
}

const QSet<QString>& CoinMatcher::mintNames(const CoinTarget& t, int y, int s) const {
    const auto key = std::make_tuple(t.country, t.coinset, y, s);
    // The cache is keyed by coin set, not coin, so every coin of a set shares the names. The
    // returned reference stays valid because std::map nodes do not move.
    if (const auto known = m_mintNames.find(key); known != m_mintNames.end())
        return known->second;
    QSet<QString> names;
    for (const int l : shippedLanguages())
        names += mintKeys(setOf(t).getStampPlace(s, y, l)) + mintKeys(setOf(t).getShortStampPlace(s, y, l));
    return m_mintNames.emplace(key, std::move(names)).first->second;
}

QVector<CoinTarget> CoinMatcher::byCoinset(const QVector<CoinTarget>& coins, const ImportRow& row) const {
    // With fewer than two coins there is nothing to narrow.
    if (coins.size() < 2)
        return coins;
    const QString wanted = foldedKey(row.coinset);
    const QSet<QString> title = wordsOf(row.title);
    const QVector<CoinTarget> named = filtered(coins, [&](const CoinTarget& t) {
        for (const int l : shippedLanguages()) {
            const QString name = setOf(t).coinsetName(l);
            // A coin set column must match a set's name whole. Without one, every word of a set's
            // name must appear in the row's title.
            if (wanted.isEmpty() ? !wordsOf(name).isEmpty() && title.contains(wordsOf(name)) : foldedKey(name) == wanted)
                return true;
        }
        return false;
    });
    // When no set fits, all coins are kept rather than dropped.
    return named.isEmpty() ? coins : named;
}

QVector<CoinTarget> CoinMatcher::byNumberInYear(const QVector<CoinTarget>& coins, int number) const {
    // An explicit later number is preferred. Otherwise the number is a position in the list, in
    // the constructor's order. For example, 2 picks the second coin, and a number past the list's
    // end gives none.
    const QVector<CoinTarget> later = filtered(coins, [&](const CoinTarget& t) { return coinOf(t).laterNumber() == number; });
    if (!later.isEmpty())
        return later;
    return number <= coins.size() ? QVector<CoinTarget>{coins[number - 1]} : QVector<CoinTarget>{};
}

// A coin with a year goes into the stamping place the mint names, or into the one place of its year; a coin of
// several places whose row names no mint keeps place 0. A mint that is no place of the coin's year drops it.
QVector<CoinTarget> CoinMatcher::placed(const QVector<CoinTarget>& coins, const QString& mint, QString& reason) const {
    const QSet<QString> keys = mintKeys(mint);
    QVector<CoinTarget> result;
    for (CoinTarget t : coins) {
        const coinset& set = setOf(t);
        const coin& theCoin = coinOf(t);
        QVector<int> places;
        // With a year only that year is scanned; without one, every year of the set from 1 to
        // numberOfYears.
        for (int y = t.year > 0 ? t.year : 1; y <= (t.year > 0 ? t.year : set.numberOfYears()); ++y)
            for (int s = 1; s <= theCoin.numberOfStampPlaces(); ++s)
                if (theCoin.exists(y, s) && (keys.isEmpty() || mintNames(t, y, s).intersects(keys)) && !places.contains(s))
                    places << s;
        if (!keys.isEmpty() && places.isEmpty())
            continue;
        // A place is set only with a year and exactly one fitting place. For example, mint "A"
        // among places A, D and F gives that one place, while no mint gives three places and place
        // stays 0.
        if (t.year > 0 && places.size() == 1)
            t.place = places.front();
        result << t;
    }
    if (result.isEmpty() && !keys.isEmpty())
        reason = QStringLiteral(" (") + describe(coins.front()) + QLatin1Char(')');
    return result;
}

// Parts are joined by commas: country, coin set (only for a regular coin of a country with several
// sets), coin name or name and motive title, then year and place when known.
QString CoinMatcher::describe(const CoinTarget& t) const {
    const countryCoinSet& country = *m_data.existingCountry(t.country);
    const coinset& set = setOf(t);
    const coin& theCoin = coinOf(t);
    const int l = language();
    QStringList parts{country.name(l)};
    if (country.getNumberOfCoinSets() > 1 && !theCoin.isCommemorativeCoin())
        parts << set.coinsetName(l);
    parts << (theCoin.isCommemorativeCoin() ? theCoin.name() + QStringLiteral(": ") + theCoin.motiveTitel(l) : theCoin.name());
    if (t.year > 0)
        parts << set.year(t.year);
    if (t.year > 0 && t.place > 0)
        parts << set.getStampPlace(t.place, t.year, l);
    return parts.join(QStringLiteral(", "));
}
