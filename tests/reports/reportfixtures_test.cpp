/*
 * Runs every report type in every style it offers against an expected file, for both the Profi and
 * the Standard collection. allCombinations builds the parameter list. Each test loads its
 * collection through ReportCatalogue, picks the type on the data and takes the parameters back
 * with only the style overridden. It then compares buildReport's lines with the fixture file named
 * from the collection, the type and the style.
 */
#include "reports/reportframe.h"
#include "stats/statistic.h"
#include "support/reportcatalogue.h"

#include <gtest/gtest.h>

namespace {

// Every type in every style it offers, in both modes, against whole expected files. The Profi collection runs in
// German with the restriction, numbers, the date and a contact; the Standard one in English with "X", no date
// and the contact as a mail link.
struct Combination {
    const char* collection;
    ReportType type;
    int style;
    const char* expected;
};

const char* typeName(ReportType type) {
    // Indexed by the type's numeric value, so the order must match the order of the ReportType
    // values.
    static const char* const names[] = {"offer", "search", "searchoffer", "statistic", "complete"};
    return names[int(type)];
}

const char* styleName(int style) {
    // Indexed by style from StyleText to StylePlainText; each entry is the end of the expected
    // file's name, extension included.
    static const char* const names[] = {"text.txt", "html.html", "extended.html", "bbcode.txt", "plain.txt"};
    return names[style];
}

std::vector<Combination> allCombinations() {
    std::vector<Combination> result;
    // A style that a type does not offer has no expected file and is left out.
    for (const char* collection : {"profi", "standard"})
        for (ReportType type : {ReportType::OfferList, ReportType::SearchList, ReportType::SearchAndOfferList,
                                ReportType::StatisticReport, ReportType::CompleteOfferList})
            for (int style = StyleText; style <= StylePlainText; ++style)
                if (styleOffered(type, style))
                    result.push_back({collection, type, style, nullptr});
    return result;
}

void expectSameLines(const QStringList& actual, const QStringList& expected, const QString& name) {
    // Only lines present in both lists are compared, and just the first difference is reported, so
    // one shifted line does not flood the output. The size check afterwards catches missing or
    // extra lines.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << name.toStdString() << " line " << i + 1 << "\n  written:  " << actual[i].toStdString()
                          << "\n  expected: " << expected[i].toStdString();
            return;
        }
    EXPECT_EQ(actual.size(), expected.size()) << name.toStdString();
}

class ReportFixtureTest : public ::testing::TestWithParam<Combination> {};

TEST_P(ReportFixtureTest, WritesTheExpectedFile) {
    const Combination& c = GetParam();
    ReportCatalogue catalogue(QString::fromLatin1(c.collection) + QStringLiteral(".dat"));
    chooseReportType(catalogue.data, c.type);
    ReportParameters parameters = reportParametersOf(catalogue.data);
    parameters.style = c.style;
    Statistic statistic(catalogue.data);
    const QString name = QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(c.collection),
                                                       QString::fromLatin1(typeName(c.type)),
                                                       QString::fromLatin1(styleName(c.style)));
    expectSameLines(buildReport(catalogue.data, statistic, parameters), fixtureLines(QStringLiteral("reports/") + name),
                    name);
}

INSTANTIATE_TEST_SUITE_P(AllOffered, ReportFixtureTest, ::testing::ValuesIn(allCombinations()),
                         [](const ::testing::TestParamInfo<Combination>& info) {
                             // The test name uses the style number because the dots of the file
                             // names are not allowed in gtest parameter names.
                             return std::string(info.param.collection) + "_" + typeName(info.param.type) + "_" +
                                    std::to_string(info.param.style);
                         });

} // namespace
