#pragma once

#include "import/importrow.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

class Data;
class coinset;
class coin;
struct YearText;

// A coin of the catalogue that a row names, and the cell of its copies: year index and stamping place, or 0 for
// what the row does not say (the year, or the mint among several of the year).
struct CoinTarget {
    int country = -1; // catalogue index
    int coinset = 0;
    int coin = 0;
    int year = 0;
    int place = 0;
    bool operator==(const CoinTarget&) const = default;
};

enum class MatchState { Matched, Ambiguous, NotMatched };

// What became of one row: the coin it names, the coins it could name, or why it names none.
struct RowMatch {
    MatchState state = MatchState::NotMatched;
    CoinTarget target;              // of a matched row
    QVector<CoinTarget> candidates; // of an ambiguous row
    QString reason;                 // of a row not matched, in the program's language
    int count = 1;
    std::optional<double> value, value2;
    QString comment;
};

// Matches the rows of an import to the coins of the catalogue: the country by any of its names in the shipped
// languages or its code; a regular coin by its nominal, year and mint; a commemorative by its year and title
// (folded as the search folds them), or its number in the year. A row that fits several coins is ambiguous, never
// given one of them; a row that fits none says why. The catalogue is read once, when the matcher is made.
class CoinMatcher {
public:
    explicit CoinMatcher(const Data& data);

    RowMatch match(const ImportRow& row) const;
    // The coin and cell as the import window and the command line name it, in the program's language.
    QString describe(const CoinTarget& target) const;

private:
    struct Commemorative {
        CoinTarget where;
        QSet<QString> longWords;             // the words of the long titles in every shipped language
        QVector<QSet<QString>> shortWords;   // the words of each language's short title
        QStringList longKeys;                // the long titles folded as whole texts
    };
    int countryOf(const ImportRow& row) const;
    int countryNamed(const QString& text) const;
    RowMatch matchCoin(const ImportRow& row, int country, const YearText& year) const;
    QVector<CoinTarget> regularCoins(int country, int cents, int year) const;
    QVector<CoinTarget> commemoratives(int country, int year) const;
    QVector<CoinTarget> byTitle(const QVector<CoinTarget>& coins, const QString& title) const;
    QVector<CoinTarget> byCoinset(const QVector<CoinTarget>& coins, const ImportRow& row) const;
    QVector<CoinTarget> byNumberInYear(const QVector<CoinTarget>& coins, int number) const;
    // The coins placed in their cells; the reason when the mint fits none.
    QVector<CoinTarget> placed(const QVector<CoinTarget>& coins, const QString& mint, QString& reason) const;
    bool isCommemorativeRow(const ImportRow& row, const QVector<int>& cents) const;
    const coinset& setOf(const CoinTarget& target) const;
    const coin& coinOf(const CoinTarget& target) const;

    const Commemorative& commemorativeAt(const CoinTarget& target) const;
    // The forms of the name of stamping place s of year y of the target's coin set in every language, read once.
    const QSet<QString>& mintNames(const CoinTarget& target, int y, int s) const;

    const Data& m_data;
    QHash<QString, int> m_countries; // folded names and codes
    std::vector<Commemorative> m_commemoratives;
    std::map<std::tuple<int, int, int>, int> m_commemorativeIndex; // country, coin set, coin
    mutable std::map<std::tuple<int, int, int, int>, QSet<QString>> m_mintNames; // country, coin set, year, place
    mutable QHash<QString, int> m_countryTexts; // the texts rows named countries by, as found
};

// The shipped interface languages (0, 1, 2, 4, 5, 6).
QVector<int> shippedLanguages();
