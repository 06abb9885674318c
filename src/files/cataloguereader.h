#pragma once

#include <QImage>
#include <QString>

class CatalogueLoadObserver;
class Data;
class coin;
class coinset;
class countryCoinSet;

// Reads one catalogue file into Data, line by line, by the lines' tags.
class CatalogueReader {
public:
    CatalogueReader(Data& data, const QString& path, CatalogueLoadObserver& observer);
    void read();

private:
    void prepareMainFile();
    void readLine(const QString& tag, QString& rest);
    bool readCountryLine(const QString& tag, QString& rest);
    bool readPictureLine(const QString& tag, QString& rest);
    bool readCoinsetLine(const QString& tag, QString& rest);
    bool readCoinLine(const QString& tag, QString& rest);
    bool readCellLine(const QString& tag, QString& rest);

    void selectCountry(int n);
    void readPicture(QString& rest);
    void readExists(::coin& theCoin, int y, int s, const QString& rest);
    void nameCommemorative(::coin& theCoin, const QString& year);
    void readVersion(const QString& rest);

    qint16 number(QString& rest);
    int language(QString& rest);
    int slot(QString& rest);
    ::countryCoinSet& country();
    ::coinset& coinsetOf(QString& rest);
    int coinIndex(QString& rest);
    ::coin& coinOf(QString& rest);
    void checkCell(const ::coin& theCoin, int y, int s);
    QImage loadPicture(const QString& relative, bool namePicture);
    [[noreturn]] void fail(int number, const QString& description, const QString& path = QString());

    Data& m_data;
    QString m_path;
    CatalogueLoadObserver& m_observer;
    bool m_mainFile;
    bool m_languageFile;
    int m_currentCountry = 0;
    int m_progress = 0;
    int m_lineNumber = 0;
};
