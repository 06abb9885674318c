#pragma once

#include "model/data.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// The state of a collection file as a recovery file names it: the SHA-256 of its bytes in hex, "-" when there
// is no such file (a new collection).
QByteArray collectionFileState(const QString& collectionPath);

// Every coin the collection writer writes, in its order, with its address.
template <typename Visit> void forEachCollectionCoin(const Data& data, Visit visit) {
    for (int m = 0; m < data.getNumberOfCountries(); ++m) {
        const countryCoinSet* country = data.existingCountry(m);
        for (int k = 0; country && k < country->getNumberOfCoinSets(); ++k) {
            const coinset* set = country->existingCoinset(k);
            for (int c = 0; set && c < set->coinSlots(); ++c)
                if (const coin* theCoin = set->existingCoin(c); theCoin && theCoin->existsAtAll())
                    visit(m, k, c, *theCoin);
        }
    }
}

// The cells of a coin the collection writer writes: the unknown cell, then every issued variant.
template <typename Visit> void forEachCollectionCell(const coin& theCoin, Visit visit) {
    visit(0, 0);
    for (int y = 1; y <= theCoin.numberOfYears(); ++y)
        for (int s = 1; s <= theCoin.numberOfStampPlaces(); ++s)
            if (theCoin.exists(y, s))
                visit(y, s);
}

// The collection as its file holds it, taken when the file was read or saved: what later changes are measured
// against. The catalogue does not change while the program runs, so the cells are kept in the order in which the
// collection writer visits them.
class CollectionBaseline {
public:
    struct Cell {
        qint16 count;
        bool hidden;
        double value;
        double value2;
        QString comment;
    };

    CollectionBaseline() = default;
    // `data` as it is now, made against the collection file at `collectionPath` in its present state.
    CollectionBaseline(const Data& data, const QString& collectionPath);

    // The text of the recovery file for the changes from this baseline to `data`, written at `when`: UTF-8, lines
    // ending in CR LF. Empty when nothing changed.
    QByteArray changes(const Data& data, const QDateTime& when) const;

    // Whether the file at `collectionPath` is no longer the one this baseline was made against: its size or time
    // differ and so do its bytes (a file copied back unchanged is the same file).
    bool fileChanged(const QString& collectionPath) const;

    const QByteArray& fileState() const { return m_fileState; }
    const QStringList& head() const { return m_head; }
    const std::vector<Cell>& cells() const { return m_cells; }
    const QStringList& coinComments() const { return m_coinComments; }

    // One cell of a coin as the collection holds it now.
    static Cell cellOf(const coin& theCoin, int y, int s);
    // The head lines a baseline keeps, in a fixed order: languages, user name, the collection's settings, and
    // the display index of every country.
    static QStringList headLines(const Data& data);
    // Two values alike (no value is alike to no value).
    static bool sameValue(double a, double b);

private:
    QByteArray m_fileState;
    qint64 m_fileSize = -1;
    QDateTime m_fileTime;
    QStringList m_head;
    std::vector<Cell> m_cells;
    QStringList m_coinComments;
};

// A cell of a coin as the collector reads it: country, coin, year and stamping place ("????" for the unknown
// year, "#n" for a year or place the catalogue does not list).
QString cellText(const Data& data, int m, int k, int c, int y, int s);
