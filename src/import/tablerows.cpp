/*
 * Turns a parsed table into import rows. formatOf picks the layout from the header. KnownColumns
 * then holds each field's column index, found by header text for known layouts or taken from the
 * collector's mapping otherwise, and knownRow reads each row through it. Coinbrook's own table is
 * read by fixed positions in ownRow instead. A table of unknown layout without a usable mapping
 * gives an error and its header, but no rows.
 */
#include "import/tablerows.h"

#include "core/language.h"
#include "import/csvtable.h"
#include "import/headernames.h"

#include <algorithm>
#include <iterator>

namespace {

ImportFormat formatOf(const QStringList& header) {
    // The own layout must start with exactly these six header texts; it is tested first, so such a
    // header is never taken for another format.
    const QStringList own = QStringLiteral("country,coin_set,coin,year,mint,copies").split(QLatin1Char(','));
    if (header.mid(0, own.size()) == own)
        return ImportFormat::Coinbrook;
    if (findColumn(header, Column::NumistaNumber) >= 0 || findColumn(header, Column::Issuer) >= 0 ||
        findColumn(header, Column::GregorianYear) >= 0)
        return ImportFormat::NumistaCsv;
    if (findColumn(header, Column::Denomination) >= 0 && findColumn(header, Column::Country) >= 0)
        return ImportFormat::TellicoCsv;
    return ImportFormat::MappedCsv;
}

// The columns of a table: of a known layout each found by its header, of another as the collector mapped them.
struct KnownColumns {
    explicit KnownColumns(const QStringList& header) {
        for (int c = 0; c < int(std::size(at)); ++c)
            at[c] = findColumn(header, Column(c));
        // A header without a nominal column falls back to the denomination column.
        if (at[int(Column::Nominal)] < 0)
            at[int(Column::Nominal)] = at[int(Column::Denomination)];
    }
    explicit KnownColumns(const ColumnMapping& m) {
        // Fields the mapping has no entry for, such as issuer and currency, stay at -1.
        std::fill(std::begin(at), std::end(at), -1);
        const std::pair<Column, MappedField> fields[] = {
            {Column::Country, MappedField::Country}, {Column::Nominal, MappedField::Nominal},
            {Column::Title, MappedField::Title},     {Column::Year, MappedField::Year},
            {Column::Mint, MappedField::Mint},       {Column::Count, MappedField::Count},
            {Column::Value, MappedField::Value},     {Column::Comment, MappedField::Comment}};
        for (const auto& [column, field] : fields)
            at[int(column)] = m[field];
    }
    int operator[](Column c) const { return at[int(c)]; }
    int at[int(Column::CoinbrookCoin) + 1];
};

ImportRow knownRow(const CsvTable& table, qsizetype r, const KnownColumns& c) {
    auto field = [&](Column column) { return table.field(r, c[column]); };
    ImportRow row;
    row.line = table.lines[r];
    row.country = field(Column::Country);
    row.issuer = field(Column::Issuer);
    row.currency = field(Column::Currency);
    row.coinset = field(Column::CoinSet);
    row.nominal = field(Column::Nominal);
    row.title = field(Column::Title);
    row.type = field(Column::Type);
    // An empty year column falls back to the Gregorian year column.
    row.year = field(Column::Year).isEmpty() ? field(Column::GregorianYear) : field(Column::Year);
    row.mint = field(Column::Mint);
    row.count = field(Column::Count);
    row.value = field(Column::Value);
    row.value2 = field(Column::Value2);
    row.comment = field(Column::Comment);
    return row;
}

// A text that a spreadsheet export marked as text with a leading apostrophe, as it was.
QString unmarked(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Only an apostrophe before a character that could start a formula is dropped: "'=Gold" gives
    // "=Gold", while "'Tis" is kept.
    return text.size() > 1 && text.front() == QLatin1Char('\'') && formulaStarts.contains(text[1]) ? text.mid(1)
                                                                                                     : text;
}

// Coinbrook's table names a regular coin by its nominal and a commemorative by its long title, under the coin
// set of commemoratives.
ImportRow ownRow(const CsvTable& table, qsizetype r) {
    // Positions are fixed: 0 to 5 as in the header, 7 and 8 the values, 9 the comment; column 6 is
    // not read, and QStringList::value gives an empty text for a short row.
    const QStringList& f = table.rows[r];
    ImportRow row;
    row.line = table.lines[r];
    row.country = unmarked(f.value(0));
    row.coinset = unmarked(f.value(1));
    const QString coin = unmarked(f.value(2));
    (isCommemorativeSetName(row.coinset) ? row.title : row.nominal) = coin;
    row.year = unmarked(f.value(3));
    row.mint = unmarked(f.value(4));
    row.count = f.value(5);
    row.value = f.value(7);
    row.value2 = f.value(8);
    row.comment = unmarked(f.value(9));
    return row;
}

} // namespace

bool isCommemorativeSetName(const QString& text) {
    // Compares with the ADDITIONAL_COINS text of every language that has a code; an empty text
    // never matches.
    for (int l = 0; l < kLanguageCount && !text.isEmpty(); ++l)
        if (!languageCode(l).isEmpty() && text == lookUpText(QStringLiteral("ADDITIONAL_COINS"), l))
            return true;
    return false;
}

ColumnMapping guessedMapping(const QStringList& header) {
    ColumnMapping m;
    m[MappedField::Country] = findColumn(header, Column::Country);
    m[MappedField::Nominal] = findColumn(header, Column::Nominal);
    if (m[MappedField::Nominal] < 0)
        m[MappedField::Nominal] = findColumn(header, Column::Denomination);
    m[MappedField::Title] = findColumn(header, Column::Title);
    m[MappedField::Year] = findColumn(header, Column::Year);
    m[MappedField::Mint] = findColumn(header, Column::Mint);
    m[MappedField::Count] = findColumn(header, Column::Count);
    m[MappedField::Value] = findColumn(header, Column::Value);
    m[MappedField::Comment] = findColumn(header, Column::Comment);
    return m;
}

ImportSource rowsOfTable(const CsvTable& table, const ColumnMapping& mapping) {
    ImportSource source;
    source.header = table.header;
    source.format = formatOf(table.header);
    // A supplied mapping counts only if usable, and only for a table of unknown layout; known
    // layouts use their header.
    const ColumnMapping mapped = mapping.isUsable() ? mapping : guessedMapping(table.header);
    const KnownColumns columns = source.format == ImportFormat::MappedCsv ? KnownColumns(mapped) : KnownColumns(table.header);
    // The header is already set when this returns, so the caller can offer its columns for a
    // mapping.
    if (source.format == ImportFormat::MappedCsv && !mapped.isUsable()) {
        source.error = translate(QStringLiteral("IMPORT_NEEDS_MAPPING"));
        return source;
    }
    source.rows.reserve(table.rows.size());
    for (qsizetype r = 0; r < table.rows.size(); ++r)
        source.rows.append(source.format == ImportFormat::Coinbrook ? ownRow(table, r) : knownRow(table, r, columns));
    return source;
}
