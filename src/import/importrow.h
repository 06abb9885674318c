#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// The kinds of file the import reads, each recognised by its content.
enum class ImportFormat { Unknown, Coinbrook, NumistaCsv, NumistaXlsx, OpenNumismat, TellicoZip, TellicoCsv, MappedCsv };

// What one row of an imported file says about a coin, as the file wrote it; the matcher reads the texts.
struct ImportRow {
    int line = 0; // where the row stands in the file (line of a text file, row of a sheet or a database)
    QString country;
    QString issuer;   // another name of the country, tried when `country` is not known
    QString currency; // empty when the file has none; a row of another currency is no euro coin
    QString coinset;  // the coin set as Coinbrook's own table names it
    QString nominal;  // "2 Euro", "2 €", "0.02", "2 Cent", "2c" …
    QString title;    // a commemorative's title, or the name the file gives the coin
    QString type;     // the kind of coin the file names ("Circulating commemorative coin")
    QString year;     // "2005", or with the number in the year "2024/2"
    QString mint;     // a mint mark or a mint's name: "A", "A (Berlin)", "Berlin"
    QString count;    // empty: one coin
    QString value, value2, comment;
};

// The columns of a table with a header that the collector assigns when the import does not know its layout.
enum class MappedField { Country, Nominal, Title, Year, Mint, Count, Value, Comment };
inline constexpr int kMappedFieldCount = 8;

// For each field the index of its column in the header, -1 for none.
struct ColumnMapping {
    std::array<int, kMappedFieldCount> columns{-1, -1, -1, -1, -1, -1, -1, -1};

    int& operator[](MappedField field) { return columns[size_t(field)]; }
    int operator[](MappedField field) const { return columns[size_t(field)]; }
    // A row can be matched only with a country, and a nominal or a title.
    bool isUsable() const;
    // The mapping as the settings keep it ("country=0;nominal=2;…", by the header's texts) and back.
    QString toText(const QStringList& header) const;
    static ColumnMapping fromText(const QString& text, const QStringList& header);
};

// The key word of a mapped field in the settings text and on the command line ("country", "nominal" …).
QString mappedFieldName(MappedField field);

// A file read for the import: its kind, its rows, or why it could not be read.
struct ImportSource {
    ImportFormat format = ImportFormat::Unknown;
    QVector<ImportRow> rows;
    QStringList header;  // the header of a table, for the column mapping
    QString error;       // empty when the file was read
};

// A source with no rows and the error of the translation key `key` (its %1 filled with `what`).
ImportSource refusedImport(ImportFormat format, const QString& key, const QString& what = QString());
