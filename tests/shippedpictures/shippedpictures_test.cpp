// The shipped catalogue against the shipped pictures and documents: every file a catalogue line names
// exists and loads the way the program loads it, and the flag list holds each country's flags where the tab
// icons look for them.

#include "core/programpaths.h"
#include "files/cataloguefiles.h"
#include "files/datafiles.h"
#include "files/translations.h"
#include "model/data.h"
#include "support/recorder.h"
#include "ui/controls/rtfreader.h"
#include "ui/pictures/picturerenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMovie>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The width-to-height ratio the Europe map must keep, checked within 0.001 below.
constexpr double mapAspectRatio = 1.1126331;
// The smallest side, in pixels, accepted for a large coin or common-side picture.
constexpr int largePictureSide = 300;

QString repository() { return QStringLiteral(COINBROOK_SOURCE_DIR); }

// Paths from the catalogue are either already made full by the loader or relative to the program folder.
QString fullPath(const QString& path) { return QFileInfo(path).isAbsolute() ? path : programPath(path); }

// The shipped catalogue, read once for all tests as the program reads it at start-up.
struct Shipped {
    Data data;
    Recorder recorder;
    // Full paths of the catalogue files in the order they were read, reused to rebuild the flag
    // list.
    QStringList files;
};

// Reads the catalogue on the first call and returns the same object afterwards, so all tests share
// one load. The program folder stays set to the repository, with language 0 first and language 1
// second.
Shipped& shipped() {
    static std::unique_ptr<Shipped> loaded;
    if (!loaded) {
        loaded = std::make_unique<Shipped>();
        setProgramFolder(repository());
        initialiseTranslations();
        setLanguage(0);
        setSecondLanguage(1);
        loaded->files = catalogueFiles();
        for (const QString& file : loaded->files)
            loadData(loaded->data, file, loaded->recorder);
    }
    return *loaded;
}

// Calls f(country index, coin set index, coin index, coin) for every coin that exists in the catalogue.
template <typename F>
void forEachCoin(Data& data, F f) {
    for (int i = 0; i < data.getNumberOfCountries(); ++i) {
        countryCoinSet& country = data.countryCoinSetDirect(i);
        for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
            const ::coinset* set = country.existingCoinset(k);
            // A missing coin set ends this loop at once. Coins that are null, or for which
            // existsAtAll is false, are skipped.
            for (int c = 0; set && c < set->coinSlots(); ++c)
                if (const ::coin* theCoin = set->existingCoin(c); theCoin && theCoin->existsAtAll())
                    f(i, k, c, *theCoin);
        }
    }
}

// Grey means red, green and blue are equal in every pixel that is not fully transparent. For
// example (10,10,10,255) passes, (10,11,10,255) fails, and a fully transparent red pixel is
// ignored. An empty image counts as grey.
bool isGrey(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            if (qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)))
                return false;
        }
    return true;
}

// Checks only the top-left pixel, which must have alpha 0. An image without an alpha channel
// fails.
bool transparentCorner(const QImage& image) { return image.hasAlphaChannel() && qAlpha(image.pixel(0, 0)) == 0; }

// Problems found with one picture file; empty when it loads as expected.
QString pictureProblem(const QString& path, int minimumSide, bool grey) {
    // Checks run in order and only the first failure is reported: it must load, then be square and
    // at least minimumSide wide, then have a transparent corner, then be grey if asked. A 300 x
    // 299 picture gives "path: 300 x 299".
    const QImage image(fullPath(path));
    if (image.isNull())
        return path + QStringLiteral(": does not load");
    if (image.width() != image.height() || image.width() < minimumSide)
        return path + QStringLiteral(": %1 x %2").arg(image.width()).arg(image.height());
    if (!transparentCorner(image))
        return path + QStringLiteral(": not transparent outside the coin");
    if (grey && !isGrey(image))
        return path + QStringLiteral(": not grey");
    return QString();
}

// Only the first 12 problems are printed, while the count covers all of them.
void expectNoProblems(const QStringList& problems) {
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems, first ones:\n"
                                    << problems.mid(0, 12).join(QLatin1Char('\n')).toStdString();
}

TEST(ShippedPictures, TheCatalogueIsShippedAndLoads) {
    Shipped& s = shipped();
    ASSERT_FALSE(s.files.isEmpty()) << "no catalogue under " << repository().toStdString() << "/data";
    // Any reader message fails the test, and the first one is printed.
    EXPECT_TRUE(s.recorder.messages.isEmpty()) << s.recorder.messages.value(0).text.toStdString();
    EXPECT_GT(s.data.getNumberOfCountries(), 15);
}

TEST(ShippedPictures, EveryCoinHasItsSmallLargeAndGreyPicture) {
    Shipped& s = shipped();
    QStringList problems;
    int coins = 0;
    forEachCoin(s.data, [&](int i, int k, int c, const ::coin& theCoin) {
        ++coins;
        const QString name = QStringLiteral("country %1, coin set %2, coin %3").arg(i).arg(k).arg(c);
        if (theCoin.picture().isNull() || theCoin.picture().width() != theCoin.picture().height())
            problems.append(name + QStringLiteral(": small picture missing or not square"));
        if (theCoin.numberOfLargePictures() < 1)
            problems.append(name + QStringLiteral(": no large picture"));
        for (int n = 1; n <= theCoin.numberOfLargePictures(); ++n)
            if (QString p = pictureProblem(theCoin.largePictureAt(n), largePictureSide, false); !p.isEmpty())
                problems.append(p);
        // The grey picture must be at least as wide as the coin's small picture.
        if (QString p = pictureProblem(theCoin.backPicture(), theCoin.picture().width(), true); !p.isEmpty())
            problems.append(name + QStringLiteral(" grey: ") + p);
    });
    EXPECT_GT(coins, 0);
    expectNoProblems(problems);
}

TEST(ShippedPictures, CommonSidesExistSmallGreyAndLargeForEveryYearRange) {
    Shipped& s = shipped();
    // Each of the common-side slots 0 to 7 needs a front picture and a grey form of it.
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_FALSE(s.data.frontPicture(slot).isNull()) << "slot " << slot;
        EXPECT_TRUE(isGrey(s.data.frontPictureGrey(slot))) << "slot " << slot;
    }
    QStringList problems;
    forEachCoin(s.data, [&](int i, int k, int c, const ::coin& theCoin) {
        if (theCoin.getNumberOfLargeFrontPictures() < 1)
            problems.append(QStringLiteral("country %1, coin set %2, coin %3: no common side").arg(i).arg(k).arg(c));
        for (int e = 0; e < theCoin.getNumberOfLargeFrontPictures(); ++e)
            if (QString p = pictureProblem(theCoin.getLargeFrontPicture(e), largePictureSide, false); !p.isEmpty())
                problems.append(p);
    });
    expectNoProblems(problems);
}

TEST(ShippedPictures, FlagsEuropeFlagAndSplashAreAnimations) {
    Shipped& s = shipped();
    QStringList movies{s.data.europeFlag(), QStringLiteral("pics/coinbrook.gif")};
    for (int i = 0; i < s.data.getNumberOfCountries(); ++i)
        movies.append(s.data.countryCoinSetDirect(i).flag());
    QStringList problems;
    for (const QString& path : movies) {
        QMovie movie(fullPath(path));
        // A single-frame file does not count as an animation, even when it loads.
        if (!movie.isValid() || movie.frameCount() < 2)
            problems.append(path + QStringLiteral(": not a loadable animation"));
    }
    expectNoProblems(problems);
}

TEST(ShippedPictures, TheMapKeepsTheIntroPageAspectRatio) {
    Shipped& s = shipped();
    // A null map in the recorder means the reader never reported loading a map.
    ASSERT_FALSE(s.recorder.map.isNull());
    const QImage map(fullPath(s.data.euroMapFile()));
    ASSERT_FALSE(map.isNull());
    EXPECT_NEAR(double(map.width()) / map.height(), mapAspectRatio, 0.001);
    EXPECT_FALSE(s.data.euroMapCopyright().isEmpty());
}

QString normalised(QString text) {
    // Bullets become hyphens and runs of whitespace collapse, so RTF list items compare equal to
    // the source's "-" lines.
    text.replace(QChar(0x2022), QLatin1Char('-'));
    return text.simplified();
}

// The text the catalogue generator wrote for a document (tools/catalogue/documents, same path, ".txt").
QString documentSource(const QString& path) {
    // The document's path inside the program folder, with its extension replaced by ".txt". For
    // example docs/de/at.rtf maps to tools/catalogue/documents/docs/de/at.txt.
    const QString relative = QDir(programFolder()).relativeFilePath(fullPath(path));
    QFile file(repository() + QStringLiteral("/tools/catalogue/documents/") +
               relative.left(relative.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".txt"));
    // An unreadable source gives an empty text, which documentProblem reports as differing.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A shipped document read by the program's RTF reader; an empty text names what went wrong.
QString readDocument(const QString& path, QTextDocument& document) {
    QFile file(fullPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return path + QStringLiteral(": missing");
    const QByteArray bytes = file.readAll();
    // The bytes must pass the program's RTF check before readRtf is called.
    if (!isRtf(bytes))
        return path + QStringLiteral(": not rich text");
    readRtf(bytes, document);
    return QString();
}

// Every document, read by the program's reader: a bold title first and exactly the words of its source.
QString documentProblem(const QString& path) {
    QTextDocument document;
    if (QString problem = readDocument(path, document); !problem.isEmpty())
        return problem;
    const QTextBlock title = document.firstBlock();
    // The first block must hold text, and the first fragment of that block must be bold.
    if (title.text().trimmed().isEmpty() || !title.begin().fragment().charFormat().font().bold())
        return path + QStringLiteral(": no bold title");
    const QString source = documentSource(path);
    if (source.isEmpty() || normalised(document.toPlainText()) != normalised(source))
        return path + QStringLiteral(": text differs from its source");
    return QString();
}

TEST(ShippedPictures, CountryInformationAndContentDocumentsReadAsRichText) {
    Shipped& s = shipped();
    QSet<QString> documents;
    // Documents are collected for language indices 0 to 19. For each, this takes every country's
    // information file and all but the last content file, and the set merges duplicates.
    for (int l = 0; l <= 19; ++l) {
        for (int i = 0; i < s.data.getNumberOfCountries(); ++i)
            documents.insert(s.data.countryCoinSetDirect(i).countryInfosFile(l));
        for (int n = 0; n < s.data.getNumberOfContentFiles() - 1; ++n)
            documents.insert(s.data.contentFile(l, n));
    }
    // Languages without a document yield empty paths, which are dropped here.
    documents.remove(QString());
    // At least one German and one English document per country, plus four content documents.
    EXPECT_GE(documents.size(), 2 * s.data.getNumberOfCountries() + 4) << "German and English at least";
    QStringList problems;
    for (const QString& path : documents)
        if (QString p = documentProblem(path); !p.isEmpty())
            problems.append(p);
    expectNoProblems(problems);
}

// The value of a key fact at the top of a country document, a list item "label: value"; empty without one.
QString keyFact(const QTextDocument& document, const QString& label) {
    // Blocks are normalised first, so a bulleted "• Capital: X" is found through the "- " prefix.
    const QString start = QStringLiteral("- ") + label + QStringLiteral(": ");
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next())
        if (const QString text = normalised(block.text()); text.startsWith(start))
            return text.mid(start.size());
    return QString();
}

TEST(ShippedPictures, CountryDocumentsNameTheCapitalAndWhenTheEuroCame) {
    Shipped& s = shipped();
    struct Labels {
        int language;
        QString capital;
        QString euroSince;
    };
    const Labels labels[] = {{0, QStringLiteral("Hauptstadt"), QStringLiteral("Euro seit")},
                             {1, QStringLiteral("Capital"), QStringLiteral("Euro since")}};
    QStringList problems;
    for (const Labels& l : labels)
        for (int i = 0; i < s.data.getNumberOfCountries(); ++i) {
            countryCoinSet& country = s.data.countryCoinSetDirect(i);
            const QString path = country.countryInfosFile(l.language);
            QTextDocument document;
            if (QString problem = readDocument(path, document); !problem.isEmpty()) {
                problems.append(problem);
                continue;
            }
            if (keyFact(document, l.capital).isEmpty())
                problems.append(path + QStringLiteral(": no capital"));
            // The euro came before the country's own coins (the small states used it before they had any).
            const int euroYear = keyFact(document, l.euroSince).left(4).toInt();
            // The first year of the country's first coin set. For example, a euro since 2002 with
            // own coins from 2002 passes, while 2003 against 2002 fails.
            const int firstCoins = country.coinset(0).year(1).toInt();
            if (euroYear < 1999 || euroYear > firstCoins)
                problems.append(path + QStringLiteral(": euro since %1, own coins since %2").arg(euroYear).arg(firstCoins));
        }
    expectNoProblems(problems);
}

// The FLS and FLG lines of all catalogue files, in their order: the paths of the flag picture list.
QStringList flagListPaths(const QStringList& files) {
    // Tags match in any case, and the rest of the line after the tag and one separator is the
    // path. Unreadable files are skipped.
    QStringList paths;
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            const QString tag = line.left(3).toUpper();
            if (tag == QLatin1String("FLS") || tag == QLatin1String("FLG"))
                paths.append(line.mid(4));
        }
    }
    return paths;
}

bool sameAfterGreying(const QImage& colour, const QImage& grey) {
    // Greys the colour picture the way the program does and compares it pixel by pixel with the
    // shipped grey picture. Only red and alpha are compared, each within 2, and differing sizes
    // fail.
    const QImage expected = greyImage(colour);
    const QImage actual = grey.convertToFormat(QImage::Format_ARGB32);
    if (expected.size() != actual.size())
        return false;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = expected.pixel(x, y), b = actual.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qAlpha(a) - qAlpha(b)) > 2)
                return false;
        }
    return true;
}

TEST(ShippedPictures, FlagListHoldsEachCountrysFlagsAtItsTabIconPositions) {
    Shipped& s = shipped();
    const QVector<QImage>& list = s.recorder.flagPictures;
    const int last = s.data.getNumberOfCountries() - 1;
    // One colour and one grey flag per country, plus one extra pair.
    ASSERT_EQ(list.size(), 2 * (last + 1) + 2);
    const QStringList paths = flagListPaths(s.files);
    ASSERT_EQ(paths.size(), list.size());
    struct Case {
        int storage;
        int colour; // 1-based positions
        int grey;
    };
    // From these positions, the first 15 countries' colours sit at 1 to 15, with a symbol at 16.
    // Their greys follow at 17 to 31, with the symbol's grey at 32. From the 16th country on,
    // colour and grey alternate: country k sits at 2k+3 and 2k+4. So k = 15 gives 33 and 34, and
    // the last country ends the list at 2·last+4.
    for (const Case& c : {Case{0, 1, 17}, Case{14, 15, 31}, Case{15, 33, 34}, Case{last, 2 * last + 3, 2 * last + 4}}) {
        SCOPED_TRACE(c.storage);
        const QString code = s.data.countryCoinSetDirect(c.storage).countryCode().toLower();
        EXPECT_TRUE(paths[c.colour - 1].endsWith(QStringLiteral("/%1.png").arg(code))) << paths[c.colour - 1].toStdString();
        EXPECT_TRUE(paths[c.grey - 1].endsWith(QStringLiteral("/%1_grey.png").arg(code))) << paths[c.grey - 1].toStdString();
        EXPECT_FALSE(isGrey(list[c.colour - 1]));
        EXPECT_TRUE(sameAfterGreying(list[c.colour - 1], list[c.grey - 1]));
    }
    // Index 15 is position 16, the symbol that comes between the first colour flags and the greys.
    EXPECT_FALSE(isGrey(list[15])) << "coloured symbol at 16";
    EXPECT_TRUE(sameAfterGreying(list[15], list[31])) << "its grey form at 32";
}

} // namespace
