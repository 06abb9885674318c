#pragma once

#include <QString>
#include <QStringList>
#include <array>

class Data;
class countryCoinSet;

// What the writers of one report share: the catalogue, the lines written so far and the run's options.
struct ReportRun {
    Data& data;
    QStringList& lines;
    int style;
    bool date;
    QString contact;
    bool eMail;

    void write(const QString& line) const { lines.append(line); }
    // Appends a text of several lines joined by CR LF, one entry a line.
    void writeLines(const QString& text) const;
    bool profi() const;
    int visibleCountries() const;
    // The visible country with display index d (display indexes run 0 .. visibleCountries() - 1 without gaps).
    countryCoinSet* country(int d) const;
};

// The nominals (in cents) of the eight regular coins of the first coin set of the first visible country; the
// usual 1 cent .. 2 euro when no country is visible.
std::array<int, 8> reportNominals(Data& data);
// The label of a nominal in the coin tables: cents below 100, else euros (1, 2, 5, 10, 20, 50, 1, 2).
QString nominalLabel(int nominal);
