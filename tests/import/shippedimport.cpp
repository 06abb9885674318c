/*
 * Loads the shipped catalogue once per suite into the shared Data and sets both languages to 1
 * before each test. clearCollection switches the mode and zeroes every coin of every existing
 * country by applying an empty import in Replace mode; country finds an index by its language-1
 * name, and countOf reads the count the active mode shows.
 */
#include "import/shippedimport.h"

#include "files/opencollection.h"
#include "files/quietload.h"
#include "import/importfile.h"

void ShippedImportTest::SetUpTestSuite() {
    const ProgramFolderGuard shipped(QStringLiteral(COINBROOK_SOURCE_DIR));
    s_data = std::make_unique<Data>();
    QuietLoad quiet;
    openCollection(*s_data, QString(), quiet);
}

void ShippedImportTest::SetUp() {
    setLanguage(1);
    setSecondLanguage(1);
}

void ShippedImportTest::clearCollection(bool profi) {
    data().setProfessional(profi);
    // existingCountry can be null for an index; the inner condition skips those countries.
    for (int i = 0; i < data().getNumberOfCountries(); ++i)
        for (int k = 0; data().existingCountry(i) && k < data().existingCountry(i)->getNumberOfCoinSets(); ++k)
            for (int c = 0; c < data().countryCoinSetDirect(i).coinset(k).coinSlots(); ++c)
                applyImport(data().countryCoinSetDirect(i).coinset(k).coin(c), CoinImport{i, k, c, {}}, ImportMode::Replace);
}

int ShippedImportTest::country(const QString& englishName) {
    for (int i = 0; i < data().getNumberOfCountries(); ++i)
        if (data().existingCountry(i) && data().existingCountry(i)->name(1) == englishName)
            return i;
    return -1;
}

ImportPlan ShippedImportTest::planOf(const QString& path) { return ImportPlan(data(), readImportFile(path)); }

int countOf(Data& data, int country, int coinset, int coin, int y, int s) {
    const ::coin& theCoin = data.countryCoinSetDirect(country).coinset(coinset).coin(coin);
    return data.professional() ? theCoin.numbers(y, s) : theCoin.number();
}
