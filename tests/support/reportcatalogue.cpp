/*
 * Loads the report fixture's catalogue and one of its collection files, and reads fixture text
 * files for expected output.
 */
#include "support/reportcatalogue.h"

#include "core/clock.h"
#include "core/language.h"
#include "core/programpaths.h"
#include "files/opencollection.h"
#include "files/textfile.h"

#include <gtest/gtest.h>

// The guard members pin today and save the languages before this body runs, since members are
// initialised first.
ReportCatalogue::ReportCatalogue(const QString& collection) {
    setProgramFolder(fixturePath(QStringLiteral("reportcatalogue")));
    openCollection(data, fixturePath(QStringLiteral("reportcatalogue/collections/") + collection), recorder);
    data.setDataPath(QString());
}

// A missing or unreadable file fails the current test through EXPECT but returns an empty list, so
// the test goes on.
QStringList fixtureLines(const QString& relative) {
    const auto lines = readTextLines(fixturePath(relative));
    EXPECT_TRUE(lines.has_value()) << relative.toStdString();
    return lines.value_or(QStringList());
}
