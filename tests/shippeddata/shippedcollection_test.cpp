// A collection saved with an earlier shipped catalogue must load into today's with every count in the coin it
// was entered for: the catalogue may add coins, variants and stamping places, but never renumber them, and a
// variant that moved to the stamping place of its mint takes its records along (MOV lines).
// The fixtures are Profi collections that the program saved from catalogue 2026.1, as first shipped, after
// the third pass over its facts (one stamping place per country without mint letters) and as last shipped
// (with its nine coins of 2026): every variant has a count and a note naming the coin (country, year, face value in cents, the mint mark where the country has
// them, and the English title of a commemorative).

#include "shippedload.h"

#include "files/collectionobserver.h"
#include "files/datafiles.h"
#include "files/translations.h"
#include "model/countrycoinset.h"
#include "support/recorder.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

namespace {

class QuietCollectionLoad : public CollectionLoadObserver {
public:
    void setProgressCaption(const QString&) override {}
    void addCountry() override {}
    void changeFont(const QString&) override {}
};

// Commemoratives whose English title was corrected since the fixture was saved: the same coin, better named.
const QHash<QString, QString> kCorrectedTitles = {
    {QStringLiteral("Sistine Chapel: restoration completed (1994-2019)"),
     QStringLiteral("Sistine Chapel: 25 years since the end of the restoration (1980-1994)")},
    {QStringLiteral("Himmeli straw ornament"), QStringLiteral("Puzuri, the Latvian straw ornament")},
};

QString expectedNote(const QString& note) {
    const qsizetype colon = note.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return note;
    const QString title = note.mid(colon + 2);
    return note.left(colon + 2) + kCorrectedTitles.value(title, title);
}

QString noteOf(countryCoinSet& country, coinset& set, int c, int y, int s) {
    const coin& theCoin = set.coin(c);
    QString note = country.countryCode() + QLatin1Char(' ') + set.year(y) + QLatin1Char(' ') +
                   QString::number(theCoin.nominal()) + QStringLiteral(" cent");
    if (country.countryCode() == QLatin1String("DE") || country.countryCode() == QLatin1String("GR"))
        note += QStringLiteral(" mark ") + set.getShortStampPlace(s, y, 1);
    if (c >= 8)
        note += QStringLiteral(": ") + theCoin.motiveTitel(1);
    return note;
}

int noteLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int n = 0;
    while (!file.atEnd())
        n += file.readLine().startsWith("DUC ") ? 1 : 0;
    return n;
}

TEST(ShippedCollection, CollectionsOfFormerCataloguesKeepEveryCountInItsCoin) {
    for (const char* fixture :
         {"collections/catalogue2026_1/cbk_user.dat", "collections/catalogue2026_1_pass3/cbk_user.dat",
          "collections/catalogue2026_1_last/cbk_user.dat"}) {
        SCOPED_TRACE(fixture);
        ShippedCatalogueLoad load;
        ASSERT_TRUE(load.error().isEmpty()) << load.error().toStdString();
        Data& data = load.data();
        const LanguageGuard english(1, 1);
        const QString path = fixturePath(QString::fromLatin1(fixture));
        QuietCollectionLoad observer;
        ASSERT_EQ(loadUserData(data, path, observer), 25);
        EXPECT_TRUE(data.professional());

        int notes = 0;
        forEachCell(data, [&](countryCoinSet& country, int k, int c, const coin& theCoin, int y, int s) {
            const QString note = theCoin.detailUserComment(y, s);
            if (note.isEmpty())
                return;
            ++notes;
            const std::string where = note.toStdString() + " (coin set " + std::to_string(k) + ", coin " +
                                      std::to_string(c) + ", year " + std::to_string(y) + ", place " +
                                      std::to_string(s) + ")";
            EXPECT_TRUE(theCoin.exists(y, s)) << "the count is no longer shown: " << where;
            EXPECT_GT(theCoin.numbers(y, s), 0) << where;
            EXPECT_EQ(noteOf(country, country.coinset(k), c, y, s), expectedNote(note)) << where;
        });
        EXPECT_EQ(notes, noteLines(path)) << "every noted variant of the collection is read into a cell";
    }
}

// The catalogue keeps the variants of which its sources list no coin (Monaco 2008, Malta 2009, Latvia 2017, ...)
// but shows them only while a collection counts them: a search list never asks for them, and the counts a
// collection saved with an earlier catalogue holds on them stay visible. Germany's 2-euro years that the sources
// skip are doubtful and stay ordinary variants.
TEST(ShippedCollection, UnlistedVariantsShowOnlyWhereACollectionCountsThem) {
    ShippedCatalogueLoad load;
    ASSERT_TRUE(load.error().isEmpty()) << load.error().toStdString();
    Data& data = load.data();
    data.setProfessional(true);
    QHash<QString, int> unlisted;
    forEachCell(data, [&](countryCoinSet& country, int, int, const coin& theCoin, int y, int s) {
        if (!theCoin.exists(y, s) || !theCoin.unlisted(y, s))
            return;
        ++unlisted[country.countryCode()];
        EXPECT_FALSE(theCoin.isVisible(y, s));
        EXPECT_FALSE(theCoin.missing(y, s));
    });
    EXPECT_EQ(unlisted.value(QStringLiteral("MC")), 57);
    EXPECT_EQ(unlisted.value(QStringLiteral("MT")), 15);
    EXPECT_EQ(unlisted.value(QStringLiteral("LV")), 8);
    EXPECT_EQ(unlisted.value(QStringLiteral("DE")), 0);

    QuietCollectionLoad observer;
    ASSERT_EQ(loadUserData(data, fixturePath(QStringLiteral("collections/catalogue2026_1_last/cbk_user.dat")), observer),
              25);
    int shown = 0;
    forEachCell(data, [&](countryCoinSet&, int, int, const coin& theCoin, int y, int s) {
        if (theCoin.exists(y, s) && theCoin.unlisted(y, s)) {
            EXPECT_GT(theCoin.numbers(y, s), 0);
            EXPECT_TRUE(theCoin.isVisible(y, s));
            ++shown;
        }
    });
    EXPECT_EQ(shown, 90);
}

} // namespace
