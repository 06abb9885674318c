/*
 * Checks that the collection file reader and writer keep a collector's data: a full save and load
 * must give back every cell, setting and comment, and the written bytes must follow the tagged
 * line format. SetUp loads the fixture catalogue with today pinned, the first two languages set
 * and an English locale. Each test then either feeds loadUserData a body written to a scratch
 * file, or saves with saveUserData and reads the bytes back. collectionOf and settingsOf turn a
 * model into comparable text lists, while setEverySetting and fillEveryCell give every field a
 * value that differs from a freshly loaded file. Further tests cover old formats, catalogue
 * migration, tracking periods, defaults, unlisted cells, cut-off files and error reports.
 */
#include "core/clock.h"
#include "core/language.h"
#include "files/collectionsettings.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "files/fileheader.h"
#include "support/collectiontesting.h"
#include "support/guards.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The tracking-period cases below place their stored dates on either side of boundaries counted
// back from this day.
const QDate kToday(2026, 5, 13);

// Every cell the catalogue has (the unknown cell and the real variants) of every coin, with all that the
// collection keeps of it, one text per cell; and the coin comments and display indexes.
QStringList collectionOf(const Data& data) {
    // Country m, coin set k, coin slot c, year y and stamp place s form the address each line
    // starts with, in the same order as the record addresses in the file.
    QStringList cells;
    for (int m = 0; m < data.getNumberOfCountries(); ++m) {
        const countryCoinSet* country = data.existingCountry(m);
        if (!country)
            continue;
        cells << QStringLiteral("country %1 shown at %2").arg(m).arg(country->displayIndex());
        for (int k = 0; k < country->getNumberOfCoinSets(); ++k)
            for (int c = 0; country->existingCoinset(k) && c < country->existingCoinset(k)->coinSlots(); ++c) {
                const coin* theCoin = country->existingCoinset(k)->existingCoin(c);
                if (!theCoin)
                    continue;
                cells << QStringLiteral("%1/%2/%3 comment %4 special %5").arg(m).arg(k).arg(c).arg(theCoin->userComment()).arg(theCoin->special());
                // Year 0 has only stamp place 0, the unknown cell, so it gives one line; each real
                // year runs from stamp place 1 to numberOfStampPlaces.
                for (int y = 0; y <= theCoin->numberOfYears(); ++y)
                    for (int s = y == 0 ? 0 : 1; s <= (y == 0 ? 0 : theCoin->numberOfStampPlaces()); ++s)
                        cells << QStringLiteral("%1/%2/%3/%4/%5: %6 %7 %8 %9 %10 %11 %12 %13")
                                     .arg(m).arg(k).arg(c).arg(y).arg(s)
                                     .arg(theCoin->numbers(y, s)).arg(theCoin->numbersInitial(y, s))
                                     .arg(theCoin->value(y, s), 0, 'g', 17).arg(theCoin->value2(y, s), 0, 'g', 17)
                                     .arg(theCoin->valueInitial(y, s), 0, 'g', 17).arg(theCoin->value2Initial(y, s), 0, 'g', 17)
                                     .arg(theCoin->hide(y, s)).arg(theCoin->detailUserComment(y, s));
            }
    }
    return cells;
}

QStringList settingsOf(const Data& data) {
    // The two languages are global rather than part of Data, so they are listed here to be
    // compared across a save and load, followed by one tag-and-text entry per setting in
    // collectionSettings order.
    QStringList values{data.userName(), QString::number(language()), QString::number(secondLanguage())};
    for (const SettingLine& setting : collectionSettings())
        values << setting.tag + QLatin1Char(' ') + setting.write(data);
    return values;
}

// The guards restore the languages, the pinned date and the default locale after each test, since
// tests change all three.
struct CollectionFileTest : ::testing::Test {
    LanguageGuard languages;
    TodayGuard pinnedToday{kToday};
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    void SetUp() override {
        // Catalogue files are looked up under the program fixture folder, so every test starts
        // from the same fixture catalogue with no collection loaded.
        useProgramFolder(QStringLiteral("program"));
        setLanguage(0);
        setSecondLanguage(1);
        loadFixtureCatalogue(data);
    }
    // Writes body as it stands to cbk_user.dat in the scratch folder and loads it. The progress
    // test shows that the returned value is one more than the country of the last record.
    qint16 load(Data& into, const QByteArray& body) {
        return loadUserData(into, folder.write(QStringLiteral("cbk_user.dat"), body), observer);
    }
    // Uses the direct accessors, so it is only called for addresses the fixture catalogue lists.
    coin& coinAt(Data& model, int m, int k, int c) { return model.countryCoinSetDirect(m).coinset(k).coin(c); }

    Data data;
    CollectionRecorder observer;
    Recorder messages;
    ScratchFolder folder;
};

// Gives every setting of `data` a value that a collection read from an empty file would not have.
void setEverySetting(Data& data, const Data& fresh) {
    // Candidates are tried in order for each setting until its written form differs from the fresh
    // one; the last mixes a hex colour with a non-ASCII letter for text settings.
    const QStringList candidates{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("#A0B1C2 ä")};
    for (const SettingLine& setting : collectionSettings()) {
        // The tracking period and date are set directly below, as a pair that stays valid on load.
        if (setting.tag == QLatin1String("TCP") || setting.tag == QLatin1String("TC2"))
            continue;
        for (const QString& candidate : candidates) {
            // A candidate the setting rejects throws FileError, and the next one is tried.
            try {
                setting.read(data, candidate);
            } catch (const FileError&) {
                continue;
            }
            if (setting.write(data) != setting.write(fresh))
                break;
        }
        // Fails, naming the tag, when no candidate changes a setting, since the round trip would
        // then not show that this setting is read back.
        ASSERT_NE(setting.write(data), setting.write(fresh)) << setting.tag.toStdString();
    }
    // Period 3 with 1 May is still running on the pinned 13 May. Loading therefore keeps this date
    // and the initial values instead of resetting them to today and the current values, as the
    // tracking-period test shows.
    data.setTrackChangesPeriod(3);
    data.setTrackChangesDate(QDate(2026, 5, 1));
    data.setUserName(QStringLiteral("Jürgen Münzfreund"));
    // These differ from the languages set before loading in the round trip, so a reader that
    // skipped LAN or LA2 would be caught.
    setLanguage(7);
    setSecondLanguage(0);
}

// Distinct counts, values, hide marks and comments in every cell the writer writes.
void fillEveryCell(Data& data) {
    // i counts the filled cells, so every count, value and comment differs from all the others.
    int i = 0;
    for (int m = 0; m < data.getNumberOfCountries(); ++m)
        for (int k = 0; data.existingCountry(m) && k < data.existingCountry(m)->getNumberOfCoinSets(); ++k) {
            coinset* set = data.existingCountry(m)->existingCoinset(k);
            for (int c = 0; set && c < set->coinSlots(); ++c) {
                coin* theCoin = set->existingCoin(c);
                // Coins the catalogue lists nowhere are not written, as the format test shows, so
                // they are left empty here.
                if (!theCoin || !theCoin->existsAtAll())
                    continue;
                theCoin->setUserComment(QStringLiteral("Zeile eins\nzweite Zeile – ü %1").arg(i));
                for (int y = 0; y <= theCoin->numberOfYears(); ++y)
                    for (int s = y == 0 ? 0 : 1; s <= (y == 0 ? 0 : theCoin->numberOfStampPlaces()); ++s) {
                        // Real cells the catalogue does not list for this coin are skipped; the
                        // unknown cell of year 0 is always filled.
                        if (y > 0 && !theCoin->exists(y, s))
                            continue;
                        ++i;
                        theCoin->setNumbers(y, s, static_cast<qint16>(10 + i));
                        theCoin->setNumbersInitial(y, s, static_cast<qint16>(i));
                        theCoin->setValue(y, s, 1.25 * i);
                        theCoin->setValue2(y, s, 1000.5 + i);
                        // The unknown cell gets initial values equal to its current ones, because
                        // the writer emits no VIN or VI2 line for it. Real cells get small values
                        // such as 0.1 and 0.00001 for i 1, which exercise exponent notation.
                        theCoin->setValueInitial(y, s, y == 0 ? 1.25 * i : i / 10.0);
                        theCoin->setValue2Initial(y, s, y == 0 ? 1000.5 + i : i / 100000.0);
                        // Odd cells are hidden and even ones shown, so both states are written.
                        theCoin->setHide(y, s, i % 2 == 1);
                        // Detail comments carry a '#' and coin comments a line break, and the
                        // round trip checks that each comes back unchanged.
                        theCoin->setDetailUserComment(y, s, QStringLiteral("Nr. #%1 – Fehlprägung").arg(i));
                    }
            }
        }
    // Swapping two indexes and giving one country -1 makes the display order differ from the
    // country order.
    data.countryCoinSetDirect(0).setDisplayIndex(1);
    data.countryCoinSetDirect(1).setDisplayIndex(0);
    data.countryCoinSetDirect(14).setDisplayIndex(-1);
}

TEST_F(CollectionFileTest, RoundTripKeepsEveryCellSettingAndComment) {
    Data fresh;
    loadFixtureCatalogue(fresh);
    // fresh holds what a file with only a version line yields; it is the baseline every setting
    // must differ from.
    load(fresh, "VER 2 0 0\r\n");
    setEverySetting(data, fresh);
    fillEveryCell(data);
    const QStringList settings = settingsOf(data);
    const QStringList cells = collectionOf(data);
    ASSERT_TRUE(saveUserData(data, folder.path(QStringLiteral("cbk_user.dat")), messages));
    // A save that succeeds must not report any message.
    EXPECT_TRUE(messages.messages.isEmpty());

    // Languages are changed after saving, so only the file can restore 7 and 0.
    setLanguage(1);
    setSecondLanguage(1);
    Data loaded;
    loadFixtureCatalogue(loaded);
    // By the rule in the progress test, 15 means the last record read names country 14.
    EXPECT_EQ(loadUserData(loaded, folder.path(QStringLiteral("cbk_user.dat")), observer), 15);
    EXPECT_EQ(settingsOf(loaded), settings);
    EXPECT_EQ(collectionOf(loaded), cells);
    // Coin 0/0/7 got a comment with one line break, and exactly one must survive the '#' encoding.
    EXPECT_EQ(coinAt(loaded, 0, 0, 7).userComment().count(QLatin1Char('\n')), 1);
}

TEST_F(CollectionFileTest, WrittenFileFormat) {
    coin& oneCent = coinAt(data, 0, 0, 0);
    oneCent.setNumbers(1, 1, 3);
    oneCent.setValue(1, 1, 0.5);
    oneCent.setValue2(2, 1, 12.0);
    oneCent.setDetailUserComment(2, 1, QStringLiteral("aus dem Kursmünzensatz"));
    // The unknown cell is marked hidden, which shows as the last field of its HID line.
    oneCent.setHide(0, 0, true);
    coinAt(data, 1, 0, 9).setUserComment(QStringLiteral("eins\r\nzwei\nü#"));
    data.setTrackChangesDate(QDate(2026, 4, 30));
    ASSERT_TRUE(saveUserData(data, folder.path(QStringLiteral("cbk_user.dat")), messages));
    const QByteArray bytes = folder.read(QStringLiteral("cbk_user.dat"));
    // The file starts directly with text, and every line, the last one included, ends in CR LF.
    ASSERT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "every line ends in CR LF";
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    // The first 16 lines are the fixed header, followed by 55 setting lines in the tag order
    // listed below.
    EXPECT_EQ(lines.mid(0, 16), settingsFileHeader());

    QStringList tags;
    for (const QString& line : lines.mid(16, 55))
        tags << line.left(3);
    EXPECT_EQ(tags.join(QLatin1Char(' ')),
              QStringLiteral("VER LAN LA2 DAT USE DSO DNA DNS DNC HV2 DNU MIS TAB ITB PRO CDT DDT TCH TCP TC2 SCA "
                             "RSL ROL ROC RSR ROR RDN RDD RDC RCT RCE RRS RRC RHC RLC RTC RSC RBC RTW RFS RD1 RD2 RD3 "
                             "RD4 H1C H2C H5C H10 H20 H50 H1E H2E HAD MAY CDI"));
    // The tracking date is written as yyyyMMdd under TC2.
    EXPECT_TRUE(lines.contains(QStringLiteral("TC2 20260430")));
    // Coin records begin at the first CDI line. For each cell the order is NUM, NIN, VAL, VIN,
    // VA2, VI2, HID, then DUC only when a detail comment is set; the unknown cell has no VIN or
    // VI2.
    const qsizetype first = lines.indexOf(QStringLiteral("CDI 0 0"));
    ASSERT_GE(first, 0);
    // Coin 0 lists years 1 and 2 with one stamp place each, and coin 7 follows directly, so coins
    // 1 to 6 of this set write nothing.
    const QStringList expected{
        QStringLiteral("CDI 0 0"),
        QStringLiteral("NUM 0 0 0 0 0 0"), QStringLiteral("NIN 0 0 0 0 0 0"), QStringLiteral("VAL 0 0 0 0 0 0.01"),
        QStringLiteral("VA2 0 0 0 0 0 0.01"), QStringLiteral("HID 0 0 0 0 0 1"),
        QStringLiteral("NUM 0 0 0 1 1 3"), QStringLiteral("NIN 0 0 0 1 1 0"), QStringLiteral("VAL 0 0 0 1 1 0.5"),
        QStringLiteral("VIN 0 0 0 1 1 0.01"), QStringLiteral("VA2 0 0 0 1 1 0.01"), QStringLiteral("VI2 0 0 0 1 1 0.01"),
        QStringLiteral("HID 0 0 0 1 1 0"),
        QStringLiteral("NUM 0 0 0 2 1 0"), QStringLiteral("NIN 0 0 0 2 1 0"), QStringLiteral("VAL 0 0 0 2 1 0.01"),
        QStringLiteral("VIN 0 0 0 2 1 0.01"), QStringLiteral("VA2 0 0 0 2 1 12"), QStringLiteral("VI2 0 0 0 2 1 0.01"),
        QStringLiteral("HID 0 0 0 2 1 0"), QStringLiteral("DUC 0 0 0 2 1 aus dem Kursmünzensatz"),
        QStringLiteral("NUM 0 0 7 0 0 0")};
    EXPECT_EQ(lines.mid(first, expected.size()), expected);
    // Both the CR LF and the lone LF of the coin comment become '#', and the comment's own '#' is
    // written as it stands.
    EXPECT_TRUE(lines.contains(QStringLiteral("CUC 1 0 9 eins#zwei#ü#")));
    // Coin 1/0/1 is listed nowhere in the catalogue, so none of its lines appear.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const QString& line) { return line.startsWith(QStringLiteral("NUM 1 0 1 ")); }))
        << "coins that exist nowhere are left out";
}

TEST_F(CollectionFileTest, ValuesMoveBetweenLocales) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    struct Case { QLocale writer, reader; const char* written; const char* small; };
    // German writes a decimal comma and English a point, and tiny numbers use E notation with a
    // two-digit exponent. Each case reads the file under the other locale, so the reader must
    // accept both separators.
    for (const Case& c : {Case{german, english, "VAL 0 0 7 1 1 1234,75", "VA2 0 0 7 1 1 1,25E-05"},
                          Case{english, german, "VAL 0 0 7 1 1 1234.75", "VA2 0 0 7 1 1 1.25E-05"}}) {
        // The default locale decides how the writer prints values.
        QLocale::setDefault(c.writer);
        coinAt(data, 0, 0, 7).setValue(1, 1, 1234.75);
        coinAt(data, 0, 0, 7).setValue2(1, 1, 0.0000125);
        ASSERT_TRUE(saveUserData(data, folder.path(QStringLiteral("cbk_user.dat")), messages));
        EXPECT_TRUE(folder.read(QStringLiteral("cbk_user.dat")).contains(c.written));
        EXPECT_TRUE(folder.read(QStringLiteral("cbk_user.dat")).contains(c.small));
        QLocale::setDefault(c.reader);
        Data loaded;
        loadFixtureCatalogue(loaded);
        loadUserData(loaded, folder.path(QStringLiteral("cbk_user.dat")), observer);
        EXPECT_DOUBLE_EQ(coinAt(loaded, 0, 0, 7).value(1, 1), 1234.75) << c.written;
        EXPECT_DOUBLE_EQ(coinAt(loaded, 0, 0, 7).value2(1, 1), 0.0000125) << c.written;
    }
}

TEST_F(CollectionFileTest, FieldsThatAreNotPlainDigits) {
    // Address fields and counts are rounded, so 1.4 and +1 give year 1 and place 1, and a count of
    // 2.6 gives 3. Leading zeros and a plus sign are accepted, a comma works as the decimal
    // separator, and blanks around a value are ignored.
    load(data, "VER 2 0 0\r\nNUM 0 0 7 1.4 +1 2.6\r\nNUM 00000 0 7 0 0 0012\r\nVAL 0 0 7 1 1 +2,5\r\n"
               "VA2 0 0 7 1 1 1E-05\r\nVAL 0 0 7 0 0  3.5 \r\n");
    coin& twoEuro = coinAt(data, 0, 0, 7);
    EXPECT_EQ(twoEuro.numbers(1, 1), 3) << "numbers are rounded";
    EXPECT_EQ(twoEuro.numbers(0, 0), 12);
    EXPECT_DOUBLE_EQ(twoEuro.value(1, 1), 2.5);
    EXPECT_DOUBLE_EQ(twoEuro.value2(1, 1), 1e-5);
    EXPECT_DOUBLE_EQ(twoEuro.value(0, 0), 3.5) << "blanks around a converted value";
}

TEST_F(CollectionFileTest, OldFormatWithoutCoinSetFields) {
    // The fixture has no coin-set fields; the result 2 is one more than country 1, the country of
    // its last record.
    EXPECT_EQ(loadUserData(data, fixturePath(QStringLiteral("collections/oldformat.dat")), observer), 2);
    coin& albert = coinAt(data, 0, 0, 7);
    EXPECT_EQ(albert.numbers(0, 0), 2);
    EXPECT_EQ(albert.numbers(1, 1), 4);
    EXPECT_DOUBLE_EQ(albert.value(1, 1), 2.5);
    EXPECT_EQ(albert.detailUserComment(1, 1), QStringLiteral("Fehlprägung"));
    // Germany's first series issues nothing in this catalogue: its records are kept in the current format.
    EXPECT_EQ(data.unlistedRecords(), (QStringList{QStringLiteral("HID 1 0 7 2 2 1"), QStringLiteral("NUM 1 0 0 1 1 3"),
                                                   QStringLiteral("CUC 1 0 7 Zwei#Zeilen")}))
        << "HID always carries its coin set";
    // Settings in the old file are read as well, here the user name and the display index of
    // country 0.
    EXPECT_EQ(data.userName(), QStringLiteral("Alter Sammler"));
    EXPECT_EQ(data.countryCoinSetDirect(0).displayIndex(), 1);
}

TEST_F(CollectionFileTest, RecordsMoveToTheCurrentCatalogue) {
    // Each case loads one record after a VER line into the migration catalogue; m, k, c, y and s
    // give where its count must land after moving.
    struct Case { const char* version; const char* record; int m, k, c, y, s; int count; };
    // Under 1 3 9 and 1 0 0 the record has no coin-set field. Under 2 0 0, year 10 of coin 4 moves
    // to coin set 1 and year 11 to coin set 2, and place 2 of coin 17 moves to place 1, while
    // place 2 of coin 7 stays. Under 1 4 0, place 1 of coin 7 moves to place 2.
    const Case cases[] = {
        {"1 3 9", "NUM 3 5 2 1 7", 3, 0, 5, 2, 1, 7},
        {"5 0 0", "NUM 3 5 2 1 7", 3, 5, 2, 1, 7, 7},
        {"2 0 0", "NUM 0 0 4 10 1 3", 0, 1, 4, 10, 1, 3},
        {"2 0 0", "NUM 0 0 4 11 1 3", 0, 2, 4, 11, 1, 3},
        {"1 0 0", "NUM 0 4 10 1 3", 0, 1, 4, 10, 1, 3},
        {"2 0 0", "NUM 16 0 17 1 2 4", 16, 0, 17, 1, 1, 4},
        {"2 0 0", "NUM 16 0 7 1 2 4", 16, 0, 7, 1, 2, 4},
        {"1 4 0", "NUM 16 0 7 1 1 4", 16, 0, 7, 1, 2, 4},
    };
    for (const Case& c : cases) {
        Data moved;
        loadFixtureCatalogue(moved, QStringLiteral("collections/migration"));
        load(moved, QByteArray("VER ") + c.version + "\r\n" + c.record + "\r\n");
        EXPECT_EQ(coinAt(moved, c.m, c.k, c.c).numbers(c.y, c.s), c.count) << c.version << " / " << c.record;
    }
    Data hidden;
    loadFixtureCatalogue(hidden, QStringLiteral("collections/migration"));
    // This is the place from which the NUM case above moves the count to place 1.
    load(hidden, "VER 2 0 0\r\nHID 16 0 17 1 2 1\r\n");
    EXPECT_TRUE(coinAt(hidden, 16, 0, 17).hide(1, 2)) << "HID records do not move";
    // A place the catalogue moved (MOV) takes every kind of record, the hide mark and the note too.
    Data moved;
    loadFixtureCatalogue(moved, QStringLiteral("collections/migration"));
    load(moved, "VER 1 4 0\r\nHID 16 0 7 1 1 1\r\nDUC 16 0 7 1 1 noted\r\n");
    EXPECT_TRUE(coinAt(moved, 16, 0, 7).hide(1, 2));
    EXPECT_EQ(coinAt(moved, 16, 0, 7).detailUserComment(1, 2), QStringLiteral("noted"));
    // After the move the mark is at place 2 only.
    EXPECT_FALSE(coinAt(moved, 16, 0, 7).hide(1, 1));
}

TEST_F(CollectionFileTest, TrackingPeriodDecidesWhetherInitialValuesHold) {
    struct Case { int period; QDate stored; bool running; };
    // With today 13 May 2026, each pair of dates falls on either side of where the period starts:
    // the day for 1, Monday 11 May for 2, the month for 3, 1 April for 4 and the year for 5.
    // Period 0 never keeps a stored date.
    const Case cases[] = {
        {0, kToday, false},
        {1, kToday, true}, {1, QDate(2026, 5, 12), false},
        {2, QDate(2026, 5, 11), true}, {2, QDate(2026, 5, 10), false},
        {3, QDate(2026, 5, 1), true}, {3, QDate(2026, 4, 30), false},
        {4, QDate(2026, 4, 1), true}, {4, QDate(2026, 3, 31), false},
        {5, QDate(2026, 1, 1), true}, {5, QDate(2025, 12, 31), false},
    };
    for (const Case& c : cases) {
        for (const bool obsoleteTag : {false, true}) {
            // The obsolete TCD tag stores dd/MM/yyyy and TC2 stores yyyyMMdd; both must give the
            // same result.
            const QByteArray date = obsoleteTag ? "TCD " + c.stored.toString(QStringLiteral("dd/MM/yyyy")).toLatin1()
                                                : "TC2 " + c.stored.toString(QStringLiteral("yyyyMMdd")).toLatin1();
            Data model;
            loadFixtureCatalogue(model);
            load(model, "VER 2 0 0\r\nTCP " + QByteArray::number(c.period) + "\r\n" + date +
                            "\r\nNUM 0 0 7 1 1 5\r\nNIN 0 0 7 1 1 2\r\nVAL 0 0 7 1 1 3.5\r\nVIN 0 0 7 1 1 1.5\r\n"
                            "VA2 0 0 7 1 1 4\r\nVI2 0 0 7 1 1 0.5\r\n");
            const coin& twoEuro = coinAt(model, 0, 0, 7);
            const std::string what = date.toStdString() + " period " + std::to_string(c.period);
            // While the period runs, the initial values come from NIN, VIN and VI2. Once it has
            // ended they are reset to the current values 5, 3.5 and 4, and the date to today.
            EXPECT_EQ(twoEuro.numbersInitial(1, 1), c.running ? 2 : 5) << what;
            EXPECT_DOUBLE_EQ(twoEuro.valueInitial(1, 1), c.running ? 1.5 : 3.5) << what;
            EXPECT_DOUBLE_EQ(twoEuro.value2Initial(1, 1), c.running ? 0.5 : 4.0) << what;
            EXPECT_EQ(model.trackChangesDate(), c.running ? c.stored : kToday) << what;
        }
    }
}

TEST_F(CollectionFileTest, DefaultsComeBeforeTheFile) {
    // These are set away from their defaults before loading; of them, the file mentions only ITB.
    data.setTabIconMode(5);
    data.setHideValue2Columns(false);
    data.setTrackChangesPeriod(4);
    data.setMissingCoinMode(2);
    data.setDisplaySetOnly(true);
    // An unknown tag and a DAT line do not stop the load.
    EXPECT_EQ(load(data, "VER 2 0 0\r\nXYZ 1 2 3\r\nDAT 13.05.2026 10:00\r\nITB 1\r\n"), 1) << "no record names a country";
    // Settings that have a default are reset before the file is read, so the values set above give
    // way to the defaults.
    EXPECT_EQ(data.tabIconMode(), 3);
    EXPECT_EQ(data.innerTabIconMode(), 1);
    EXPECT_TRUE(data.hideValue2Columns());
    // With period 0 the tracking date becomes today.
    EXPECT_EQ(data.trackChangesPeriod(), 0);
    EXPECT_EQ(data.trackChangesDate(), kToday);
    EXPECT_EQ(data.reportsTableSetsColour(), QStringLiteral("#E1E1FF"));
    EXPECT_EQ(data.htmlReportTableWidth(), 600);
    EXPECT_EQ(data.coinDetailTabsDefaultTab(), 2);
    EXPECT_EQ(data.missingCoinMode(), 2) << "settings without a default keep their value";
    EXPECT_TRUE(data.displaySetOnly());
}

// A colour is written into HTML attributes as it stands: only a colour is taken, anything else keeps the default.
TEST_F(CollectionFileTest, ReportColoursOnlyTakeColours) {
    // Text after a colour, a name followed by more words and a five-digit hex all leave the
    // default. A six-digit hex in mixed case and a single colour name are taken.
    load(data, "VER 2 0 0\r\nRRC #FFFFFF><script>alert(1)</script>\r\nRBC red onmouseover=alert(1)\r\n"
               "RLC #12ab9F\r\nRTC LightBlue\r\nRHC #12345\r\n");
    EXPECT_EQ(data.reportsReportColour(), QStringLiteral("#E2E2E2"));
    EXPECT_EQ(data.reportsBorderColour(), QStringLiteral("#8F8F8F"));
    EXPECT_EQ(data.reportsLegendColour(), QStringLiteral("#12ab9F"));
    EXPECT_EQ(data.reportsTableColour(), QStringLiteral("LightBlue"));
    EXPECT_EQ(data.reportsHeadlineColour(), QStringLiteral("#D7D7EC"));
}

TEST_F(CollectionFileTest, ProgressFontCountriesAndMaybeSpecialCoins) {
    // 12O is not a known tag, and the load goes on past it.
    const qint16 known = load(data, "VER 2 0 0\r\nLAN 12\r\nMAY 0\r\nNUM 0 0 7 1 1 1\r\nNUM 0 0 0 1 1 1\r\n"
                                    "NUM 1 0 8 2 2 1\r\nHID 0 0 0 1 1 0\r\n12O 1\r\n");
    EXPECT_EQ(known, 1) << "1 + the country of the last record";
    EXPECT_EQ(observer.captions, QStringList{translate(QStringLiteral("LOAD_USERDATA"))});
    EXPECT_EQ(observer.progressSteps, 2) << "one step for the change to country 1, one at the end";
    // The LAN 12 load reports one font to the observer; the later LAN 2 load reports none.
    EXPECT_EQ(observer.fonts, QStringList{QStringLiteral("MS Sans Serif")});
    EXPECT_EQ(language(), 12);
    EXPECT_FALSE(coinAt(data, 1, 0, 9).special()) << "the maybe-special coin follows MAY";
    EXPECT_EQ(data.countryCoinSetDirect(12).displayIndex(), -1);
    EXPECT_EQ(data.countryCoinSetDirect(14).displayIndex(), -1);
    EXPECT_EQ(data.countryCoinSetDirect(11).displayIndex(), 11);

    Data other;
    loadFixtureCatalogue(other);
    load(other, "VER 2 0 0\r\nLAN 2\r\nMAY 1\r\n");
    EXPECT_TRUE(coinAt(other, 1, 0, 9).special());
    EXPECT_EQ(observer.fonts.size(), 1);
}

// A catalogue that no longer lists a variant, or lists fewer years, must not cost the collector a count: such
// records are kept as read, written back unchanged, and the cells with copies or comments are told once.
TEST_F(CollectionFileTest, RecordsOfCellsTheCatalogueDoesNotListAreKeptAndTold) {
    // The last record names a listed cell; the others include zero counts and values with no count
    // beside them.
    load(data, "VER 2 0 0\r\nNUM 0 0 7 3 1 4\r\nNIN 0 0 7 3 1 4\r\nVAL 0 0 7 3 1 2.5\r\nNUM 0 0 7 4 1 0\r\n"
               "VAL 0 0 7 4 1 2\r\nVAL 0 0 7 1 2 1\r\nNUM 1 1 7 1 1 5\r\nHID 1 1 7 4 1 1\r\n"
               "DUC 0 0 7 1 0 am Rand\r\nNUM 0 0 1 0 0 3\r\nNUM 0 0 7 1 1 2\r\n");
    // Kept are a cell with copies together with its NIN and VAL, a hide mark and a comment.
    // Dropped are the zero count of year 4 and values without a count.
    const QStringList kept{QStringLiteral("NUM 0 0 7 3 1 4"), QStringLiteral("NIN 0 0 7 3 1 4"),
                           QStringLiteral("VAL 0 0 7 3 1 2.5"), QStringLiteral("NUM 1 1 7 1 1 5"),
                           QStringLiteral("HID 1 1 7 4 1 1"), QStringLiteral("DUC 0 0 7 1 0 am Rand"),
                           QStringLiteral("NUM 0 0 1 0 0 3")};
    EXPECT_EQ(data.unlistedRecords(), kept) << "nothing without copies, mark or comment, no lone value";
    EXPECT_EQ(coinAt(data, 0, 0, 7).numbers(1, 1), 2) << "listed cells load as before";
    EXPECT_EQ(coinAt(data, 0, 0, 7).numbers(0, 0), 0);
    ASSERT_EQ(observer.unlistedCells.size(), 1) << "told once";
    const QStringList& told = observer.unlistedCells[0];
    // Four cells are told: the three with copies and the one with a comment; the cell with only a
    // hide mark is not.
    ASSERT_EQ(told.size(), 4) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(told[0], QStringLiteral("Belgien, 2 Euro, #3 Brüssel"));
    EXPECT_TRUE(told[1].endsWith(QLatin1String("2002 Berlin (A)"))) << told[1].toStdString();

    const QString path = folder.path(QStringLiteral("cbk_user.dat"));
    ASSERT_TRUE(saveUserData(data, path, messages));
    const QByteArray saved = folder.read(QStringLiteral("cbk_user.dat"));
    // The kept records are written at the end of the file, in the order they were read.
    EXPECT_TRUE(saved.endsWith(kept.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"));
    Data again;
    loadFixtureCatalogue(again);
    loadUserData(again, path, observer);
    EXPECT_EQ(again.unlistedRecords(), kept) << "kept through any number of saves";
}

// "NIN 8 0 " at the end of a cut file once read as a count: the incomplete last line is not read at all.
TEST_F(CollectionFileTest, TheIncompleteLastLineOfACutOffFileIsNotRead) {
    // The last line lacks CR LF, so it is ignored even though it looks complete.
    load(data, "VER 2 0 0\r\nNUM 0 0 7 1 1 12\r\nNUM 0 0 7 2 1 1");
    EXPECT_EQ(coinAt(data, 0, 0, 7).numbers(1, 1), 12);
    EXPECT_EQ(coinAt(data, 0, 0, 7).numbers(2, 1), 0) << "the cut may have taken digits of 12";
    load(data, "VER 2 0 0\r\nNUM 0 0 7 1 1 1");
    EXPECT_EQ(coinAt(data, 0, 0, 7).numbers(1, 1), 12) << "not read again";
}

TEST_F(CollectionFileTest, BrokenFilesNameTheFileAndTheLine) {
    struct Case { QByteArray body; int number; int line; };
    // A CR LF is appended to each body below, so every error comes from the content and not from a
    // cut last line; the case with an empty line shows that empty lines are counted.
    const Case cases[] = {
        {"VER 2 0 0\r\nVAL 0 0 7 1 1 ", FileError::TypeMismatch, 2},      // no value after the last blank
        {"VER 2 0 0\r\nNUM 0 0 7", FileError::SubscriptOutOfRange, 2},     // a short address
        {"VER 2 0 0\r\nNU", FileError::InputPastEnd, 2},
        {"VER 2 0 0\r\nVAL 0 0 7 1 1 zwei", FileError::TypeMismatch, 2},
        {"VER 2 0 0\r\nVAL 0 0 7 1 1 1.234,5", FileError::TypeMismatch, 2},
        {"VER 2 0 0\r\nDSO ja", FileError::TypeMismatch, 2},
        {"VER 2 0 0\r\n\r\nRRS drei", FileError::TypeMismatch, 3},
        {"VER 2 0 0\r\nTCD gestern", FileError::TypeMismatch, 2},
        {"VER 2 0 0\r\nNUM 0 0 7 1 1 99999", FileError::Overflow, 2},
        {"VER 2 0 0\r\nRTW 40000", FileError::Overflow, 2},
        {"VER 2 0 0\r\nNUM 40 0 7 1 1 1", FileError::SubscriptOutOfRange, 2},
        {"VER 2 0 0\r\nNUM 0 3 7 1 1 1", FileError::SubscriptOutOfRange, 2},
        {"VER 2 0 0\r\nNUM 0 0 12 1 1 1", FileError::SubscriptOutOfRange, 2},
        {"VER 2 0 0\r\nNUM 0 0 7 3 1", FileError::SubscriptOutOfRange, 2},      // an unlisted cell, cut short
        {"VER 2 0 0\r\nNUM 0 0 7 1 20 1", FileError::SubscriptOutOfRange, 2},   // beyond every catalogue
        {"VER 2 0 0\r\nVAL 0 0 7 3 1 drei", FileError::TypeMismatch, 2},
        {"VER 2 0 0\r\nCUC 0 0 40 Kommentar", FileError::SubscriptOutOfRange, 2},
        {"VER 2 0 0\r\nCDI -1 0", FileError::SubscriptOutOfRange, 2},
    };
    for (const Case& c : cases) {
        Data broken;
        loadFixtureCatalogue(broken);
        const qint16 countries = broken.getNumberOfCountries();
        const QString path = folder.write(QStringLiteral("cbk_user.dat"), c.body + "\r\n");
        try {
            loadUserData(broken, path, observer);
            ADD_FAILURE() << c.body.toStdString();
        } catch (const FileError& error) {
            EXPECT_EQ(error.number(), c.number) << c.body.toStdString();
            EXPECT_EQ(error.path(), path);
            // The description ends with the 1-based line number in brackets, and the message names
            // the path.
            EXPECT_TRUE(error.description().endsWith(QStringLiteral("[line %1]").arg(c.line))) << error.description().toStdString();
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Die Datei ") + path + QStringLiteral(" ist fehlerhaft.")));
        }
        // Whichever record fails, the country count stays, and country 0 keeps one coin set of 9
        // slots, so no address is created on the way.
        EXPECT_EQ(broken.getNumberOfCountries(), countries) << "no catalogue objects are made up";
        EXPECT_EQ(broken.countryCoinSetDirect(0).getNumberOfCoinSets(), 1);
        EXPECT_EQ(broken.countryCoinSetDirect(0).existingCoinset(0)->coinSlots(), 9);
    }
    // A file that does not exist also throws.
    EXPECT_THROW(loadUserData(data, folder.path(QStringLiteral("missing.dat")), observer), FileError);
}

} // namespace
