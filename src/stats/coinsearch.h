#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class Data;
class coin;

// Which of the coins that match the words the search shows: all, the missing ones, the held ones, or those
// offered (more copies than the offer minimum of the reports: 1 with the offer restriction, else 0).
enum class SearchFilter { All, Missing, Held, Offered };

// One coin found: in Standard mode a whole coin (year and stampPlace 0), in Profi mode one variant.
struct SearchHit {
    int country = 0;      // catalogue index
    int displayIndex = 0; // the country's display index
    int coinset = 0;
    int coin = 0;
    int year = 0;       // year index
    int stampPlace = 0; // stamping place index
    bool operator==(const SearchHit&) const = default;
};

// What the result list shows of a hit, in the current language.
struct SearchHitText {
    QString name; // country, coin set when the country has several, nominal, and a commemorative's title
    QString year; // the year, or the years in which the coin exists
    QString mint; // the stamping place, or the short names of those where the coin exists
};

// Finds the visible coins of the catalogue by the words of their country, coin set, nominal, commemorative
// title and motive, years and stamping places (mint and mint mark), in the current and the second language.
// Case, accents and spelt-out umlauts ("oe" for "ö") do not matter. The words are read once by rebuild(); the
// copies are read from the collection at every find, so counting needs no rebuild.
class CoinSearch {
public:
    explicit CoinSearch(const Data& data);

    // Reads the words again: after the language, the program mode, the shown countries or coins changed.
    void rebuild();
    // The hits in catalogue order (countries in display order) whose words begin with every word of the query,
    // at most `limit` of them (all when negative). A number that another query word follows is a whole word
    // ("2 euro" is not "2002"); the last word may still be being typed. A query without words finds nothing.
    std::vector<SearchHit> find(const QString& query, SearchFilter filter, int limit = -1) const;
    // The same for the countries the window hides, each hit with display index -1: so that the search can say
    // where a coin it does not show lies.
    std::vector<SearchHit> findInHiddenCountries(const QString& query, SearchFilter filter) const;
    // The copies of the coin (Standard mode) or the variant (Profi mode).
    qint32 copies(const SearchHit& hit) const;
    SearchHitText describe(const SearchHit& hit) const;

private:
    struct Entry {
        SearchHit hit;
        int texts[3]; // indexes into m_texts: the coin's words, the year's, the stamping place's; -1 for none
    };
    void addCountry(int country, int displayIndex, std::vector<Entry>& entries);
    void addCoin(const SearchHit& where, std::vector<Entry>& entries);
    std::vector<SearchHit> findIn(const std::vector<Entry>& entries, const QString& query, SearchFilter filter,
                                  int limit) const;
    // The index of the words of these texts in m_texts; texts read alike share one entry.
    int addText(const QStringList& parts);
    bool passes(const SearchHit& hit, SearchFilter filter) const;
    const coin& coinOf(const SearchHit& hit) const;
    bool missing(const SearchHit& hit) const;

    const Data& m_data;
    QStringList m_texts; // folded words, each between blanks
    QHash<QString, int> m_textIndex;
    QHash<QString, QString> m_foldedParts; // while rebuilding: each text folded once
    std::vector<Entry> m_entries;       // the shown countries', in display order
    std::vector<Entry> m_hiddenEntries; // the hidden countries', in catalogue order
};

// The words of a text as the search compares them: folded, each preceded by a blank. The spelt-out form of
// umlauts is added when it differs ("Österreich" gives " osterreich oesterreich").
QString searchWords(const QString& text);
