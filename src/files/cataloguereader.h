#pragma once

#include "files/placemoves.h"

#include <QImage>
#include <QString>
#include <array>
#include <vector>

class CatalogueLoadObserver;
class Data;
class coin;
class coinset;
class countryCoinSet;

// The highest index each kind of catalogue line may name. They lie far above any real catalogue (25 countries,
// 6 coin sets, 46 coins in a coin set, 28 years, 5 stamping places, 25 picture entries for a coin) and keep a
// broken file from asking for more memory than a machine has: a coin's cells (years × stamping places) stay
// below 2,000, so every line makes at most a few hundred kilobytes. A line beyond a limit is an error that
// names it.
struct CatalogueLimits {
    static constexpr int kCountry = 999;
    static constexpr int kCoinset = 99;
    static constexpr int kCoin = 999;
    static constexpr int kYear = 99;
    static constexpr int kStampPlace = 19;
    // Picture entries of a coin (RBP), large common-side pictures of a nominal (FRL), content documents and
    // their captions (CON, CTI).
    static constexpr int kPicture = 999;
};

// Reads one catalogue file into Data, line by line, by the lines' tags.
class CatalogueReader {
public:
    CatalogueReader(Data& data, const QString& path, CatalogueLoadObserver& observer);
    void read();

private:
    void prepareMainFile();
    void readLine(const QString& tag, QString& rest);
    // Line reader 0 to 4: country, picture, coin set, coin and cell lines; true when it takes the tag.
    bool readWith(int reader, const QString& tag, QString& rest);
    bool readCountryLine(const QString& tag, QString& rest);
    bool readPictureLine(const QString& tag, QString& rest);
    bool readCoinsetLine(const QString& tag, QString& rest);
    bool readCoinLine(const QString& tag, QString& rest);
    bool readCellLine(const QString& tag, QString& rest);

    void selectCountry(int n);
    void readPicture(QString& rest);
    const QString& unknownPlace(int l);
    void readExists(::coin& theCoin, int y, int s, const QString& rest);
    void readLaterCoin(QString& rest);
    void readPlaceMove(QString& rest);
    void nameCommemorative(::coin& theCoin, const QString& year);
    void readVersion(const QString& rest);

    qint16 number(QString& rest);
    // A number field that indexes the catalogue: 0..highest, else an error naming `what`.
    int index(QString& rest, int highest, const char* what);
    int language(QString& rest);
    int slot(QString& rest);
    ::countryCoinSet& country();
    ::coinset& coinsetOf(QString& rest);
    int coinIndex(QString& rest);
    ::coin& coinOf(QString& rest);
    void checkCell(const ::coin& theCoin, int y, int s);
    void checkPictureCount(int count, const char* what);
    // The picture file under the program folder; an error when it is missing or unreadable.
    QString checkedPicture(const QString& relative, bool namePicture);
    [[noreturn]] void fail(int number, const QString& description, const QString& path = QString());
    [[noreturn]] void outOfRange(const QString& what);

    Data& m_data;
    QString m_path;
    CatalogueLoadObserver& m_observer;
    bool m_mainFile;
    bool m_languageFile;
    int m_currentCountry = 0;
    int m_progress = 0;
    int m_lineNumber = 0;
    std::array<QString, 20> m_unknownPlace;
    std::vector<PlaceMove> m_placeMoves;
};
