/*
 * Checks that the collection comes back unchanged through the program's own CSV export and import.
 * roundTrip clears the shared catalogue, fills every visible cell with varied counts, values and
 * comments, and records one text per coin. It then writes the CSV into a temporary folder, reads
 * it back, requires every row to match a coin, clears again, applies the plan in Replace mode and
 * compares the texts coin by coin. Fill, snapshot and compare all walk the coins through
 * forEachVisibleCoin, so the texts line up by position.
 */
#include "import/importfile.h"
#include "import/shippedimport.h"
#include "reports/csvexport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class ImportRoundTrip : public ShippedImportTest {
protected:
    // Counts, values and comments in every visible cell, spread so that no two neighbours look alike.
    static void fillCollection() {
        // n runs on across all coins, so the modulos spread the pattern: at n = 7 the cell gets
        // count 2 and value 1.75 (7 % 300 / 4.0), and every 11th cell gets a comment with a comma
        // and quotes for the CSV to carry.
        int n = 0;
        forEachVisibleCoin([&](coin& each) {
            for (int y = 1; y <= each.numberOfYears(); ++y)
                for (int s = 1; s <= each.numberOfStampPlaces(); ++s)
                    if (each.isVisible(y, s)) {
                        each.setNumbers(y, s, qint16(++n % 5));
                        if (n % 7 == 0)
                            each.setValue(y, s, n % 300 / 4.0);
                        if (n % 11 == 0)
                            each.setDetailUserComment(y, s, QStringLiteral("cell %1, \"quoted\"").arg(n));
                    }
            // The unknown cell (0, 0) takes n % 3 of the count reached after the coin's own cells.
            each.setNumbers(0, 0, qint16(n % 3));
            if (n % 13 == 0)
                each.setUserComment(QStringLiteral("=coin %1").arg(n));
        });
    }
    // Everything the table carries of the collection, one text per coin.
    static QStringList snapshot() {
        QStringList texts;
        forEachVisibleCoin([&](coin& each) {
            // Standard mode knows only the coin's count; Profi mode also where its copies lie.
            const int unknown = data().professional() ? each.numbers(0, 0) : -1;
            QString text = QStringLiteral("%1 %2 %3|").arg(each.number()).arg(unknown).arg(each.userComment());
            // The mode test sits in the loop condition, so Standard mode compares no cells at all.
            for (int y = 1; y <= each.numberOfYears() && data().professional(); ++y)
                for (int s = 1; s <= each.numberOfStampPlaces(); ++s)
                    if (each.isVisible(y, s))
                        text += QStringLiteral("%1/%2:%3 %4 %5;").arg(y).arg(s).arg(each.numbers(y, s))
                                    .arg(each.value(y, s)).arg(each.detailUserComment(y, s));
            texts << text;
        });
        return texts;
    }
    // Walks visible countries in display order and skips coins that are hidden or exist in no
    // variant.
    template <typename Visit> static void forEachVisibleCoin(Visit visit) {
        for (int d = 0; d < data().getNumberOfVisibleCountries(); ++d)
            for (int k = 0; k < data().countryCoinSet(d)->getNumberOfCoinSets(); ++k)
                for (int c = 0; c < data().countryCoinSet(d)->coinset(k).coinSlots(); ++c)
                    if (coin& each = data().countryCoinSet(d)->coinset(k).coin(c); each.isVisibleAtAll() && each.existsAtAll())
                        visit(each);
    }
    // A failed ASSERT returns from this helper only; nothing follows the call in either test.
    static void roundTrip(bool profi) {
        clearCollection(profi);
        fillCollection();
        const QStringList before = snapshot();
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("collection.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(csvBytes(data()));
        file.close();
        // The file must be recognised as this program's own format before any row is matched.
        const ImportSource source = readImportFile(file.fileName());
        ASSERT_EQ(source.format, ImportFormat::Coinbrook);
        const ImportPlan plan(data(), source);
        // On a mismatch the message gives the row's line, country, title, nominal, year and
        // reason.
        for (const ImportedRow& row : plan.rows())
            ASSERT_EQ(row.match.state, MatchState::Matched)
                << row.row.line << ": " << row.row.country.toStdString() << " " << row.row.title.toStdString() << row.row.nominal.toStdString() << " "
                << row.row.year.toStdString() << " " << row.match.reason.toStdString();
        // Clearing again makes the after snapshot depend on the import alone.
        clearCollection(profi);
        applyImport(data(), plan.changes(data(), ImportMode::Replace), ImportMode::Replace);
        const QStringList after = snapshot();
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            ASSERT_EQ(after[i], before[i]) << "coin " << i;
    }
};

// Language 2 replaces the language 1 that SetUp sets, so names are exported and matched in it.
TEST_F(ImportRoundTrip, ProfiModeTableGivesBackEveryCellInFrench) {
    setLanguage(2);
    roundTrip(true);
}

TEST_F(ImportRoundTrip, StandardModeTableGivesBackEveryCoin) { roundTrip(false); }

} // namespace
