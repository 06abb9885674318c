/*
 * Imports each fixture format into a cleared collection and checks what the file is taken for, how
 * its rows are classified and which counts land in which coin. ShippedImportTest supplies the
 * collection through data(), along with clearCollection, country, planOf and countOf. A test reads
 * a file into an ImportSource and builds an ImportPlan from it against the collection. It then
 * turns the plan into changes for Add or Replace and applies them. Further tests cover a
 * collector's column mapping for an unknown table, Replace against Add, profi mode counting per
 * year and mint, and picking a candidate for an ambiguous row.
 */
#include "import/importfile.h"
#include "import/shippedimport.h"

namespace {

QString fixture(const char* name) { return QStringLiteral(COINBROOK_IMPORT_FIXTURES "/") + QString::fromLatin1(name); }

class ImportFixtures : public ShippedImportTest {};

// Each format's fixture: what the file is taken for, how its rows end, and the counts the import gives the
// German 1 euro of 2002 from Berlin (duplicate rows added up) and the later commemorative of 2024.
TEST_F(ImportFixtures, EachFormatImportsItsFixture) {
    struct Case {
        const char* file;
        ImportFormat format;
        ImportSummary summary;
        int oneEuro2002A;
        int paulskirche; // copies of the later 2024 commemorative, any mint
    };
    // Summary order is rows, matched, ambiguous, not matched, pieces; an ambiguous row adds no
    // pieces until a candidate is chosen, as the last test shows.
    const Case cases[] = {
        {"numista_en.csv", ImportFormat::NumistaCsv, {8, 5, 1, 2, 9}, 3, 1},
        {"numista_de.csv", ImportFormat::NumistaCsv, {5, 4, 0, 1, 8}, 3, 1},
        {"numista.xlsx", ImportFormat::NumistaXlsx, {6, 4, 0, 2, 8}, 3, 1},
        {"tellico.tc", ImportFormat::TellicoZip, {6, 4, 0, 2, 7}, 3, 1},
        {"tellico.csv", ImportFormat::TellicoCsv, {6, 4, 0, 2, 7}, 3, 1},
        {"opennumismat.db", ImportFormat::OpenNumismat, {6, 4, 0, 2, 5}, 3, 1},
    };
    const int germany = country(QStringLiteral("Germany"));
    // Each case runs in both modes, each time from a freshly cleared collection so counts of
    // earlier cases do not pile up.
    for (const bool profi : {false, true}) {
        for (const Case& c : cases) {
            clearCollection(profi);
            const ImportSource source = readImportFile(fixture(c.file));
            ASSERT_TRUE(source.error.isEmpty()) << c.file << ": " << source.error.toStdString();
            EXPECT_EQ(source.format, c.format) << c.file;
            const ImportPlan plan(data(), source);
            const ImportSummary s = plan.summary();
            EXPECT_EQ((std::vector<int>{s.rows, s.matched, s.ambiguous, s.notMatched, s.pieces}),
                      (std::vector<int>{c.summary.rows, c.summary.matched, c.summary.ambiguous, c.summary.notMatched,
                                        c.summary.pieces}))
                << c.file;
            applyImport(data(), plan.changes(data(), ImportMode::Add), ImportMode::Add);
            const coinset& set = data().countryCoinSetDirect(germany).coinset(0);
            // In profi mode the count is read at the year index of 2002 and mint index 1;
            // otherwise the coin's single cell at 0, 0 holds it.
            EXPECT_EQ(countOf(data(), germany, 0, 6, profi ? set.getYearIndex(2002) : 0, profi ? 1 : 0), c.oneEuro2002A)
                << c.file;
            // number() of coin 38 gives the commemorative's copies regardless of mint.
            EXPECT_EQ(data().countryCoinSetDirect(germany).coinset(0).coin(38).number(), c.paulskirche) << c.file;
        }
    }
}

TEST_F(ImportFixtures, AnUnknownTableIsReadByTheCollectorsMapping) {
    clearCollection(true);
    const ImportSource unmapped = readImportFile(fixture("mapped.csv"));
    // Without a mapping none of the six headers is known, so reading fails, yet the header is
    // still returned for building the mapping.
    EXPECT_FALSE(unmapped.error.isEmpty()) << "no column is known by its header";
    EXPECT_EQ(unmapped.header.size(), 6);
    // Each pair names an import field and the header it reads from; toText must rebuild the same
    // text from the header.
    const ColumnMapping mapping = ColumnMapping::fromText(
        QStringLiteral("country=Where;nominal=What;year=When;mint=Struck at;count=How many;comment=Notes"), unmapped.header);
    EXPECT_EQ(mapping.toText(unmapped.header),
              QStringLiteral("country=Where;nominal=What;year=When;mint=Struck at;count=How many;comment=Notes"));
    const ImportPlan plan(data(), readImportFile(fixture("mapped.csv"), mapping));
    const ImportSummary s = plan.summary();
    // Four of eight rows match: row 4 has an unknown country and rows 6 and 7 carry the counts -3
    // and 10000 that are refused.
    EXPECT_EQ((std::vector<int>{s.rows, s.matched, s.ambiguous, s.notMatched, s.pieces}), (std::vector<int>{8, 4, 0, 4, 8}));
    QStringList reasons;
    for (const ImportedRow& row : plan.rows())
        reasons << row.match.reason;
    EXPECT_TRUE(reasons[4].contains(QStringLiteral("unknown country: Narnia"))) << reasons[4].toStdString();
    EXPECT_TRUE(reasons[6].contains(QStringLiteral("-3"))) << reasons[6].toStdString();
    EXPECT_TRUE(reasons[7].contains(QStringLiteral("10000"))) << reasons[7].toStdString();
    applyImport(data(), plan.changes(data(), ImportMode::Add), ImportMode::Add);
    const int germany = country(QStringLiteral("Germany"));
    const int y = data().countryCoinSetDirect(germany).coinset(0).getYearIndex(2002);
    // The Notes column ends up as the comment of the 2002 cell at index 1.
    EXPECT_EQ(data().countryCoinSetDirect(germany).coinset(0).coin(6).detailUserComment(y, 1), QStringLiteral("second one"));
}

TEST_F(ImportFixtures, ReplacingLeavesOnlyWhatTheFileHolds) {
    clearCollection(false);
    const int finland = country(QStringLiteral("Finland"));
    // Gives a Finnish coin a count of 7 before any import.
    data().countryCoinSetDirect(finland).coinset(0).coin(0).setNumbers(0, 0, 7);
    const ImportPlan plan = planOf(fixture("numista_en.csv"));
    applyImport(data(), plan.changes(data(), ImportMode::Add), ImportMode::Add);
    EXPECT_EQ(data().countryCoinSetDirect(finland).coinset(0).coin(0).number(), 7) << "adding keeps the other counts";
    // Replace with the same plan empties the counts the file does not name and sets the named ones
    // to the file's values, so the 1 euro stays 3, not 6.
    applyImport(data(), plan.changes(data(), ImportMode::Replace), ImportMode::Replace);
    EXPECT_EQ(data().countryCoinSetDirect(finland).coinset(0).coin(0).number(), 0) << "replacing empties them";
    EXPECT_EQ(data().countryCoinSetDirect(country(QStringLiteral("Germany"))).coinset(0).coin(6).number(), 3)
        << "and does not add to the counts of the first import";
}

// Profi mode: a row with its mint goes to its cell; one without a mint of a year that has several, or without a
// year, to the coin's cell of unknown year and mint; a mint of a year with one mint needs no naming.
TEST_F(ImportFixtures, ProfiModeCountsLandPerYearAndMint) {
    clearCollection(true);
    ImportSource source;
    source.format = ImportFormat::MappedCsv;
    // Three rows for the same coin: by mint mark, without a mint and by mint name.
    for (const char* mint : {"D", "", "Munich"}) {
        ImportRow row;
        row.country = QStringLiteral("Germany");
        row.nominal = QStringLiteral("1 Euro");
        row.year = QStringLiteral("2002");
        row.mint = QString::fromLatin1(mint);
        source.rows << row;
    }
    // A copy of the mint-less row without a year, making five rows with the Finnish one.
    ImportRow noYear = source.rows[1];
    noYear.year.clear();
    ImportRow finland;
    // A country given by its code and a nominal given as a decimal.
    finland.country = QStringLiteral("FI");
    finland.nominal = QStringLiteral("0.50");
    finland.year = QStringLiteral("2010");
    source.rows << noYear << finland;
    const ImportPlan plan(data(), source);
    EXPECT_EQ(plan.summary().matched, 5);
    applyImport(data(), plan.changes(data(), ImportMode::Add), ImportMode::Add);
    const int germany = country(QStringLiteral("Germany"));
    const coin& oneEuro = data().countryCoinSetDirect(germany).coinset(0).coin(6);
    const int y = data().countryCoinSetDirect(germany).coinset(0).getYearIndex(2002);
    // D and Munich both land in the 2002 cell at index 2, giving 2. The mint-less 2002 row and the
    // year-less row both land at 0, 0, giving 2. number() adds them up to 4.
    EXPECT_EQ(oneEuro.numbers(y, 2), 2) << "D (Munich), by mark and by name";
    EXPECT_EQ(oneEuro.numbers(0, 0), 2) << "no mint among five, and no year";
    EXPECT_EQ(oneEuro.number(), 4);
    const CoinTarget* vantaa = plan.rows()[4].target();
    ASSERT_NE(vantaa, nullptr);
    // The Finnish coin of 2010 has a single mint, so the row without a mint still resolves to a
    // place above 0.
    EXPECT_GT(vantaa->place, 0);
}

TEST_F(ImportFixtures, AnAmbiguousRowCountsOnlyOnceTheCollectorPicks) {
    clearCollection(false);
    ImportPlan plan = planOf(fixture("numista_en.csv"));
    EXPECT_EQ(plan.summary().pieces, 9);
    const int ambiguous = 7;
    ASSERT_EQ(plan.rows()[ambiguous].match.state, MatchState::Ambiguous);
    ASSERT_EQ(plan.rows()[ambiguous].match.candidates.size(), 2);
    // Picking the second candidate of row 7 adds that row's piece, so 9 pieces become 10 while the
    // row still counts as ambiguous in the text.
    plan.choose(ambiguous, 1);
    EXPECT_EQ(plan.summary().pieces, 10);
    EXPECT_EQ(plan.summaryText(), QStringLiteral("8 rows: 5 matched, 1 ambiguous, 2 not matched; 10 pieces"));
}

} // namespace
