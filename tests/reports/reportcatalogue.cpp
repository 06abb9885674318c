/*
 * Loads the shared report catalogue: two static data files and one user collection from the
 * fixture folder. Today's date is fixed for the object's lifetime so that dated reports stay
 * stable, and fixtureLines reads an expected file from the same fixtures.
 */
#include "reportcatalogue.h"

#include "core/clock.h"
#include "files/collectionobserver.h"
#include "files/textfile.h"
#include "files/translations.h"

#include <gtest/gtest.h>

namespace {

// Ignores the progress caption, country and font notices, so loading the user data shows nothing.
struct SilentCollectionLoad : CollectionLoadObserver {
    void setProgressCaption(const QString&) override {}
    void addCountry() override {}
    void changeFont(const QString&) override {}
};

} // namespace

ReportCatalogue::ReportCatalogue(const QString& collection) {
    setToday(QDate(2026, 3, 21));
    useProgramFolder(QStringLiteral("reportcatalogue"));
    const QString folder = fixturePath(QStringLiteral("reportcatalogue/"));
    data.loadData(folder + QStringLiteral("data/cbk_static.dat"), recorder);
    data.loadData(folder + QStringLiteral("data/cbk_static2.dat"), recorder);
    data.setDisplaySetOnly(true);
    SilentCollectionLoad observer;
    data.loadUserData(folder + QStringLiteral("collections/") + collection, observer);
    // The data path is left empty; the tests that write report files set a temporary folder of
    // their own.
    data.setDataPath(QString());
}

// Clears the fixed date again once the catalogue goes away.
ReportCatalogue::~ReportCatalogue() { setToday(QDate()); }

QStringList fixtureLines(const QString& relative) {
    const auto lines = readTextLines(fixturePath(relative));
    EXPECT_TRUE(lines.has_value()) << relative.toStdString();
    // An unreadable file fails the test without stopping it and yields an empty list.
    return lines.value_or(QStringList());
}
