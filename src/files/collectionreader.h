#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class CollectionLoadObserver;
class Data;
class coin;
class countryCoinSet;
struct SettingLine;

// The message for CollectionLoadObserver::keepsUnlistedCells: the cells one per line (the first 30, then "…").
QString unlistedCellsText(const QStringList& cells);

// Reads one collection file into the catalogue model that the catalogue files have built, line by line, by
// the lines' tags. Every failure is a FileError naming the file and the line.
class CollectionReader {
public:
    CollectionReader(Data& data, const QString& path, CollectionLoadObserver& observer);
    // Returns the number of countries the collection knows: 1 + the last country a record named, else 1.
    qint16 read();

private:
    struct CellAddress {
        int m, k, c, y, s;
    };
    enum class Record { NUM, NIN, VAL, VIN, VA2, VI2, HID, DUC, CUC, None };

    void setDefaults();
    void readLine(QStringView line);
    bool readHeadLine(const QString& tag, const QString& rest);
    void readSettingLine(const QString& tag, const QString& rest);
    void readCellRecord(Record kind, QStringView line);
    void applyCellRecord(Record kind, ::coin& theCoin, int y, int s, QStringView rest);
    // A record of a cell the catalogue does not list is kept as read when it holds copies, a hide mark or a
    // comment, or is a value of such a cell; the coins with copies or comments are told at the end.
    void keepUnlisted(Record kind, const CellAddress& at, const ::coin& theCoin, std::optional<QStringView> rest);
    bool carriesSomething(Record kind, const CellAddress& at, QStringView rest);
    void noteUnlistedCell(const CellAddress& at, const ::coin& theCoin);
    void readCoinComment(QStringView rest);
    void readTrackingDate(const QDate& date);
    QDate trackingDateText(const QString& text) const;
    void hideOldCountries(const QString& rest);

    CellAddress readCellAddress(QStringView& rest, bool migrate);
    ::coin& coinOf(int m, int k, int c);
    ::countryCoinSet& countryOf(QStringView& rest, int& m);
    qint16 number(QStringView& rest);
    void advanceProgress(int m);
    [[noreturn]] void outsideCatalogue(const QString& address);

    Data& m_data;
    QString m_path;
    CollectionLoadObserver& m_observer;
    QHash<QString, const SettingLine*> m_settings;
    bool m_oldFormat = false;
    bool m_periodRunning = false;
    int m_progressCountry = 0;
    qint16 m_knownCountries = 1;
    int m_lineNumber = 0;
    std::optional<CellAddress> m_lastKeptCell;
    QStringList m_unlistedCells;
};
