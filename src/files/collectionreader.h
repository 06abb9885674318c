#pragma once

#include <QDate>
#include <QHash>
#include <QString>

class CollectionLoadObserver;
class Data;
class coin;
class countryCoinSet;
struct SettingLine;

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
    void readCellRecord(Record kind, QStringView rest);
    void readCoinComment(QStringView rest);
    void readTrackingDate(const QDate& date);
    QDate trackingDateText(const QString& text) const;
    void hideOldCountries(const QString& rest);

    CellAddress readCellAddress(QStringView& rest, bool migrate);
    // The coin of a record; moves the record's place where the catalogue says an earlier one kept it elsewhere.
    ::coin& cellCoin(CellAddress& at);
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
};
