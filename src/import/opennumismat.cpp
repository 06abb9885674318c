/*
 * Reads the owned coins of an SQLite collection database into import rows. readOpenNumismat opens
 * the file read-only under a fresh connection name. readCoins then refuses a layout newer than it
 * knows and walks the coins table in id order. rowOf copies each owned row's columns into an
 * ImportRow.
 */
#include "import/programfiles.h"

#include "core/language.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

bool isOwned(const QString& status) {
    return status == QLatin1String("owned") || status == QLatin1String("duplicate") ||
           status == QLatin1String("replacement");
}

// The layout's version from the settings table; 0 when the database names none.
int schemaVersion(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT value FROM settings WHERE title = 'Version'")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

ImportRow rowOf(const QSqlQuery& query, int line) {
    auto text = [&](const char* column) { return query.value(QString::fromLatin1(column)).toString().trimmed(); };
    ImportRow row;
    row.line = line;
    row.country = text("country");
    // The amount and its unit are joined with a space, e.g. 2 and Euro give "2 Euro", for the
    // nominal reader to parse.
    row.nominal = text("value") + QLatin1Char(' ') + text("unit");
    row.title = text("subjectshort").isEmpty() ? text("title") : text("subjectshort");
    row.type = text("type");
    row.year = text("year");
    row.mint = text("mintmark");
    // A NULL quantity stays empty, which countOf reads as one coin.
    row.count = query.value(QStringLiteral("quantity")).isNull() ? QString() : text("quantity");
    return row;
}

ImportSource readCoins(QSqlDatabase& db) {
    const int version = schemaVersion(db);
    if (version > kNewestOpenNumismatSchema)
        return refusedImport(ImportFormat::OpenNumismat, QStringLiteral("IMPORT_NEWER_DATABASE"), QString::number(version));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM coins ORDER BY id")))
        return refusedImport(ImportFormat::OpenNumismat, QStringLiteral("IMPORT_CANNOT_READ"), query.lastError().text());
    ImportSource source;
    source.format = ImportFormat::OpenNumismat;
    // line counts every coin row, owned or not, so it stays the row's place in the table.
    for (int line = 1; query.next(); ++line)
        if (isOwned(query.value(QStringLiteral("status")).toString()))
            source.rows.append(rowOf(query, line));
    return source;
}

} // namespace

ImportSource readOpenNumismat(const QString& path) {
    // A unique connection name keeps this read apart from any other connection Qt holds.
    const QString connection = QUuid::createUuid().toString();
    ImportSource source;
    {
        // The handle lives only inside this block, so no QSqlDatabase refers to the connection
        // when removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        source = db.isValid() && db.open() ? readCoins(db)
                                           : refusedImport(ImportFormat::OpenNumismat, QStringLiteral("IMPORT_CANNOT_READ"), db.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return source;
}
