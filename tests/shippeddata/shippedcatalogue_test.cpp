// The shipped catalogue (data/cbk_static*.dat) read by the program's own reader, and checked against the
// rules its content must keep. The pictures the reader loads are replaced by tiny generated ones that
// carry their path, so that the flag order can be checked too.

#include "catalogueorder.h"
#include "shippedload.h"
#include "support/qtprinters.h"

#include "core/programpaths.h"
#include "files/cataloguefiles.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "files/textfile.h"
#include "files/translations.h"
#include "model/data.h"
#include "support/recorder.h"
#include "support/guards.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Source directory handed in at build time; EveryNamedDocumentHasItsText looks for each document
// text below it.
const QString kSource = QStringLiteral(COINBROOK_SOURCE_DIR);
// Both version getters must return this string, and each catalogue file must hold exactly one line
// "VER " followed by it.
const QString kVersion = QStringLiteral("2026.2 (13.12.2026)");
// Language indices checked by the text tests; index 3 is not among them.
const int kShippedLanguages[] = {0, 1, 2, 4, 5, 6};
constexpr qint16 kNoTexts = 20; // a language without any text: getters then show what a language holds

// Thin wrappers, so the tests below name the shipped files and read their raw lines through
// ShippedCatalogueLoad.
QStringList catalogueFileNames() { return ShippedCatalogueLoad::files(); }
QStringList shippedLines(const QString& name) { return ShippedCatalogueLoad::lines(name); }

// The years (as numbers) in which a coin has a variant, with the stamping places of each.
QMap<int, QList<int>> variantYears(const coinset& set, const coin& theCoin) {
    // Year and place indices start at 1, so index 0 is never visited. Keys are the year converted
    // to a number, so the map is ordered by year, and each list grows in ascending place order.
    // Example: a coin existing at places 1 and 2 of a year "2001" gives {2001: [1, 2]}.
    QMap<int, QList<int>> years;
    for (int y = 1; y <= theCoin.numberOfYears(); ++y)
        for (int s = 1; s <= theCoin.numberOfStampPlaces(); ++s)
            if (theCoin.exists(y, s))
                years[set.year(y).toInt()].append(s);
    return years;
}

class ShippedCatalogue : public ShippedCatalogueTest {
protected:
    // The base class is given kNoTexts as the language.
    ShippedCatalogue() : ShippedCatalogueTest(kNoTexts) {}
};

TEST_F(ShippedCatalogue, LoadsWithoutAnyMessage) {
    // Each message recorded while loading becomes a failure of its own, so a silent load is part
    // of what this test checks.
    for (const Recorder::Message& message : recorder().messages)
        ADD_FAILURE() << message.title.toStdString() << ": " << message.text.toStdString();
    EXPECT_EQ(data().version(), kVersion);
    EXPECT_EQ(data().versionAdditionalCoins(), kVersion);
    EXPECT_EQ(data().getNumberOfCountries(), 25);
    // Exactly ten countries, at positions 15 to 24 of the 25, are reported as new.
    EXPECT_EQ(recorder().newCountries, (QVector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(data().additionalCoinsEnd(), 2026);
}

TEST_F(ShippedCatalogue, EveryFileCarriesTheSameVersion) {
    for (const QString& name : catalogueFileNames()) {
        // Comparing against a one-element list fails on a file with no VER line, with two, or with
        // a different version.
        const QStringList versions = shippedLines(name).filter(QRegularExpression(QStringLiteral("^VER ")));
        EXPECT_EQ(versions, QStringList{QStringLiteral("VER ") + kVersion}) << name.toStdString();
    }
}

TEST_F(ShippedCatalogue, LinesFollowTheOrderTheReaderReliesOn) {
    CatalogueOrder order;
    // One CatalogueOrder reads every file in turn and gathers all faults; the failure message
    // prints only the first 20 of them.
    for (const QString& name : catalogueFileNames())
        order.readFile(name, shippedLines(name));
    EXPECT_TRUE(order.faults().isEmpty()) << order.faults().mid(0, 20).join(QLatin1Char('\n')).toStdString();
}

TEST_F(ShippedCatalogue, FlagsStandWhereTheTabIconsLookForThem) {
    const QVector<QImage>& flags = recorder().flagPictures;
    // Positions are 1-based. Countries 0 to 14 take colour flags 1 to 15 and grey flags 17 to 31.
    // Country p from 15 on takes the pair 2p+3 and 2p+4: p=15 gives 33 and 34, and p=24 gives 51
    // and 52. Together with the two euro symbols at 16 and 32, that makes exactly 52.
    ASSERT_EQ(flags.size(), 52);
    // Reads the "path" text that each generated picture carries, so a misplaced flag shows the
    // file it came from.
    auto at = [&](int position) { return flags[position - 1].text(QStringLiteral("path")); };
    for (int p = 0; p < data().getNumberOfCountries(); ++p) {
        const QString code = data().countryCoinSetDirect(p).countryCode().toLower();
        const int colour = p <= 14 ? p + 1 : 2 * p + 3;
        const int grey = p <= 14 ? p + 17 : 2 * p + 4;
        EXPECT_EQ(at(colour), QStringLiteral("pics/flags/%1.png").arg(code)) << p;
        EXPECT_EQ(at(grey), QStringLiteral("pics/flags/%1_grey.png").arg(code)) << p;
    }
    EXPECT_EQ(at(16), QStringLiteral("pics/flags/euro_symbol.png"));
    EXPECT_EQ(at(32), QStringLiteral("pics/flags/euro_symbol_grey.png"));
}

// One commemorative coin of the catalogue, as the program sees it.
struct Commemorative {
    // theCoin points into the loaded catalogue and is only valid while that data lives.
    QString country;
    int year;
    const coin* theCoin;
};

QList<Commemorative> commemoratives(Data& data) {
    QList<Commemorative> result;
    for (int i = 0; i < data.getNumberOfCountries(); ++i) {
        countryCoinSet& country = data.countryCoinSetDirect(i);
        coinset& first = country.coinset(0);
        // Only coin set 0 is searched. Commemoratives occupy slots 8 up to 8 plus the number of
        // additional 2-euro coins, after the eight regular coins.
        for (int c = 8; c < 8 + first.getNumberOfAdditional2Euros(); ++c) {
            const coin& theCoin = first.coin(c);
            const QList<int> years = variantYears(first, theCoin).keys();
            // A coin with no variant leaves years empty; value(0) then yields 0, and the entry is
            // still appended with year 0, so the count comparisons fail as well.
            EXPECT_EQ(years.size(), 1) << country.countryCode().toStdString() << " coin " << c;
            result.append({country.countryCode(), years.value(0), &theCoin});
        }
    }
    return result;
}

TEST_F(ShippedCatalogue, CommemorativesPerYearAreTheSourcesCounts) {
    // Whole maps are compared, so a missing year, an extra year or a wrong count each fail. Joint
    // issues are counted by special(), and only the five listed years may have any.
    const QMap<int, int> expected = {{2004, 6},  {2005, 8},  {2006, 7},  {2007, 20}, {2008, 10}, {2009, 25},
                                     {2010, 12}, {2011, 16}, {2012, 30}, {2013, 23}, {2014, 27}, {2015, 47},
                                     {2016, 32}, {2017, 32}, {2018, 36}, {2019, 32}, {2020, 34}, {2021, 31},
                                     {2022, 49}, {2023, 36}, {2024, 35}, {2025, 36}, {2026, 38}};
    const QMap<int, int> jointExpected = {{2007, 13}, {2009, 16}, {2012, 17}, {2015, 19}, {2022, 19}};
    QMap<int, int> perYear, joint;
    for (const Commemorative& c : commemoratives(data())) {
        ++perYear[c.year];
        if (c.theCoin->special())
            ++joint[c.year];
        EXPECT_TRUE(c.theCoin->isCommemorativeCoin());
    }
    EXPECT_EQ(perYear, expected);
    EXPECT_EQ(joint, jointExpected) << "joint issues only in their years, one per member";
}

TEST_F(ShippedCatalogue, AtMostTwoNationalCommemorativesPerCountryAndYear) {
    // The Vatican's sede vacante coin of 2025 does not count against the limit, so the Vatican has three.
    QMap<QPair<QString, int>, QList<const coin*>> national;
    // Joint issues (special) are left out. The rest are grouped by country code and year.
    for (const Commemorative& c : commemoratives(data()))
        if (!c.theCoin->special())
            national[{c.country, c.year}].append(c.theCoin);
    for (auto it = national.begin(); it != national.end(); ++it) {
        // Only the pair VA 2025 is allowed a third coin.
        const bool vacancy = it.key() == qMakePair(QStringLiteral("VA"), 2025);
        EXPECT_LE(it.value().size(), vacancy ? 3 : 2) << it.key().first.toStdString() << " " << it.key().second;
        // In each group exactly one coin must lack the second-commemorative mark, whether the
        // group holds one, two or three coins.
        int firsts = 0;
        for (const coin* theCoin : it.value()) {
            firsts += theCoin->secondCommemorative() ? 0 : 1;
        }
        EXPECT_EQ(firsts, 1) << "one coin of " << it.key().first.toStdString() << " " << it.key().second
                             << " is not marked as a second coin";
    }
}

TEST_F(ShippedCatalogue, EveryCommemorativeOfACountryHasANameOfItsOwn) {
    // The lists and reports name a commemorative by its country and this name ("2 € (2025/3)").
    QHash<QPair<QString, QString>, QString> seen;
    for (const Commemorative& c : commemoratives(data())) {
        const QString name = c.theCoin->commemorativeCoinName();
        const QString title = c.theCoin->motiveTitel(1);
        const auto key = qMakePair(c.country, name);
        EXPECT_FALSE(seen.contains(key)) << c.country.toStdString() << " " << name.toStdString() << ": "
                                         << seen.value(key).toStdString() << " and " << title.toStdString();
        seen.insert(key, title);
    }
}

TEST_F(ShippedCatalogue, EveryCoinSetOfACountryHasTheSameYearsAndMints) {
    for (int i = 0; i < data().getNumberOfCountries(); ++i) {
        countryCoinSet& country = data().countryCoinSetDirect(i);
        const std::string code = country.countryCode().toStdString();
        const coinset& first = country.coinset(0);
        ASSERT_GT(first.numberOfYears(), 0) << code;
        // The last year of every country's first set must be 2026, and each following year must be
        // the previous one plus one; gaps and repeats fail.
        EXPECT_EQ(first.year(first.numberOfYears()), QStringLiteral("2026")) << code;
        for (int y = 2; y <= first.numberOfYears(); ++y)
            EXPECT_EQ(first.year(y).toInt(), first.year(y - 1).toInt() + 1) << code << " year " << y;
        for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
            coinset& set = country.coinset(k);
            EXPECT_EQ(set.numberOfYears(), first.numberOfYears()) << code << k;
            EXPECT_EQ(set.numberOfStampPlaces(), first.numberOfStampPlaces()) << code << k;
            // These loops start at 0, unlike the variant loops, so index 0 of years and places is
            // compared too. Every set must give the same language-1 place names as set 0.
            for (int y = 0; y <= set.numberOfYears(); ++y)
                for (int s = 0; s <= set.numberOfStampPlaces(); ++s)
                    EXPECT_EQ(set.getStampPlace(s, y, 1), first.getStampPlace(s, y, 1)) << code << k << y << s;
            for (int c = 0; c < set.coinSlots(); ++c) {
                EXPECT_EQ(set.coin(c).numberOfYears(), set.numberOfYears()) << code << k << " coin " << c;
                EXPECT_EQ(set.coin(c).numberOfStampPlaces(), set.numberOfStampPlaces()) << code << k << " coin " << c;
            }
        }
    }
}

// The years a coin set's English short name states: "1999-2007", "2008" or "since 2014".
QPair<int, int> statedYears(const QString& shortName) {
    // Examples: "since 2014" gives {2014, 2026}, "1999-2007" gives {1999, 2007}, "2008" gives
    // {2008, 2008}. Any other text gives {0, 0}, which the caller rejects with its ASSERT_GT.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(?:since (\\d{4})|(\\d{4})(?:-(\\d{4}))?)$")).match(shortName);
    if (!m.hasMatch())
        return {0, 0};
    if (!m.captured(1).isEmpty())
        return {m.captured(1).toInt(), 2026};
    return {m.captured(2).toInt(), m.captured(3).isEmpty() ? m.captured(2).toInt() : m.captured(3).toInt()};
}

TEST_F(ShippedCatalogue, EveryRegularVariantLiesInsideItsSeries) {
    for (int i = 0; i < data().getNumberOfCountries(); ++i) {
        countryCoinSet& country = data().countryCoinSetDirect(i);
        for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
            coinset& set = country.coinset(k);
            const QPair<int, int> stated = statedYears(set.shortCoinsetName(1));
            ASSERT_GT(stated.first, 0) << set.shortCoinsetName(1).toStdString();
            bool any = false;
            // Only the eight regular slots are checked. A variant year outside the stated range
            // fails, and so does a set in which none of the eight has a variant.
            for (int c = 0; c < 8; ++c) {
                const QMap<int, QList<int>> years = variantYears(set, set.coin(c));
                for (auto it = years.begin(); it != years.end(); ++it) {
                    EXPECT_GE(it.key(), stated.first) << country.countryCode().toStdString() << k << " coin " << c;
                    EXPECT_LE(it.key(), stated.second) << country.countryCode().toStdString() << k << " coin " << c;
                }
                any = any || !years.isEmpty();
            }
            EXPECT_TRUE(any) << country.countryCode().toStdString() << " coin set " << k << " has no variant";
        }
    }
}

TEST_F(ShippedCatalogue, MintMarksOnlyWhereTheCountryUsesThem) {
    const QHash<QString, QStringList> marks = {
        {QStringLiteral("DE"), {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("G"),
                                QStringLiteral("J")}},
        {QStringLiteral("GR"), {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("S")}}};
    for (int i = 0; i < data().getNumberOfCountries(); ++i) {
        countryCoinSet& country = data().countryCoinSetDirect(i);
        coinset& set = country.coinset(0);
        // Collects the one-character short place names of coin set 0 in order of first appearance,
        // places outer and years inner. The list comparison therefore also checks their order. A
        // country missing from marks gets an empty list, so it must have no mint letters at all.
        QStringList found;
        for (int s = 1; s <= set.numberOfStampPlaces(); ++s)
            for (int y = 1; y <= set.numberOfYears(); ++y)
                if (const QString word = set.getShortStampPlace(s, y, 1); word.size() == 1 && !found.contains(word))
                    found.append(word);
        EXPECT_EQ(found, marks.value(country.countryCode())) << country.countryCode().toStdString();
    }
}

TEST_F(ShippedCatalogue, EveryVariantHasAMintageOrTheUnknownMark) {
    int cells = 0, known = 0;
    forEachCell(data(), [&](countryCoinSet& country, int k, int c, const coin& theCoin, int y, int s) {
        if (!theCoin.exists(y, s))
            return;
        ++cells;
        // A count of 0 fails the check. Only -1, the unknown mark, or a positive count passes.
        // Known counts must exceed 400 but stay below the number of cells, so at least one variant
        // is unknown.
        known += theCoin.copies(y, s) > 0 ? 1 : 0;
        EXPECT_TRUE(theCoin.copies(y, s) == -1 || theCoin.copies(y, s) > 0)
            << country.countryCode().toStdString() << k << c << y << s;
    });
    EXPECT_GT(known, 400) << "the announced volumes of the commemoratives";
    EXPECT_LT(known, cells);
}

TEST_F(ShippedCatalogue, TextsExistInEveryShippedLanguage) {
    for (int l : kShippedLanguages) {
        EXPECT_FALSE(data().title(l).isEmpty()) << l;
        EXPECT_FALSE(data().euroMapTitle(l).isEmpty()) << l;
        // Stops one short of the content file count, so the last content file is not checked.
        for (int n = 0; n + 1 < data().getNumberOfContentFiles(); ++n) {
            EXPECT_FALSE(data().contentTitle(l, n).isEmpty()) << l << " document " << n;
            EXPECT_TRUE(data().contentFile(l, n).endsWith(QStringLiteral("_%1.rtf").arg(l))) << l << " document " << n;
        }
        for (int i = 0; i < data().getNumberOfCountries(); ++i) {
            countryCoinSet& country = data().countryCoinSetDirect(i);
            const std::string where = country.countryCode().toStdString() + " language " + std::to_string(l);
            EXPECT_FALSE(country.name(l).isEmpty() || country.displayName(l).isEmpty() ||
                         country.shortDisplayName(l).isEmpty()) << where;
            EXPECT_TRUE(country.countryInfosFile(l).endsWith(QStringLiteral("_%1.rtf").arg(l))) << where;
            for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
                coinset& set = country.coinset(k);
                EXPECT_FALSE(set.coinsetName(l).isEmpty()) << where << " coin set " << k;
                // Places start at 0 and years at 1, so every place name including row 0 must have
                // text in this language.
                for (int s = 0; s <= set.numberOfStampPlaces(); ++s)
                    for (int y = 1; y <= set.numberOfYears(); ++y)
                        EXPECT_FALSE(set.getStampPlace(s, y, l).isEmpty()) << where << " place " << s << " year " << y;
            }
        }
        for (const Commemorative& c : commemoratives(data())) {
            const std::string where = c.country.toStdString() + " " + std::to_string(c.year) + " language " +
                                      std::to_string(l);
            EXPECT_FALSE(c.theCoin->motiveTitel(l).isEmpty()) << where;
            EXPECT_FALSE(c.theCoin->motiveTitelLong(l).isEmpty()) << where;
            // The motive text must end with a full stop in every shipped language.
            EXPECT_TRUE(c.theCoin->motive(l).endsWith(QLatin1Char('.'))) << where;
        }
    }
}

TEST_F(ShippedCatalogue, EveryNamedDocumentHasItsText) {
    for (const QString& name : catalogueFileNames())
        for (const QString& line : shippedLines(name)) {
            // Only lines whose first three characters are CIN or CON name a document.
            const QString tag = line.left(3);
            if (tag != QLatin1String("CIN") && tag != QLatin1String("CON"))
                continue;
            // mid(4) drops the tag and its space, and section keeps everything after the next
            // field. chop(4) then removes the last four characters. Example: "CIN x name.rtf"
            // becomes "name", which is looked up as name.txt.
            QString document = line.mid(4).section(QLatin1Char(' '), 1);
            document.chop(4);
            EXPECT_TRUE(QFileInfo::exists(kSource + QStringLiteral("/tools/catalogue/documents/") + document +
                                          QStringLiteral(".txt")))
                << line.toStdString();
        }
}

} // namespace
