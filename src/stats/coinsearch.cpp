/*
 * Indexes the visible catalogue coins by their folded words and finds them by word prefixes.
 * rebuild walks the shown countries in display order and then the hidden ones. For each coin
 * (Standard mode) or each visible variant (Profi mode) it stores an Entry that points at up to
 * three word texts in m_texts, and texts that read alike are shared through m_textIndex. findIn
 * folds the query and computes, for each text, a bitmask of the query words it contains. It then
 * ORs the masks of each entry's texts and keeps the entries whose mask covers every word and that
 * pass the filter. Copies and the missing state are read from Data at each call, not from the
 * index.
 */
#include "stats/coinsearch.h"

#include "core/language.h"
#include "core/texthelpers.h"
#include "model/data.h"

#include <algorithm>

namespace {

// Coin slots from this index on are the additional coins, and they are left out while Data
// displays no additional coins.
constexpr int kFirstAdditional = 8;
// The match mask is a quint32, so query words beyond the 32nd are dropped.
constexpr int kMaxQueryWords = 32; // one bit each

// The folded words of the text, each preceded by a blank; anything but letters and digits separates words.
QString foldedWords(const QString& text) {
    QString words;
    bool inWord = false;
    // Each run of letters and digits becomes one word with a single leading blank, and separators
    // are dropped. For example, "a-b" yields " a b" after folding.
    for (const QChar ch : searchFoldKey(text)) {
        if (ch.isLetterOrNumber() && !inWord)
            words.append(QLatin1Char(' '));
        if (ch.isLetterOrNumber())
            words.append(ch);
        inWord = ch.isLetterOrNumber();
    }
    return words;
}

bool isNumber(const QString& word) {
    // Blanks are allowed because query words carry a leading blank.
    return std::all_of(word.begin(), word.end(), [](QChar ch) { return ch.isDigit() || ch == QLatin1Char(' '); });
}

// The callable gets a language index. The second language is added only when it differs, so one
// language is never added twice.
template <typename Text> QStringList inBothLanguages(Text text) {
    QStringList texts{text(language())};
    if (secondLanguage() != language())
        texts.append(text(secondLanguage()));
    return texts;
}

// A bit for each query word (" word") that begins one of the words.
quint32 matchedWords(const QString& words, const QStringList& query) {
    quint32 matched = 0;
    // Every word in a text is preceded by a blank, so contains(" word") matches only at the start
    // of a word. The shift stays below 32 because the query has at most kMaxQueryWords words.
    for (int w = 0; w < query.size(); ++w)
        if (words.contains(query[w]))
            matched |= 1u << w;
    return matched;
}

QStringList coinTexts(const countryCoinSet& country, const coinset& set, const coin& theCoin) {
    // The coin's own names come first, then the country, coin set and motive texts in both
    // languages. All of them go into one shared word text.
    QStringList texts{theCoin.name(), theCoin.commemorativeCoinName()};
    texts += inBothLanguages([&](int l) { return country.name(l); });
    texts += inBothLanguages([&](int l) { return country.displayName(l); });
    texts += inBothLanguages([&](int l) { return set.coinsetName(l); });
    texts += inBothLanguages([&](int l) { return theCoin.motiveTitel(l); });
    texts += inBothLanguages([&](int l) { return theCoin.motiveTitelLong(l); });
    texts += inBothLanguages([&](int l) { return theCoin.motive(l); });
    return texts;
}

template <typename Visit> void forEachExistingVariant(const coinset& set, const coin& theCoin, Visit visit) {
    // Year and stamp place indexes start at 1. visit runs for each pair at which the coin exists.
    for (int y = 1; y <= set.numberOfYears(); ++y)
        for (int s = 1; s <= set.numberOfStampPlaces(); ++s)
            if (theCoin.exists(y, s))
                visit(y, s);
}

} // namespace

QString searchWords(const QString& text) {
    const QString words = foldedWords(text);
    const QString spelt = foldedWords(umlautSortKey(text));
    // Both forms are kept side by side, so either spelling of an umlaut matches.
    return spelt == words ? words : words + spelt;
}

CoinSearch::CoinSearch(const Data& data) : m_data(data) {}

// Entries hold indexes into m_texts, so the texts, the index map and both entry lists must be
// cleared together.
void CoinSearch::rebuild() {
    m_texts.clear();
    m_textIndex.clear();
    m_foldedParts.clear();
    m_entries.clear();
    m_hiddenEntries.clear();
    for (int d = 0; d < m_data.getNumberOfVisibleCountries(); ++d)
        addCountry(m_data.getCcsIndexByDisplayIndex(d), d, m_entries);
    // Countries with a negative display index are the hidden ones, and their entries get display
    // index -1.
    for (int i = 0; i < m_data.getNumberOfCountries(); ++i)
        if (const countryCoinSet* country = m_data.existingCountry(i); country && country->displayIndex() < 0)
            addCountry(i, -1, m_hiddenEntries);
}

void CoinSearch::addCountry(int country, int displayIndex, std::vector<Entry>& entries) {
    const countryCoinSet* found = m_data.existingCountry(country);
    // A missing country or a missing coin set adds nothing. Year and stamp place stay 0 in the
    // template hit.
    for (int k = 0; found && k < found->getNumberOfCoinSets(); ++k)
        for (int c = 0; found->existingCoinset(k) && c < found->existingCoinset(k)->coinSlots(); ++c)
            addCoin({country, displayIndex, k, c, 0, 0}, entries);
}

void CoinSearch::addCoin(const SearchHit& where, std::vector<Entry>& entries) {
    const countryCoinSet& country = *m_data.existingCountry(where.country);
    const coinset& set = *country.existingCoinset(where.coinset);
    const coin* theCoin = set.existingCoin(where.coin);
    // Coins that do not exist, invisible coins, and additional coins while those are switched off
    // get no entry.
    if (!theCoin || !theCoin->existsAtAll() || !theCoin->isVisibleAtAll() ||
        (where.coin >= kFirstAdditional && m_data.displayNoAdditionalcoins()))
        return;
    const int words = addText(coinTexts(country, set, *theCoin));
    // In Standard mode there is one entry per coin. Its second text holds the years and stamping
    // places of all its existing variants together, and no third text is used.
    if (!m_data.professional()) {
        QStringList places;
        forEachExistingVariant(set, *theCoin, [&](int y, int s) {
            places.append(set.year(y));
            places += inBothLanguages([&](int l) { return set.getStampPlace(s, y, l); });
        });
        entries.push_back({where, {words, addText(places), -1}});
        return;
    }
    // In Profi mode each visible variant gets its own entry, with its own year text and its own
    // stamping-place text.
    forEachExistingVariant(set, *theCoin, [&](int y, int s) {
        if (!theCoin->isVisible(y, s))
            return;
        const QStringList place = inBothLanguages([&](int l) { return set.getStampPlace(s, y, l); });
        entries.push_back({{where.country, where.displayIndex, where.coinset, where.coin, y, s},
                           {words, addText({set.year(y)}), addText(place)}});
    });
}

int CoinSearch::addText(const QStringList& parts) {
    // Parts joined by newlines form the key, so equal part lists share one index. For example, two
    // coins of the same year reuse that year's text.
    const QString key = parts.join(QLatin1Char('\n'));
    if (const auto known = m_textIndex.constFind(key); known != m_textIndex.constEnd())
        return *known;
    QString words;
    for (const QString& part : parts) {
        // Each part is folded only once while m_foldedParts is filled. A trailing blank follows
        // every part, so a number query word with a trailing blank also matches the last word of a
        // text.
        auto folded = m_foldedParts.constFind(part);
        if (folded == m_foldedParts.constEnd())
            folded = m_foldedParts.insert(part, searchWords(part));
        words += *folded + QLatin1Char(' ');
    }
    m_texts.append(words);
    m_textIndex.insert(key, int(m_texts.size()) - 1);
    return int(m_texts.size()) - 1;
}

std::vector<SearchHit> CoinSearch::find(const QString& query, SearchFilter filter, int limit) const {
    return findIn(m_entries, query, filter, limit);
}

std::vector<SearchHit> CoinSearch::findInHiddenCountries(const QString& query, SearchFilter filter) const {
    return findIn(m_hiddenEntries, query, filter, -1);
}

std::vector<SearchHit> CoinSearch::findIn(const std::vector<Entry>& entries, const QString& query, SearchFilter filter,
                                          int limit) const {
    // Nothing is searched for an empty query or a limit of 0.
    QStringList wanted = foldedWords(query).split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, kMaxQueryWords);
    if (wanted.isEmpty() || limit == 0)
        return {};
    for (qsizetype w = 0; w < wanted.size(); ++w) {
        wanted[w].prepend(QLatin1Char(' '));
        // Number words get a trailing blank too, so "2 euro" does not match "2002". The last word
        // gets none, so it stays a prefix while it is typed.
        if (w + 1 < wanted.size() && isNumber(wanted[w]))
            wanted[w].append(QLatin1Char(' '));
    }
    // The masks are computed once per distinct text rather than per entry, because entries share
    // texts.
    std::vector<quint32> matched(size_t(m_texts.size()));
    for (qsizetype t = 0; t < m_texts.size(); ++t)
        matched[size_t(t)] = matchedWords(m_texts[t], wanted);
    // Shifting 1u by 32 is undefined, so 32 words use ~0u. For example, 3 words need the mask
    // 0b111.
    const quint32 all = wanted.size() == kMaxQueryWords ? ~0u : (1u << wanted.size()) - 1;
    std::vector<SearchHit> hits;
    for (const Entry& entry : entries) {
        quint32 found = 0;
        for (const int t : entry.texts)
            found |= t >= 0 ? matched[size_t(t)] : 0;
        if (found != all || !passes(entry.hit, filter))
            continue;
        hits.push_back(entry.hit);
        // A negative limit never stops the loop.
        if (limit > 0 && int(hits.size()) >= limit)
            break;
    }
    return hits;
}

const coin& CoinSearch::coinOf(const SearchHit& hit) const {
    // The hit must point at an existing coin, because every step is dereferenced without a check.
    return *m_data.existingCountry(hit.country)->existingCoinset(hit.coinset)->existingCoin(hit.coin);
}

qint32 CoinSearch::copies(const SearchHit& hit) const {
    const coin& theCoin = coinOf(hit);
    // In Profi mode these are the variant's copies, and in Standard mode the coin's total.
    return m_data.professional() ? theCoin.numbers(hit.year, hit.stampPlace) : theCoin.number();
}

bool CoinSearch::missing(const SearchHit& hit) const {
    return m_data.professional() ? coinOf(hit).missing(hit.year, hit.stampPlace) : copies(hit) == 0;
}

// In Profi mode a variant of a coin with copies of unknown year and stamping place is held, not missing.
bool CoinSearch::passes(const SearchHit& hit, SearchFilter filter) const {
    switch (filter) {
    case SearchFilter::Missing: return missing(hit);
    // A hit counts as held when it is not missing and the coin has copies at all.
    case SearchFilter::Held: return !missing(hit) && coinOf(hit).number() > 0;
    // The minimum is more than 1 copy with the offer restriction, and more than 0 without it.
    case SearchFilter::Offered: return copies(hit) > (m_data.reportsOfferRestriction() ? 1 : 0);
    case SearchFilter::All: break;
    }
    return true;
}

SearchHitText CoinSearch::describe(const SearchHit& hit) const {
    // The country is looked up by the hit's display index.
    const countryCoinSet& country = *m_data.countryCoinSet(hit.displayIndex);
    const coinset& set = *country.existingCoinset(hit.coinset);
    const coin& theCoin = *set.existingCoin(hit.coin);
    const int l = language();
    QStringList name{country.name(l)};
    // The coin set is named only when the country has several and the coin is not a commemorative.
    if (country.getNumberOfCoinSets() > 1 && !theCoin.isCommemorativeCoin())
        name.append(set.coinsetName(l));
    name.append(theCoin.isCommemorativeCoin() && !theCoin.motiveTitel(l).isEmpty()
                    ? theCoin.name() + QStringLiteral(": ") + theCoin.motiveTitel(l)
                    : theCoin.name());
    if (m_data.professional())
        return {name.join(QStringLiteral(", ")), set.year(hit.year), set.getStampPlace(hit.stampPlace, hit.year, l)};
    int first = 0, last = 0;
    QStringList mints;
    // The variants are visited in rising year order, so first ends as the smallest year index and
    // last as the largest. Short mint names are kept once each, in the order they are first found.
    forEachExistingVariant(set, theCoin, [&](int y, int s) {
        first = first == 0 ? y : first;
        last = y;
        if (const QString mint = set.getShortStampPlace(s, y, l); !mint.isEmpty() && !mints.contains(mint))
            mints.append(mint);
    });
    return {name.join(QStringLiteral(", ")), first > 0 ? set.getYearRange(first, last) : QString(),
            mints.join(QStringLiteral(", "))};
}
