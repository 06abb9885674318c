#pragma once

#include "model/data.h"
#include "support/guards.h"
#include "support/recorder.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

// The shipped catalogue (data/cbk_static*.dat) read by the program's own reader into a program folder of
// its own, in which every picture the reader loads is replaced by a tiny one that carries its path (the text
// "path"), so that the order of the flags can be checked too.
class ShippedCatalogueLoad {
public:
    ShippedCatalogueLoad();

    Data& data() { return m_data; }
    // What the reader told while it read (messages, new countries, flags).
    const Recorder& recorder() const { return m_recorder; }
    // Empty when every file was read; else the reader's error message.
    const QString& error() const { return m_error; }

    // The catalogue files in the order the start-up reads them.
    static QStringList files();
    static QStringList lines(const QString& name);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    Data m_data;
    Recorder m_recorder;
    QString m_error;
};

// The tests of the shipped catalogue: it is read once per test suite; each test starts with English texts and
// the given fallback language, and what a test does to the languages is put back afterwards.
class ShippedCatalogueTest : public ::testing::Test {
protected:
    explicit ShippedCatalogueTest(qint16 fallback) : m_languages(1, fallback) {}
    static void SetUpTestSuite() { s_load = std::make_unique<ShippedCatalogueLoad>(); }
    static void TearDownTestSuite() { s_load.reset(); }
    void SetUp() override { ASSERT_TRUE(s_load->error().isEmpty()) << s_load->error().toStdString(); }

    static Data& data() { return s_load->data(); }
    static const Recorder& recorder() { return s_load->recorder(); }

private:
    LanguageGuard m_languages;
    static inline std::unique_ptr<ShippedCatalogueLoad> s_load;
};

// Calls f(country, coin set index, coin index, coin, y, s) for every cell of every coin of the catalogue.
template <typename F> void forEachCell(Data& data, F f) {
    for (int m = 0; m < data.getNumberOfCountries(); ++m) {
        countryCoinSet& country = data.countryCoinSetDirect(m);
        for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
            coinset& set = country.coinset(k);
            for (int c = 0; c < set.coinSlots(); ++c) {
                const coin& theCoin = set.coin(c);
                for (int y = 1; y <= theCoin.numberOfYears(); ++y)
                    for (int s = 1; s <= theCoin.numberOfStampPlaces(); ++s)
                        f(country, k, c, theCoin, y, s);
            }
        }
    }
}
