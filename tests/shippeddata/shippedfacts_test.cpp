// The shipped catalogue against the compiled facts it is generated from (tools/catalogue/sources/facts/pass3):
// the mints of each year, the names the text lists show, the 2026 commemoratives, the Greek mint letters of
// 2002 and the coins struck for collector sets only.

#include "shippedload.h"

#include "files/translations.h"
#include "model/countrycoinset.h"
#include "reports/reporttext.h"
#include "reports/texttable.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const int kShippedLanguages[] = {0, 1, 2, 4, 5, 6};

// The rows of a facts table (RFC 4180: a header row, fields in double quotes may hold commas).
QList<QHash<QString, QString>> factsTable(const QString& name) {
    QFile file(QStringLiteral(COINBROOK_SOURCE_DIR "/tools/catalogue/sources/facts/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto fields = [](const QString& line) {
        QStringList result(QString{});
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar ch = line.at(i);
            if (ch == QLatin1Char('"') && quoted && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"'))
                result.last() += line.at(++i);
            else if (ch == QLatin1Char('"'))
                quoted = !quoted;
            else if (ch == QLatin1Char(',') && !quoted)
                result.append(QString{});
            else
                result.last() += ch;
        }
        return result;
    };
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<QHash<QString, QString>> rows;
    const QStringList header = fields(lines.value(0));
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList values = fields(lines.at(n));
        QHash<QString, QString> row;
        for (qsizetype i = 0; i < header.size(); ++i)
            row.insert(header.at(i), values.value(i));
        rows.append(row);
    }
    return rows;
}

// Years of a facts year field: "2018", "2010-2011", or "2010-" (to 2026).
// "2018", "2010-2011", "1999-" (to 2026) or a list of them: "2006-2009, 2019-2024".
QList<int> factsYears(const QString& text) {
    QList<int> years;
    for (const QString& range : text.split(QLatin1Char(','))) {
        const QStringList parts = range.trimmed().split(QLatin1Char('-'));
        const int first = parts.value(0).toInt();
        const int last = parts.size() == 1 ? first : parts.value(1).isEmpty() ? 2026 : parts.value(1).toInt();
        for (int y = first; y <= last; ++y)
            years.append(y);
    }
    return years;
}

int centsOf(const QString& denomination) {
    static const QHash<QString, int> cents = {{QStringLiteral("1c"), 1},   {QStringLiteral("2c"), 2},
                                              {QStringLiteral("5c"), 5},   {QStringLiteral("10c"), 10},
                                              {QStringLiteral("20c"), 20}, {QStringLiteral("50c"), 50},
                                              {QStringLiteral("1e"), 100}, {QStringLiteral("2e"), 200}};
    return cents.value(denomination);
}

class ShippedFacts : public ShippedCatalogueTest {
protected:
    ShippedFacts() : ShippedCatalogueTest(1) {}

    static countryCoinSet* country(const QString& code) {
        for (int i = 0; i < data().getNumberOfCountries(); ++i)
            if (data().countryCoinSetDirect(i).countryCode() == code.toUpper())
                return &data().countryCoinSetDirect(i);
        return nullptr;
    }
    static int yearIndex(const coinset& set, int year) {
        for (int y = 1; y <= set.numberOfYears(); ++y)
            if (set.year(y).toInt() == year)
                return y;
        return 0;
    }
    // Calls f(coin set, coin, y, s) for every regular variant of a country.
    static void forRegularVariants(countryCoinSet& c, const std::function<void(coinset&, const coin&, int, int)>& f) {
        for (int k = 0; k < c.getNumberOfCoinSets(); ++k) {
            coinset& set = c.coinset(k);
            for (int n = 0; n < 8; ++n)
                for (int y = 1; y <= set.numberOfYears(); ++y)
                    for (int s = 1; s <= set.numberOfStampPlaces(); ++s)
                        if (set.coin(n).exists(y, s))
                            f(set, set.coin(n), y, s);
        }
    }
};

// The mint a list shows for a country's regular coins of a year, as the facts of the third and fourth pass give
// it (Finland's mint closed in 2025, Andorra's mints of 2024 and 2025, Latvia's one Baden-Wuerttemberg mint): a mint
// that struck only a commemorative of the year (Vilnius for Estonia, Athens for Cyprus, Paris for Luxembourg's
// IOC coin) never names the year's regular coins, and a year without a documented mint says so.
TEST_F(ShippedFacts, RegularCoinsCarryTheMintOfTheirYearNeverACommemorativesMint) {
    struct Case {
        const char* country;
        int year;
        const char* mint;
    };
    const Case cases[] = {
        {"MT", 2008, "Paris"},   {"MT", 2015, "Utrecht"},  {"MT", 2016, "Paris"},   {"MT", 2021, "Paris"},
        {"MT", 2022, "Utrecht"}, {"EE", 2011, "Vantaa"},   {"EE", 2012, "Utrecht"}, {"EE", 2017, "unknown"},
        {"EE", 2018, "unknown"}, {"EE", 2021, "unknown"},  {"CY", 2009, "Vantaa"},  {"CY", 2010, "Athens"},
        {"CY", 2024, "unknown"}, {"SI", 2007, "Vantaa"},   {"SI", 2008, "Utrecht"}, {"LV", 2014, "Baden-Württ."},
        {"LV", 2015, "unknown"}, {"LV", 2019, "unknown"},  {"LU", 2005, "Vantaa"},  {"LU", 2007, "Paris"},
        {"LU", 2009, "Utrecht"}, {"LU", 2023, "unknown"},  {"AD", 2014, "Madrid"},  {"AD", 2015, "Paris"},
        {"AD", 2016, "unknown"}, {"IE", 2002, "Sandyford"}, {"AD", 2024, "Madrid"},  {"AD", 2025, "Paris"},
        {"FI", 2025, "Vantaa"},  {"FI", 2026, "unknown"}};
    for (const Case& c : cases) {
        countryCoinSet* found = country(QString::fromLatin1(c.country));
        ASSERT_TRUE(found) << c.country;
        bool any = false;
        forRegularVariants(*found, [&](coinset& set, const coin&, int y, int s) {
            if (set.year(y).toInt() != c.year)
                return;
            any = true;
            EXPECT_EQ(set.getStampPlace(s, y, 1), QString::fromUtf8(c.mint)) << c.country << " " << c.year;
        });
        EXPECT_TRUE(any) << c.country << " " << c.year << " has no regular coin";
    }
}

// A country without mint letters has one stamping place per mint: regular coins stand in the mint of their
// year, a commemorative in its own mint, and a mint that struck only commemoratives holds no regular coin.
TEST_F(ShippedFacts, EveryMintIsAStampingPlaceHoldingOnlyWhatItStruck) {
    struct Case {
        const char* country;
        const char* mint;
        QList<int> regular, commemoratives;
    };
    const Case cases[] = {
        {"MT", "Paris", {2008, 2016, 2017, 2018, 2019, 2020, 2021}, {2016, 2017, 2018, 2019, 2020, 2021}},
        {"EE", "Vilnius", {2015}, {2017, 2018, 2021}},
        {"LV", "Baden-Württ.", {2014}, {2014, 2015}},
        {"LV", "Utrecht", {}, {2019}},
        {"CY", "Utrecht", {}, {2009}},
        {"CY", "Athens", {2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018}, {2012, 2015, 2017, 2024}},
        {"LU", "Paris", {2007, 2008}, {2007, 2008, 2023}},
        {"LU", "Utrecht", {2002, 2003, 2004, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016},
         {2004, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2020, 2024, 2025}},
        {"SI", "Vantaa", {2007}, {2007}},
    };
    for (const Case& c : cases) {
        countryCoinSet* found = country(QString::fromLatin1(c.country));
        ASSERT_TRUE(found) << c.country;
        coinset& first = found->coinset(0);
        int place = 0;
        for (int s = 1; s <= first.numberOfStampPlaces(); ++s)
            place = first.stampPlace(s, 1) == QString::fromUtf8(c.mint) ? s : place;
        ASSERT_GT(place, 0) << c.country << " has no place " << c.mint;
        QSet<int> regular, commemoratives;
        for (int k = 0; k < found->getNumberOfCoinSets(); ++k) {
            coinset& set = found->coinset(k);
            for (int n = 0; n < set.coinSlots(); ++n)
                for (int y = 1; y <= set.numberOfYears(); ++y)
                    if (set.coin(n).exists(y, place))
                        (n < 8 ? regular : commemoratives).insert(set.year(y).toInt());
        }
        EXPECT_EQ(regular, QSet<int>(c.regular.begin(), c.regular.end())) << c.country << " " << c.mint;
        EXPECT_EQ(commemoratives, QSet<int>(c.commemoratives.begin(), c.commemoratives.end()))
            << c.country << " " << c.mint;
    }
}

// A mint the facts name for some denominations of a year or for single commemoratives holds just those coins:
// Estonia's 1 and 2 cent of 2015 in Vilnius (its other coins of 2015 unknown); of a year's commemoratives only
// the ones a source covers stand in the year's commemorative mint (pass4/mints.csv and corrections.csv).
TEST_F(ShippedFacts, MintsOfSingleDenominationsAndCoinsHoldOnlyThoseCoins) {
    struct Case {
        const char* country;
        int year;
        const char* coin;  // "1c" .. "2e", or the start of a commemorative's English title
        const char* mint;
    };
    const Case cases[] = {
        {"EE", 2015, "1c", "Vilnius"},
        {"EE", 2015, "2c", "Vilnius"},
        {"EE", 2015, "5c", "unknown"},
        {"EE", 2015, "2e", "unknown"},
        {"EE", 2021, "Finno-Ugric", "Vilnius"},
        {"EE", 2021, "Estonian wolf", "unknown"},
        {"LV", 2015, "Latvian EU Council", "Baden-Württ."},
        {"LV", 2015, "Endangered nature", "unknown"},
        {"LV", 2015, "European flag", "unknown"},
        {"LV", 2017, "Kurzeme", "unknown"},
        {"LU", 2020, "Birth of Prince Charles", "Utrecht"},
        {"LU", 2020, "Prince Henri", "unknown"},
        {"LU", 2025, "Schuman", "Utrecht"},
    };
    for (const Case& c : cases) {
        countryCoinSet* found = country(QString::fromLatin1(c.country));
        ASSERT_TRUE(found) << c.country;
        const QString wanted = QString::fromUtf8(c.coin);
        const int cents = centsOf(wanted);
        QStringList mints;
        for (int k = 0; k < found->getNumberOfCoinSets(); ++k) {
            coinset& set = found->coinset(k);
            const int y = yearIndex(set, c.year);
            for (int n = 0; y > 0 && n < set.coinSlots(); ++n) {
                const coin& theCoin = set.coin(n);
                if (cents ? n >= 8 || theCoin.nominal() != cents : n < 8 || !theCoin.motiveTitel(1).startsWith(wanted))
                    continue;
                for (int s = 1; s <= set.numberOfStampPlaces(); ++s)
                    if (theCoin.exists(y, s))
                        mints.append(set.getStampPlace(s, y, 1));
            }
        }
        EXPECT_EQ(mints, QStringList{QString::fromUtf8(c.mint)}) << c.country << " " << c.year << " " << c.coin;
    }
}

// The text swap lists show a country in 12 characters and a mint in 16, right-aligned and cut from the left,
// after the German umlauts are spelt out (a country whose name is longer by its short name); a mint without a
// documented name is no word that reads as a name.
TEST_F(ShippedFacts, NoListCutsAMintOrACountryNameInAnyShippedLanguage) {
    const QSet<QString> genericWords = {QStringLiteral("Mint"),  QStringLiteral("Prägestätte"),
                                        QStringLiteral("Atelier"), QStringLiteral("Zecca"),
                                        QStringLiteral("Ceca"),  QStringLiteral("Munthuis")};
    for (int l : kShippedLanguages) {
        setSecondLanguage(l);
        for (int i = 0; i < data().getNumberOfCountries(); ++i) {
            countryCoinSet& c = data().countryCoinSetDirect(i);
            const QString name = transliterateUmlauts(textTableCountry(c, l));
            EXPECT_LE(name.size(), kTextCountryWidth) << name.toStdString() << " language " << l;
            for (int k = 0; k < c.getNumberOfCoinSets(); ++k) {
                coinset& set = c.coinset(k);
                for (int s = 1; s <= set.numberOfStampPlaces(); ++s)
                    for (int y = 0; y <= set.numberOfYears(); ++y) {
                        const QString mint = transliterateUmlauts(set.getStampPlace(s, y, l));
                        EXPECT_LE(mint.size(), kTextMintWidth) << c.countryCode().toStdString() << " " << mint.toStdString()
                                                   << " language " << l;
                        EXPECT_FALSE(genericWords.contains(set.getShortStampPlace(s, y, l)))
                            << c.countryCode().toStdString() << " " << mint.toStdString() << " language " << l;
                    }
            }
        }
    }
}

TEST_F(ShippedFacts, EveryCommemorativeOf2026InTheFactsIsInTheCatalogue) {
    const QList<QHash<QString, QString>> rows = factsTable(QStringLiteral("pass4/commemoratives_2026.csv"));
    ASSERT_EQ(rows.size(), 38);
    QHash<QString, int> perCountry;
    for (const auto& row : rows) {
        const QString code = row.value(QStringLiteral("country_code"));
        ++perCountry[code];
        countryCoinSet* c = country(code);
        ASSERT_TRUE(c) << code.toStdString();
        coinset& set = c->coinset(0);
        const int y = yearIndex(set, 2026);
        const QString title = row.value(QStringLiteral("title_en"));
        const coin* match = nullptr;
        int place = 0;
        for (int n = 8; n < set.coinSlots(); ++n)
            for (int s = 1; s <= set.numberOfStampPlaces(); ++s)
                if (!match && set.coin(n).exists(y, s) && set.coin(n).motiveTitel(1).left(20) == title.left(20)) {
                    match = &set.coin(n);
                    place = s;
                }
        ASSERT_TRUE(match) << code.toStdString() << " 2026: " << title.toStdString();
        const bool issued = row.value(QStringLiteral("status")) == QLatin1String("issued");
        EXPECT_EQ(match->motive(1).contains(QStringLiteral("announced for")), !issued) << title.toStdString();
        const QString volume = row.value(QStringLiteral("volume"));
        if (code != QLatin1String("de")) {
            EXPECT_EQ(match->copies(y, place), volume.isEmpty() ? -1 : volume.toInt()) << title.toStdString();
        }
    }
    for (auto it = perCountry.begin(); it != perCountry.end(); ++it) {
        coinset& set = country(it.key())->coinset(0);
        const int y = yearIndex(set, 2026);
        int found = 0;
        for (int n = 8; n < set.coinSlots(); ++n)
            for (int s = 1; s <= set.numberOfStampPlaces(); ++s)
                if (set.coin(n).exists(y, s)) {
                    ++found;
                    break;
                }
        EXPECT_EQ(found, it.value()) << it.key().toStdString();
    }
}

TEST_F(ShippedFacts, GreekLettersOf2002StandExactlyOnTheListedDenominations) {
    QHash<QString, QSet<int>> listed;
    for (const auto& row : factsTable(QStringLiteral("pass3/greece_2002_letters.csv")))
        listed[row.value(QStringLiteral("mint_letter"))].insert(row.value(QStringLiteral("denomination_cents")).toInt());
    ASSERT_EQ(listed.size(), 3);
    countryCoinSet* greece = country(QStringLiteral("gr"));
    coinset& set = greece->coinset(0);
    const int y = yearIndex(set, 2002);
    QHash<QString, QSet<int>> found;
    int unlettered = 0;
    for (int s = 1; s <= set.numberOfStampPlaces(); ++s)
        for (int n = 0; n < 8; ++n)
            if (set.coin(n).exists(y, s)) {
                const QString letter = set.getShortStampPlace(s, y, 1);
                if (letter.size() == 1)
                    found[letter].insert(set.coin(n).nominal());
                else
                    ++unlettered;
            }
    EXPECT_EQ(found, listed);
    EXPECT_EQ(unlettered, 8) << "every denomination of 2002 also from Athens, without a letter";
}

// A variant is marked as struck for collector sets only exactly where the facts confirm (or infer from two
// sources) it; where they only find no circulation striking, the variant says so in its mintage remark.
TEST_F(ShippedFacts, SetOnlyMarksMatchTheFactsTable) {
    QSet<QString> marked, unconfirmed;
    auto key = [](const QString& code, int cents, int year) {
        return QStringLiteral("%1 %2 %3").arg(code.toUpper()).arg(cents).arg(year);
    };
    QList<QHash<QString, QString>> rows = factsTable(QStringLiteral("sets_only.csv"));
    for (auto& row : rows)
        row.insert(QStringLiteral("evidence"), QStringLiteral("confirmed"));
    rows += factsTable(QStringLiteral("pass3/sets_only_additions.csv"));
    rows += factsTable(QStringLiteral("pass4/sets_only_additions.csv"));
    for (const auto& row : rows) {
        const QString evidence = row.value(QStringLiteral("evidence"));
        for (const QString& denomination : row.value(QStringLiteral("denomination")).split(QLatin1Char(' ')))
            for (int year : factsYears(row.value(QStringLiteral("year")))) {
                const QString k = key(row.value(QStringLiteral("code")), centsOf(denomination), year);
                if (evidence.startsWith(QLatin1String("confirmed")) || evidence == QLatin1String("inferred"))
                    marked.insert(k);
                else
                    unconfirmed.insert(k);
            }
    }
    QSet<QString> foundMarked, foundVariants;
    for (int i = 0; i < data().getNumberOfCountries(); ++i) {
        countryCoinSet& c = data().countryCoinSetDirect(i);
        forRegularVariants(c, [&](coinset& set, const coin& theCoin, int y, int s) {
            const QString k = key(c.countryCode(), theCoin.nominal(), set.year(y).toInt());
            foundVariants.insert(k);
            if (theCoin.setOnly(y, s))
                foundMarked.insert(k);
            // A year of two series (the Vatican's 2005) shares its key: the set-only series keeps its mark.
            if (unconfirmed.contains(k) && !marked.contains(k)) {
                EXPECT_FALSE(theCoin.setOnly(y, s)) << k.toStdString();
                EXPECT_TRUE(theCoin.copiesComment(y, s, 1).contains(QStringLiteral("no circulation striking")))
                    << k.toStdString();
            }
        });
    }
    // Finland's 1 and 2 cent of 1999-2018 have circulation figures (pass4/corrections.csv): set-only from 2019.
    for (int year = 1999; year <= 2018; ++year)
        for (int cents : {1, 2})
            marked.remove(key(QStringLiteral("fi"), cents, year));
    EXPECT_TRUE(foundMarked.contains(key(QStringLiteral("fi"), 1, 2019)));
    EXPECT_TRUE(foundMarked.contains(key(QStringLiteral("it"), 2, 2018)));
    EXPECT_TRUE(foundMarked.contains(key(QStringLiteral("va"), 200, 2026)));
    EXPECT_FALSE(foundMarked.contains(key(QStringLiteral("va"), 50, 2026))) << "the Vatican's circulation coin";
    EXPECT_TRUE((foundMarked - marked).isEmpty()) << "marked without facts: "
                                                  << QStringList((foundMarked - marked).values()).join(", ").toStdString();
    EXPECT_EQ(foundMarked, marked & foundVariants);
}

} // namespace
