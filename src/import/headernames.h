#pragma once

#include <QString>
#include <QStringList>

// The columns that the import knows by their header, whatever language the file was written in.
enum class Column {
    Country, Issuer, Currency, CoinSet, Nominal, Denomination, Title, Type, Year, GregorianYear, Mint, Count,
    Value, Value2, Comment, NumistaNumber, CoinbrookCoin
};

// The index of the column in the header whose text is one of the names of `column` (case, accents, blanks and
// punctuation do not matter); -1 when the header has none.
int findColumn(const QStringList& header, Column column);
// A text folded as names are compared: lower case, accents dropped, every run of blanks and punctuation one blank.
QString foldedKey(const QString& text);
