/*
 * Reads zip-based import files: an archive holding tellico.xml is read as a collection program's
 * entries, and one holding xl/workbook.xml as a spreadsheet whose first sheet becomes a table.
 * member extracts one archive member within the size limit. The XML readers walk their documents
 * with QXmlStreamReader. The sheet path resolves shared strings and cell references before handing
 * the table to rowsOfTable.
 */
#include "import/csvtable.h"
#include "import/headernames.h"
#include "import/importfile.h"
#include "import/programfiles.h"
#include "import/tablerows.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QXmlStreamReader>
#include <map>
#include <optional>

namespace {

// One member of the archive, when it is there and not larger than the import reads.
std::optional<QByteArray> member(QuaZip& zip, const QString& name) {
    if (!zip.setCurrentFile(name))
        return std::nullopt;
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info) || info.uncompressedSize > quint64(kMaxImportFileSize))
        return std::nullopt;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reading one byte past the limit catches a member whose real size exceeds the size its entry
    // declares.
    QByteArray bytes = file.read(kMaxImportFileSize + 1);
    if (file.getZipError() != UNZ_OK || bytes.size() > kMaxImportFileSize)
        return std::nullopt;
    return bytes;
}

// The text of the element the reader stands on, with that of the elements inside it.
QString elementText(QXmlStreamReader& xml) { return xml.readElementText(QXmlStreamReader::IncludeChildElements); }

// The collection program's XML: each <entry> one row, its fields as its child elements.
ImportSource tellicoRows(const QByteArray& bytes) {
    ImportSource source;
    source.format = ImportFormat::TellicoZip;
    QXmlStreamReader xml(bytes);
    int line = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("entry"))
            continue;
        std::map<QString, QString> fields;
        // Each direct child of the entry becomes a field; a repeated name keeps its last text.
        while (xml.readNextStartElement())
            fields[xml.name().toString()] = elementText(xml).trimmed();
        QStringList header, values;
        // The fields are laid out as a header and one row so findColumn can look them up like a
        // table's columns.
        for (const auto& [name, value] : fields) {
            header << name;
            values << value;
        }
        ImportRow row;
        row.line = ++line;
        auto field = [&](Column column) { return values.value(findColumn(header, column)); };
        row.country = field(Column::Country);
        row.currency = field(Column::Currency);
        row.nominal = field(Column::Denomination);
        row.title = field(Column::Title);
        row.year = field(Column::Year);
        // The exact mintmark and comments fields win over whatever findColumn would pick.
        row.mint = fields.count(QStringLiteral("mintmark")) ? fields[QStringLiteral("mintmark")] : field(Column::Mint);
        row.count = field(Column::Count);
        row.comment = fields.count(QStringLiteral("comments")) ? fields[QStringLiteral("comments")] : field(Column::Comment);
        source.rows.append(row);
    }
    // An XML error refuses the whole file, dropping the rows read before it.
    if (xml.hasError())
        return refusedImport(ImportFormat::TellicoZip, QStringLiteral("IMPORT_BROKEN_FILE"), xml.errorString());
    return source;
}

QStringList sharedStrings(const QByteArray& bytes) {
    QStringList strings;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.hasError())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
            strings << elementText(xml);
    return strings;
}

// The column index of a cell reference ("C7" is 2).
int columnOf(QStringView reference) {
    int column = 0;
    for (const QChar ch : reference) {
        if (!ch.isLetter())
            break;
        // Letters read as base 26 with A as 1: "AA1" gives 27, so index 26; a reference without
        // letters gives -1.
        column = column * 26 + (ch.toUpper().unicode() - 'A' + 1);
        if (column > 16384)
            return -1;
    }
    return column - 1;
}

void readCell(QXmlStreamReader& xml, const QStringList& strings, QStringList& row) {
    const int column = columnOf(xml.attributes().value(QStringLiteral("r")));
    const bool shared = xml.attributes().value(QStringLiteral("t")) == QLatin1String("s");
    // The text is read before the column check so the reader always moves past the cell, which the
    // caller's readNextStartElement loop needs.
    QString text = elementText(xml);
    if (shared)
        text = strings.value(text.toInt());
    if (column < 0 || column > 1000)
        return;
    // Padding keeps each text at its column's index, so skipped cells stay empty.
    while (row.size() <= column)
        row << QString();
    row[column] = text.trimmed();
}

CsvTable sheetTable(const QByteArray& bytes, const QStringList& strings) {
    CsvTable table;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("row"))
            continue;
        const int line = xml.attributes().value(QStringLiteral("r")).toInt();
        QStringList row;
        while (xml.readNextStartElement())
            xml.name() == QLatin1String("c") ? readCell(xml, strings, row) : xml.skipCurrentElement();
        // The first row found becomes the header, whatever its row number; later rows keep the
        // sheet's row number as their line.
        if (table.header.isEmpty()) {
            table.header = row;
            continue;
        }
        table.rows.append(row);
        table.lines.append(line);
    }
    return table;
}

ImportSource spreadsheetRows(QuaZip& zip) {
    const std::optional<QByteArray> sheet = member(zip, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (!sheet)
        return refusedImport(ImportFormat::NumistaXlsx, QStringLiteral("IMPORT_BROKEN_FILE"), QStringLiteral("sheet1"));
    // The shared strings are optional; without them, shared cells read as empty.
    const QStringList strings = sharedStrings(member(zip, QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()));
    const CsvTable table = sheetTable(*sheet, strings);
    if (table.header.size() < 2)
        return refusedImport(ImportFormat::NumistaXlsx, QStringLiteral("IMPORT_UNKNOWN_FILE"));
    // No mapping is passed, so a sheet of unknown layout falls back to the mapping guessed from
    // its header.
    ImportSource source = rowsOfTable(table);
    if (source.format == ImportFormat::NumistaCsv)
        source.format = ImportFormat::NumistaXlsx;
    return source;
}

} // namespace

ImportSource readZipFile(const QString& path) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return refusedImport(ImportFormat::Unknown, QStringLiteral("IMPORT_BROKEN_FILE"), QString::number(zip.getZipError()));
    if (const std::optional<QByteArray> xml = member(zip, QStringLiteral("tellico.xml")))
        return tellicoRows(*xml);
    // setCurrentFile only tests that the workbook is present; spreadsheetRows reads the first
    // sheet itself.
    if (zip.setCurrentFile(QStringLiteral("xl/workbook.xml")))
        return spreadsheetRows(zip);
    return refusedImport(ImportFormat::Unknown, QStringLiteral("IMPORT_UNKNOWN_FILE"));
}
