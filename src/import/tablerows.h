#pragma once

#include "import/importrow.h"

struct CsvTable;

// The rows of a table with a header (a CSV file or a sheet): Coinbrook's own table, a catalogue site's or a
// collection program's export, each known by its header; any other table by the column mapping (empty: the
// columns whose header names a field, else none, and the source then says that it needs a mapping).
ImportSource rowsOfTable(const CsvTable& table, const ColumnMapping& mapping = {});
// Whether a coin set text is the name of the commemoratives in one of the shipped languages.
bool isCommemorativeSetName(const QString& text);
// The mapping taken from a header's texts alone, for a table of unknown layout.
ColumnMapping guessedMapping(const QStringList& header);
