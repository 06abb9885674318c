#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A table read from a CSV text: its first row as the header, then the data rows, each with the line of the
// file it began on. Fields are separated by the comma, the semicolon or the tab, whichever of them the header
// line holds most often outside quotes; a field between double quotes may hold separators, doubled quotes and
// line breaks (RFC 4180). Blanks around a field and a leading byte order mark are dropped; empty lines are
// skipped. A row may have fewer or more fields than the header (a ragged row): field() gives the empty text for
// a column it lacks.
struct CsvTable {
    QStringList header;
    QVector<QStringList> rows;
    QVector<int> lines; // the line of each row, counted from 1 (the header is line 1)

    QString field(qsizetype row, qsizetype column) const;
};

CsvTable parseCsv(const QString& text);
// The separator parseCsv takes for a text: ',', ';' or '\t'.
QChar csvSeparator(const QString& text);
