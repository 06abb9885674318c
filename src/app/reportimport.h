#pragma once

#include <QString>

class Data;
class UserMessages;

// The command line's import: what to read, and whether to replace the counts and to save.
struct ImportRequest {
    QString file;
    QString collection;
    QString columns; // the column mapping of a table of unknown layout ("country=Land;nominal=Wert;…")
    bool replace = false;
    bool dryRun = false;
};

// Reads and matches the file against the open collection and prints the summary, then every row that was not
// matched or is ambiguous. Unless it is a dry run, the counts are added (or replaced) and the collection is
// saved in one step with a backup. The exit status: 0 when every row matched, 3 when some did not, 2 when the
// file could not be read or the collection not saved.
int runImport(Data& data, const ImportRequest& request, UserMessages& messages);
