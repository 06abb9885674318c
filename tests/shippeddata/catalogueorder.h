#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Checks the line order that the catalogue reader relies on without testing it: countries, coin sets and
// coins are declared before other lines address them, years and stamping places rise, the flags of an
// additional coin precede its variants, and language files hold texts only. Fed file by file in the
// reader's order; the state carries over from file to file as the reader's does.
class CatalogueOrder {
public:
    void readFile(const QString& name, const QStringList& lines);
    const QStringList& faults() const { return m_faults; }

private:
    void readLine(const QString& tag, const QStringList& fields);
    void country(int n);
    bool coinsetLine(const QString& tag, const QStringList& fields);
    bool coinLine(const QString& tag, const QStringList& fields);
    void picture(int k, int c);
    void rising(QHash<QString, int>& last, const QString& key, int value, const QString& what);
    QString setKey(int k) const;
    QString coinKey(int k, int c) const;
    void fault(const QString& text);

    QString m_file;
    int m_line = 0;
    bool m_mainFile = false;
    bool m_languageFile = false;
    int m_country = 0;
    int m_lastIndex = -1;
    int m_countries = 0;
    QSet<QString> m_sets;          // declared coin sets, "country/k"
    QSet<QString> m_mainSets;      // coin sets declared by the main file
    QSet<QString> m_setsWithYears; // coin sets that have YEA or STA lines
    QSet<QString> m_coins;         // coins with a PIC line, "country/k/c"
    QSet<QString> m_coinsWithCells;
    QHash<QString, int> m_lastYear;
    QHash<QString, int> m_lastPlace;
    QStringList m_faults;
};
