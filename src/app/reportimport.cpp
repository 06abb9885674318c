/*
 * Imports a table file into the open collection from the command line and reports the result on
 * standard output. It reads the source, optionally with a column mapping built from the file's own
 * header, and then builds an ImportPlan that matches each row against the data. It prints the
 * plan's format, summary and open rows, then applies the changes and saves them unless it is a dry
 * run. The return value becomes the process exit status.
 */
#include "app/reportimport.h"

#include "core/usermessages.h"
#include "files/datafiles.h"
#include "import/importfile.h"
#include "import/importplan.h"
#include "model/data.h"

#include <cstdio>

namespace {

// Exit statuses besides 0, kept apart so that scripts can tell a partial match from a refusal.
constexpr int kSomeNotMatched = 3;
constexpr int kRefused = 2;

void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

// Lists unmatched rows with their reason, and ambiguous rows with every candidate the matcher
// describes, joined by " | ".
void printOpenRows(const ImportPlan& plan) {
    for (const ImportedRow& row : plan.rows()) {
        if (row.match.state == MatchState::NotMatched) {
            printLine(stdout, QStringLiteral("%1: %2").arg(row.row.line).arg(row.match.reason));
        } else if (row.match.state == MatchState::Ambiguous) {
            QStringList candidates;
            for (const CoinTarget& candidate : row.match.candidates)
                candidates << plan.matcher()->describe(candidate);
            printLine(stdout, QStringLiteral("%1: ? %2").arg(row.row.line).arg(candidates.join(QStringLiteral(" | "))));
        }
    }
}

// With a mapping text, the file is read twice: first unmapped, only to learn its header, against
// which the mapping's column names are resolved.
ImportSource readSource(const ImportRequest& request) {
    if (request.columns.isEmpty())
        return readImportFile(request.file);
    const ImportSource unmapped = readImportFile(request.file);
    return readImportFile(request.file, ColumnMapping::fromText(request.columns, unmapped.header));
}

} // namespace

int runImport(Data& data, const ImportRequest& request, UserMessages& messages) {
    const ImportSource source = readSource(request);
    // A read error refuses the import before the data is touched.
    if (!source.error.isEmpty()) {
        printLine(stderr, QStringLiteral("coinbrook-report: %1: %2").arg(request.file, source.error));
        return kRefused;
    }
    const ImportPlan plan(data, source);
    printLine(stdout, formatName(source.format));
    printLine(stdout, plan.summaryText());
    printOpenRows(plan);
    // A dry run stops after printing, so the data and the saved collection stay as they were.
    if (!request.dryRun) {
        const ImportMode mode = request.replace ? ImportMode::Replace : ImportMode::Add;
        applyImport(data, plan.changes(data, mode), mode);
        // applyImport has already changed the data in memory when saving fails, and the status is
        // still 2.
        if (!saveUserData(data, request.collection, messages))
            return kRefused;
    }
    // For example, 10 rows with 9 matched give 3; a file with no rows gives 0.
    return plan.summary().matched == plan.summary().rows ? 0 : kSomeNotMatched;
}
