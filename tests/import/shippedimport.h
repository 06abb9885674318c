#pragma once

#include "import/importplan.h"
#include "model/data.h"
#include "support/guards.h"

#include <gtest/gtest.h>
#include <memory>

// The import's tests run against the shipped catalogue, read once per suite, with English texts.
class ShippedImportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite() { s_data.reset(); }
    void SetUp() override;

    static Data& data() { return *s_data; }
    // Every count of the collection back to 0, and the program mode.
    static void clearCollection(bool profi);
    // The catalogue index of a country by its English name.
    static int country(const QString& englishName);
    // The plan of the rows of a file.
    static ImportPlan planOf(const QString& path);

private:
    LanguageGuard m_languages{1, 1};
    static inline std::unique_ptr<Data> s_data;
};

// The coin's count as the collection shows it: the cell's in Profi mode, the coin's in Standard mode.
int countOf(Data& data, int country, int coinset, int coin, int y = 0, int s = 0);
