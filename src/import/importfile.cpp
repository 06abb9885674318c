/*
 * Routes an import file to its reader by its first bytes: an SQLite header goes to the database
 * reader, the zip signature to the archive reader, and anything else is read as a text table. A
 * text table must pass a NUL-byte check and have a header of at least two columns. Every refusal
 * comes back as an ImportSource with no rows and a translated error.
 */
#include "import/importfile.h"

#include "core/language.h"
#include "files/textfile.h"
#include "import/csvtable.h"
#include "import/programfiles.h"
#include "import/tablerows.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Text has no NUL byte, unless it is UTF-16 with its byte order mark.
bool looksLikeText(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // Only the first 64 KiB are searched, so a NUL byte further into a large file still passes as
    // text.
    return !bytes.left(65536).contains('\0');
}

ImportSource readTextTable(const QByteArray& bytes, const ColumnMapping& mapping) {
    if (!looksLikeText(bytes))
        return refusedImport(ImportFormat::Unknown, QStringLiteral("IMPORT_UNKNOWN_FILE"));
    const CsvTable table = parseCsv(decodeText(bytes));
    if (table.header.size() < 2)
        return refusedImport(ImportFormat::Unknown, QStringLiteral("IMPORT_UNKNOWN_FILE"));
    return rowsOfTable(table, mapping);
}

} // namespace

ImportSource readImportFile(const QString& path, const ColumnMapping& mapping) {
    QFile file(path);
    // The size is checked before opening; a missing file reports size 0 here and is refused by the
    // open below instead.
    if (QFileInfo(path).size() > kMaxImportFileSize)
        return refusedImport(ImportFormat::Unknown, QStringLiteral("IMPORT_TOO_LARGE"));
    if (!file.open(QIODevice::ReadOnly))
        return refusedImport(ImportFormat::Unknown, QStringLiteral("IMPORT_CANNOT_READ"), file.errorString());
    // peek leaves the read position at the start, so readAll below still returns the whole file.
    const QByteArray head = file.peek(16);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3")))
        return readOpenNumismat(path);
    if (head.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return readZipFile(path);
    return readTextTable(file.readAll(), mapping);
}

QString formatName(ImportFormat format) {
    static const char* const keys[] = {"IMPORT_FORMAT_UNKNOWN", "IMPORT_FORMAT_COINBROOK", "IMPORT_FORMAT_NUMISTA_CSV",
                                       "IMPORT_FORMAT_NUMISTA_XLSX", "IMPORT_FORMAT_OPENNUMISMAT",
                                       "IMPORT_FORMAT_TELLICO", "IMPORT_FORMAT_TELLICO_CSV", "IMPORT_FORMAT_MAPPED"};
    // The keys follow the order of ImportFormat, so the enum's value indexes them directly.
    return translate(QString::fromLatin1(keys[int(format)]));
}
