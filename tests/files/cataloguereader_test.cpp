/*
 * Reads catalogue files through loadData into a Data and checks what they build: countries, coin
 * sets, coins and their cells, content lists, additional and language files, place moves,
 * line-format edges and the errors that broken files raise. A Recorder receives what the load
 * reports, such as captions, progress, flags, the map, new countries and messages. Each test
 * starts in the fixture's program folder, with language 0 as the interface language and language 1
 * as the second.
 */
#include "core/language.h"
#include "core/programpaths.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "model/data.h"
#include "support/recorder.h"
#include "support/guards.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Names a file in the fixture's program/data folder, whichever program folder is in force.
QString dataFile(const QString& name) { return fixturePath(QStringLiteral("program/data/") + name); }

struct CatalogueTest : ::testing::Test {
    LanguageGuard languages;
    // Built from the program folder that is in force before SetUp switches to the fixture's
    // folder.
    ProgramFolderGuard program{programFolder()};
    void SetUp() override {
        useProgramFolder(QStringLiteral("program"));
        setLanguage(0);
        setSecondLanguage(1);
    }
    // Loads the main file, the additional file and two language files into the same Data, in this
    // order; the language files add texts to what the first two built.
    void loadAll() {
        for (const char* name : {"cbk_static.dat", "cbk_static2.dat", "cbk_static_lang_2.dat", "cbk_static_lang_5.dat"})
            loadData(data, dataFile(QString::fromLatin1(name)), recorder);
    }
    Data data;
    Recorder recorder;
};

TEST_F(CatalogueTest, MainFileBuildsCountriesCoinSetsAndCells) {
    loadData(data, dataFile(QStringLiteral("cbk_static.dat")), recorder);
    EXPECT_EQ(data.version(), QStringLiteral("2026.1 (12.12.2026)"));
    // All fifteen countries are visible; only a new country above index fourteen starts hidden, as
    // a later test shows.
    EXPECT_EQ(data.getNumberOfCountries(), 15);
    EXPECT_EQ(data.getNumberOfVisibleCountries(), 15);
    countryCoinSet& belgium = data.countryCoinSetDirect(0);
    EXPECT_EQ(belgium.name(0), QStringLiteral("Belgien"));
    EXPECT_EQ(belgium.shortDisplayName(0), QStringLiteral("BE")) << "falls back to English";
    EXPECT_EQ(belgium.countryCode(), QStringLiteral("BE"));
    EXPECT_EQ(belgium.flag(), QStringLiteral("pics/flag.gif"));
    // Documents and coin pictures come back through programPath, while the flag name is returned
    // relative, as the file gives it.
    EXPECT_EQ(belgium.countryInfosFile(1), programPath(QStringLiteral("docs/be_en.rtf")));

    coinset& albert = belgium.coinset(0);
    EXPECT_EQ(albert.coinsetName(0), QStringLiteral("König Albert II."));
    EXPECT_EQ(albert.shortCoinsetName(1), QStringLiteral("Albert"));
    // Index 0 holds the unknown year and the unknown place, shown as placeholders.
    EXPECT_EQ(albert.year(0), QStringLiteral("????"));
    EXPECT_EQ(albert.numberOfYears(), 2);
    EXPECT_EQ(albert.stampPlace(0, 0), QStringLiteral("unbekannt"));
    EXPECT_EQ(albert.stampPlace(1, 0), QStringLiteral("Brüssel"));

    coin& oneCent = albert.coin(0);
    EXPECT_EQ(oneCent.nominal(), 1);
    EXPECT_TRUE(oneCent.exists(1, 1));
    EXPECT_FALSE(oneCent.setOnly(1, 1));
    EXPECT_TRUE(oneCent.setOnly(2, 1)) << "KMS";
    EXPECT_EQ(oneCent.copies(1, 1), -1);
    EXPECT_DOUBLE_EQ(oneCent.value(1, 1), 0.01);
    EXPECT_DOUBLE_EQ(oneCent.value2Initial(0, 0), 0.01);
    EXPECT_FALSE(oneCent.picture().isNull());

    coin& twoEuro = albert.coin(7);
    EXPECT_FALSE(twoEuro.setOnly(2, 1)) << "kms in lower case does not count";
    EXPECT_EQ(twoEuro.copies(1, 1), 1000000);
    EXPECT_EQ(twoEuro.copiesComment(1, 1, 0), QStringLiteral("geschätzt"));
    EXPECT_EQ(twoEuro.catalogNumber(1), QStringLiteral("BE-200-2004"));
    EXPECT_EQ(twoEuro.backPicture(), programPath(QStringLiteral("pics/coin.png")));
    EXPECT_EQ(twoEuro.numberOfLargePictures(), 2);
    EXPECT_EQ(twoEuro.getLargeFrontPicture(0), programPath(QStringLiteral("pics/front_large_new.png")));
    EXPECT_EQ(twoEuro.largeFrontPictureTo(0), -1);
    EXPECT_EQ(twoEuro.motive(0), QStringLiteral("Bildnis\nKönig"));
    EXPECT_EQ(twoEuro.numberOfMotives(), 2);
    EXPECT_EQ(twoEuro.motiveTitelLong(0), QStringLiteral("King Albert II of Belgium"));

    countryCoinSet& germany = data.countryCoinSetDirect(1);
    EXPECT_EQ(germany.getNumberOfCoinSets(), 2);
    // The same place of the same coin set reads differently for years 1 and 2, so stamp places
    // depend on the year.
    EXPECT_EQ(germany.coinset(0).getStampPlace(1, 1, 0), QStringLiteral("Berlin 2004 (A)"));
    EXPECT_EQ(germany.coinset(0).getStampPlace(1, 2, 0), QStringLiteral("Berlin (A)"));
    EXPECT_EQ(germany.coinset(1).coin(7).numberOfYears(), 3);
    EXPECT_EQ(data.additionalCoinsEnd(), 2026);
    EXPECT_EQ(data.getMaxYear(), 2005);

    EXPECT_EQ(data.title(0), QStringLiteral("Euromünzen"));
    EXPECT_EQ(data.europeFlag(), QStringLiteral("pics/europe.gif"));
    EXPECT_EQ(data.euroMapTitle(1), QStringLiteral("Map"));
    EXPECT_FALSE(data.frontPicture(7).isNull());
    // The file sets front picture 7 and leaves slot 0 null.
    EXPECT_TRUE(data.frontPicture(0).isNull());
}

TEST_F(CatalogueTest, ContentListsKeepASpareSlot) {
    loadData(data, dataFile(QStringLiteral("cbk_static.dat")), recorder);
    // There are three slots although each language has two titles; the test's name calls the extra
    // one a spare.
    EXPECT_EQ(data.getNumberOfContentFiles(), 3);
    EXPECT_EQ(data.contentFile(1, 0), programPath(QStringLiteral("docs/intro_en.rtf")));
    // English has no file in slot 1 and English is also the second language, so nothing is found.
    EXPECT_TRUE(data.contentFile(1, 1).isEmpty());
    setSecondLanguage(0);
    EXPECT_EQ(data.contentFile(1, 1), programPath(QStringLiteral("docs/marks_de.rtf"))) << "second-language fallback";
    EXPECT_EQ(data.contentTitle(0, 1), QStringLiteral("Münzzeichen"));
    EXPECT_EQ(data.contentTitle(1, 1), QStringLiteral("Mint marks"));
    EXPECT_EQ(data.contentTitleCount(1), 2);
}

TEST_F(CatalogueTest, ObserverSeesProgressFlagsMapAndCaptions) {
    loadData(data, dataFile(QStringLiteral("cbk_static.dat")), recorder);
    EXPECT_EQ(recorder.captions, QStringList{QStringLiteral("Lade Münzdaten")});
    EXPECT_EQ(recorder.maxCountries, 15);
    EXPECT_EQ(recorder.progressSteps, 15) << "highest IND number plus one";
    EXPECT_EQ(recorder.flagPictures.size(), 4);
    EXPECT_FALSE(recorder.map.isNull());
    EXPECT_EQ(recorder.mapNotice, QStringLiteral("Map drawn for the tests"));
    EXPECT_TRUE(recorder.newCountries.isEmpty());
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(CatalogueTest, AdditionalAndLanguageFiles) {
    loadAll();
    // Coin 8 is the additional file's commemorative; its nominal of 200 counts in cents, just as
    // the one-cent coin has 1.
    coin& rome = data.countryCoinSetDirect(0).coinset(0).coin(8);
    EXPECT_EQ(rome.nominal(), 200);
    EXPECT_EQ(rome.numberOfYears(), 2);
    EXPECT_EQ(rome.numberOfStampPlaces(), 1);
    EXPECT_EQ(rome.commemorativeCoinName(), QStringLiteral("2 € (2005*)"));
    EXPECT_DOUBLE_EQ(rome.value(2, 1), 2.0);
    EXPECT_EQ(rome.motiveTitel(1), QStringLiteral("Treaty of Rome"));
    coin& second = data.countryCoinSetDirect(1).coinset(0).coin(8);
    // A second commemorative of the same year gets /2 after the year.
    EXPECT_EQ(second.commemorativeCoinName(), QStringLiteral("2 € (2005/2)"));
    coin& maybe = data.countryCoinSetDirect(1).coinset(0).coin(9);
    EXPECT_EQ(maybe.commemorativeCoinName(), QStringLiteral("2 € (2004)"));
    EXPECT_TRUE(maybe.maybeSpecial());
    EXPECT_EQ(data.countryCoinSetDirect(0).coinset(0).getNumberOfAdditional2Euros(), 1);

    EXPECT_EQ(data.countryCoinSetDirect(0).name(2), QStringLiteral("Belgique"));
    EXPECT_EQ(data.countryCoinSetDirect(1).name(2), QStringLiteral("Allemagne")) << "lower-case tag";
    EXPECT_EQ(data.countryCoinSetDirect(0).coinset(0).coinsetName(2), QStringLiteral("Albert II (fr)"));
    // Without a line of language 0 a motive text goes to the newest motive, here the second one.
    coin& albert = data.countryCoinSetDirect(0).coinset(0).coin(7);
    EXPECT_EQ(albert.motive(2), QStringLiteral("Effigy\nKing"));
    // These two calls step on from the first large picture, so getNextMotive reads the second
    // motive, where language 2's text went.
    albert.differentLargePicturesAvailable();
    albert.getNextLargePicture();
    EXPECT_EQ(albert.getNextMotive(2), QStringLiteral("Effigie"));
    EXPECT_TRUE(data.countryCoinSetDirect(0).coinset(0).coin(7).exists(1, 1)) << "a language file keeps the coins";
    // Each of the four files loaded by loadAll adds one caption.
    EXPECT_EQ(recorder.captions.size(), 4);
    EXPECT_EQ(recorder.captions.last(), QStringLiteral("Lade weitere Münzdaten"));
}

TEST_F(CatalogueTest, VersionMessageOncePerDifferingFile) {
    loadAll();
    // Only cbk_static2.dat carries a different version, so exactly one message comes although four
    // files were read.
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0].title, QStringLiteral("Fehler aufgetreten!"));
    EXPECT_EQ(recorder.messages[0].text,
              QStringLiteral("Die Versionen passen nicht zusammen.\n\nVersion cbk_static.dat: \t2026.1 (12.12.2026)\n"
                             "Version cbk_static2.dat: \t2025.9 (01.01.2026)\n\nBitte installieren Sie neu."));
    EXPECT_EQ(data.countryCoinSetDirect(1).name(5), QStringLiteral("Alemania")) << "the file still loads";
}

// A scratch program folder with the fixture's pictures and one main file of the given lines.
struct ScratchCatalogue {
    // Built from the program folder in force before the constructor switches to the scratch
    // folder.
    ProgramFolderGuard program{programFolder()};
    explicit ScratchCatalogue(const QByteArray& body) {
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        QDir().mkpath(dir.filePath(QStringLiteral("pics")));
        QFile::copy(fixturePath(QStringLiteral("program/pics/coin.png")), dir.filePath(QStringLiteral("pics/coin.png")));
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write("VER 1 (x)\r\n" + body);
        // Pictures named in the body now resolve inside the scratch folder, where coin.png was
        // copied.
        setProgramFolder(dir.path());
    }
    QString path() const { return dir.filePath(QStringLiteral("data/cbk_static.dat")); }
    // Declared after program, so this folder is destroyed before the program folder guard.
    QTemporaryDir dir;
};

TEST_F(CatalogueTest, NewCountryAboveFourteenStartsHidden) {
    ScratchCatalogue scratch("NOC 16\r\nIND 15\r\nCOU 1 Slovenia\r\nCST 0 1 First\r\nPIC 0 7 pics/coin.png\r\n");
    loadData(data, scratch.path(), recorder);
    EXPECT_EQ(data.getNumberOfCountries(), 16);
    EXPECT_EQ(data.countryCoinSetDirect(15).displayIndex(), -1);
    EXPECT_EQ(data.countryCoinSetDirect(15).name(1), QStringLiteral("Slovenia"));
    EXPECT_EQ(data.getNumberOfVisibleCountries(), 15);
    EXPECT_EQ(recorder.newCountries, QVector<int>{15});
    EXPECT_EQ(recorder.progressSteps, 16);
}

TEST_F(CatalogueTest, LaterCommemorativesOfAYearCarryTheirNumber) {
    // All three commemoratives that the additional file adds fall in this single year, 2025.
    ScratchCatalogue scratch("CST 0 1 Set\r\nPIC 0 7 pics/coin.png\r\nYEA 0 1 2025\r\nSTA 0 1 1 Rome\r\n");
    const QString additional = scratch.dir.filePath(QStringLiteral("data/cbk_static2.dat"));
    QFile file(additional);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Coin 8 has no SCO line, coin 9 has one without a number and coin 10 has one with 3; their
    // names come out as 2025, 2025/2 and 2025/3.
    file.write("VER 1 (x)\r\nIND 0\r\nPIC 0 8 pics/coin.png\r\nEXI 0 8 1 1\r\n"
               "PIC 0 9 pics/coin.png\r\nSCO 0 9\r\nEXI 0 9 1 1\r\n"
               "PIC 0 10 pics/coin.png\r\nSCO 0 10 3\r\nEXI 0 10 1 1\r\n");
    file.close();
    loadData(data, scratch.path(), recorder);
    loadData(data, additional, recorder);
    coinset& set = data.countryCoinSetDirect(0).coinset(0);
    EXPECT_EQ(set.coin(8).commemorativeCoinName(), QStringLiteral("2 € (2025)"));
    EXPECT_EQ(set.coin(9).commemorativeCoinName(), QStringLiteral("2 € (2025/2)")) << "no number is the second";
    EXPECT_EQ(set.coin(10).commemorativeCoinName(), QStringLiteral("2 € (2025/3)"));
    EXPECT_EQ(set.coin(10).getShortCommemorativeCoinName(), QStringLiteral("2025/3"));
    EXPECT_TRUE(set.coin(10).secondCommemorative()) << "a third coin counts among the later coins of its year";
}

TEST_F(CatalogueTest, PlaceMovesBelongToTheirCoinUntilItsPictureLine) {
    // Coin 6's move comes before its second PIC line, which resets that coin; coin 7's move comes
    // after its EXI line and stays.
    ScratchCatalogue scratch("CST 0 1 Set\r\nPIC 0 6 pics/coin.png\r\nPIC 0 7 pics/coin.png\r\n"
                             "MOV 0 6 1 1 2\r\nPIC 0 6 pics/coin.png\r\nYEA 0 1 2009\r\nSTA 0 1 1 Paris\r\n"
                             "STA 0 2 1 Utrecht\r\nEXI 0 7 1 2\r\nMOV 0 7 1 1 2\r\n");
    loadData(data, scratch.path(), recorder);
    const coin& twoEuro = data.countryCoinSetDirect(0).coinset(0).coin(7);
    EXPECT_EQ(twoEuro.movedPlace(1, 1), 2);
    EXPECT_EQ(twoEuro.movedPlace(1, 2), 2) << "a place no move names stays";
    EXPECT_EQ(twoEuro.movedPlace(0, 0), 0) << "the unknown cell never moves";
    EXPECT_EQ(data.countryCoinSetDirect(0).coinset(0).coin(6).movedPlace(1, 1), 1) << "PIC starts the coin anew";
}

// A move leads from a place the catalogue does not list to one it lists, once per place; anything else would
// lose, overwrite or keep moving a collection's counts, so the catalogue is refused at the move's line.
TEST_F(CatalogueTest, PlaceMovesAreCheckedOnceTheFileIsRead) {
    const QByteArray coin = "CST 0 1 Set\r\nPIC 0 7 pics/coin.png\r\nYEA 0 1 2009\r\nSTA 0 1 1 Paris\r\n"
                            "STA 0 2 1 Utrecht\r\nSTA 0 3 1 Madrid\r\n"; // lines 2 to 7
    struct Case { QByteArray lines; int badLine; const char* problem; };
    const Case cases[] = {
        {"MOV 0 7 1 1 2\r\nEXI 0 7 1 2\r\n", 0, "a move may come before the cell it names"},
        {"MOV 0 7 1 1 2\r\n", 8, "not issued"},
        {"EXI 0 7 1 1\r\nEXI 0 7 1 2\r\nMOV 0 7 1 1 2\r\n", 10, "itself issued"},
        {"EXI 0 7 1 2\r\nMOV 0 7 1 1 2\r\nMOV 0 7 1 2 1\r\n", 10, "not issued"},
        {"EXI 0 7 1 2\r\nMOV 0 7 1 1 5\r\n", 9, "beyond"},
        {"EXI 0 7 1 2\r\nEXI 0 7 1 3\r\nMOV 0 7 1 1 2\r\nMOV 0 7 1 1 3\r\n", 11, "earlier line"},
    };
    for (const Case& c : cases) {
        ScratchCatalogue scratch(coin + c.lines);
        Data fresh;
        try {
            loadData(fresh, scratch.path(), recorder);
            // Reaching this line with a nonzero badLine fails the case, because the catalogue
            // loaded without complaint.
            EXPECT_EQ(c.badLine, 0) << c.lines.toStdString();
        } catch (const FileError& error) {
            EXPECT_EQ(error.number(), FileError::InvalidFormat) << c.lines.toStdString();
            EXPECT_TRUE(error.description().contains(QLatin1String(c.problem))) << error.description().toStdString();
            EXPECT_TRUE(error.description().endsWith(QStringLiteral("[line %1]").arg(c.badLine)))
                << error.description().toStdString();
        }
    }
}

TEST_F(CatalogueTest, LineFormatEdges) {
    // CON 1 comes without a CON 0 line, yet its file still lands in slot 0 and the list holds a
    // single entry.
    ScratchCatalogue scratch("CON 1 docs/english_first.rtf\r\nCST 0 1 Set\r\nPIC 0 7 pics/coin.png\r\n"
                             "YEA 0 1 2002\r\nSTA 0 1 1 Mint\r\nSTA 0 2 1 Other\r\nEXI 0 7  1\r\nCOP 0 7 1 1 -1\r\nEXI 0 7 1 1 KMS\r\nCAT 0 7 1 \r\n");
    loadData(data, scratch.path(), recorder);
    coin& twoEuro = data.countryCoinSetDirect(0).coinset(0).coin(7);
    EXPECT_EQ(data.contentFile(1, 0), programPath(QStringLiteral("docs/english_first.rtf")));
    EXPECT_EQ(data.getNumberOfContentFiles(), 1);
    EXPECT_TRUE(twoEuro.exists(0, 1)) << "a double blank makes the year field 0";
    EXPECT_EQ(twoEuro.copies(1, 1), -1);
    EXPECT_TRUE(twoEuro.setOnly(1, 1));
    EXPECT_TRUE(twoEuro.catalogNumber(1).isEmpty()) << "a line of four characters and more has a rest";
}

TEST_F(CatalogueTest, FailuresNameTheFileOrThePicture) {
    struct Case { QByteArray body; bool namesPicture; int number; };
    // namesPicture means the error must carry the missing picture's path instead of the
    // catalogue's path; number is the expected FileError code.
    const Case cases[] = {
        {"IND\r\n", false, FileError::InputPastEnd},
        {"CST 0 1 Set\r\nPIC 0 7 pics/none.png\r\n", true, FileError::FileNotFound},
        {"FLS pics/none.png\r\n", false, FileError::FileNotFound},
        {"CST 0 1 Set\r\nSTP 0 1 1 0 A\r\nSTP 0 1 1 0 B\r\n", false, FileError::DuplicateKey},
        {"COU 40 Nowhere\r\n", false, FileError::SubscriptOutOfRange},
        {"CST 0 1 Set\r\nPIC 0 7 pics/coin.png\r\nEXI 0 7 5000 5000\r\n", false, FileError::SubscriptOutOfRange},
        {"CST 0 1 Set\r\nPIC 0 7 pics/coin.png\r\nYEA 0 99999 1\r\n", false, FileError::Overflow},
        {"CST 0 1 Set\r\nPIC 0 7 pics/coin.png\r\nMOV 0 7 1 1 500\r\n", false, FileError::SubscriptOutOfRange},
        {"IND -3\r\n", false, FileError::SubscriptOutOfRange},
        {"FRO 9 pics/coin.png\r\n", false, FileError::SubscriptOutOfRange},
    };
    for (const Case& c : cases) {
        ScratchCatalogue scratch(c.body);
        Data fresh;
        try {
            loadData(fresh, scratch.path(), recorder);
            ADD_FAILURE() << c.body.toStdString();
        } catch (const FileError& error) {
            EXPECT_EQ(error.number(), c.number) << c.body.toStdString();
            const QString expected = c.namesPicture ? scratch.dir.filePath(QStringLiteral("pics/none.png")) : scratch.path();
            EXPECT_EQ(error.path(), expected) << c.body.toStdString();
            // The message opens with a fixed German sentence naming the path, because the
            // interface language is language 0.
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Die Datei ") + expected + QStringLiteral(" ist fehlerhaft.\n\n(Coinbrook / ")));
        }
    }
    Data fresh;
    // A catalogue file that does not exist also ends in a FileError.
    EXPECT_THROW(loadData(fresh, dataFile(QStringLiteral("missing_static.dat")), recorder), FileError);
}

} // namespace
