// Loads a catalogue of 25 countries × 3 coin sets × 26 years × 5 mints with 600 additional coins and a Profi
// collection of about 60,000 records, saves the collection, and compares reading and saving the collection
// with a plain read and write of the same bytes (the plain write flushed to the disk as the save is).
// Run it from a Release build: bench_load [folder] (default: a temporary folder).

#include "core/programpaths.h"
#include "files/collectionmerge.h"
#include "files/datafiles.h"
#include "files/quietload.h"
#include "model/data.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

#include <unistd.h>

namespace {

constexpr int kCountries = 25;
constexpr int kCoinsets = 3;
constexpr int kYears = 26;
constexpr int kMints = 5;
constexpr int kAdditionalPerCountry = 24; // 600 in all
constexpr int kRuns = 7;

void writeFile(const QString& path, const QStringList& lines) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// Coin set k of a country covers about a third of the 26 years; every fifth country strikes at all five mints
// every fifth year, the others at one.
bool issued(int i, int k, int y, int s) {
    return (y - 1) * kCoinsets / kYears == k && s <= (i % 5 == 0 && y % 5 == 0 ? kMints : 1);
}

QStringList mainCatalogue() {
    QStringList lines{QStringLiteral("VER 2026.1 (bench)"), QStringLiteral("NOC %1").arg(kCountries)};
    for (int i = 0; i < kCountries; ++i) {
        lines << QStringLiteral("IND %1").arg(i) << QStringLiteral("COU 0 Land %1").arg(i)
              << QStringLiteral("COU 1 Country %1").arg(i) << QStringLiteral("CCO C%1").arg(i);
        for (int k = 0; k < kCoinsets; ++k) {
            lines << QStringLiteral("CST %1 0 Serie %2").arg(k).arg(k + 1);
            for (int c = 0; c < 8; ++c)
                lines << QStringLiteral("PIC %1 %2 pics/coin.png").arg(k).arg(c);
            for (int y = 1; y <= kYears; ++y)
                lines << QStringLiteral("YEA %1 %2 %3").arg(k).arg(y).arg(1999 + y);
            for (int s = 1; s <= kMints; ++s)
                lines << QStringLiteral("STA %1 %2 0 Prägestätte %3").arg(k).arg(s).arg(s);
            for (int c = 0; c < 8; ++c)
                for (int y = 1; y <= kYears; ++y)
                    for (int s = 1; s <= kMints; ++s)
                        if (issued(i, k, y, s))
                            lines << QStringLiteral("EXI %1 %2 %3 %4%5").arg(k).arg(c).arg(y).arg(s).arg(c == 0 && s == 2 ? QStringLiteral(" KMS") : QString());
        }
    }
    return lines;
}

// Additional coins from 2004 on, one or two a year, each struck at three mints.
QStringList additionalCatalogue() {
    QStringList lines{QStringLiteral("VER 2026.1 (bench)")};
    for (int i = 0; i < kCountries; ++i) {
        lines << QStringLiteral("IND %1").arg(i);
        for (int n = 0; n < kAdditionalPerCountry; ++n) {
            const int c = 8 + n;
            const int y = 5 + n % (kYears - 4);
            lines << QStringLiteral("PIC 0 %1 pics/coin.png").arg(c);
            if (n >= kYears - 4)
                lines << QStringLiteral("SCO 0 %1").arg(c);
            else if (n % 5 == 0)
                lines << QStringLiteral("SPE 0 %1").arg(c);
            for (int s = 1; s <= 3; ++s)
                lines << QStringLiteral("EXI 0 %1 %2 %3").arg(c).arg(y).arg(s);
        }
    }
    return lines;
}

// Copies, values, hide marks and comments in every cell the collection file keeps.
void fillCollection(Data& data) {
    data.setProfessional(true);
    data.setUserName(QStringLiteral("Bench"));
    int n = 0;
    for (int i = 0; i < kCountries; ++i)
        for (int k = 0; k < kCoinsets; ++k) {
            coinset& set = data.countryCoinSetDirect(i).coinset(k);
            for (int c = 0; c < set.coinSlots(); ++c) {
                coin& theCoin = set.coin(c);
                if (c % 10 == 3)
                    theCoin.setUserComment(QStringLiteral("Zustand vz\nTausch möglich"));
                for (int y = 0; y <= theCoin.numberOfYears(); ++y)
                    for (int s = y == 0 ? 0 : 1; s <= (y == 0 ? 0 : theCoin.numberOfStampPlaces()); ++s) {
                        if (y > 0 && !theCoin.exists(y, s))
                            continue;
                        ++n;
                        theCoin.setNumbers(y, s, static_cast<qint16>(n % 4));
                        theCoin.setValue(y, s, theCoin.nominal() / 100.0 + (n % 7) * 0.35);
                        theCoin.setValue2(y, s, (n % 11) * 1.5);
                        theCoin.setHide(y, s, n % 13 == 0);
                        if (n % 17 == 0)
                            theCoin.setDetailUserComment(y, s, QStringLiteral("Stempelglanz"));
                    }
            }
        }
}

double milliseconds(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double best(std::vector<double> times) { return *std::min_element(times.begin(), times.end()); }

QByteArray readAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The same bytes, written as plainly as possible; `sync` makes them as safe on the disk as the save does.
void writePlain(const QString& path, const QByteArray& bytes, bool sync) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.flush();
    if (sync)
        ::fsync(file.handle());
}

int countRecords(const QByteArray& collection) {
    int records = 0;
    for (const QByteArray& line : collection.split('\n'))
        records += line.size() > 4 && line[0] != '#' && line.left(3) != "VER";
    return records;
}

// The save as the program makes it: the file checked against what was read (merged first when another program
// changed it), saved, and what later changes are measured against taken anew.
void saveAsTheProgram(Data& data, CollectionBaseline& loaded, const QString& path, QuietLoad& quiet) {
    if (loaded.fileChanged(path)) {
        CollectionBaseline fileNow;
        mergeFromFile(loaded, data, path, fileNow);
    }
    saveUserData(data, path, quiet);
    loaded = CollectionBaseline(data, path);
}

// The collection file as another program saved it: the first count of the file one higher.
QByteArray changedElsewhere(QByteArray bytes) {
    const qsizetype at = bytes.indexOf("\nNUM ");
    const qsizetype end = bytes.indexOf('\r', at);
    const char last = bytes[end - 1];
    bytes[end - 1] = last == '9' ? '0' : char(last + 1);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    for (const char* sub : {"program/data", "program/pics", "collections"})
        QDir(folder).mkpath(QString::fromLatin1(sub));
    QFile::copy(QStringLiteral(COINBROOK_BENCH_PICTURE), folder + QStringLiteral("/program/pics/coin.png"));
    setProgramFolder(folder + QStringLiteral("/program"));
    const QString mainFile = folder + QStringLiteral("/program/data/cbk_static.dat");
    const QString additionalFile = folder + QStringLiteral("/program/data/cbk_static2.dat");
    const QString collection = folder + QStringLiteral("/collections/cbk_user.dat");
    writeFile(mainFile, mainCatalogue());
    writeFile(additionalFile, additionalCatalogue());

    QuietLoad quiet;
    {
        Data data;
        loadData(data, mainFile, quiet);
        loadData(data, additionalFile, quiet);
        fillCollection(data);
        saveUserData(data, collection, quiet);
    }

    std::vector<double> catalogue, records, save, programSave, mergedSave, plainRead, plainWrite, unsyncedWrite;
    for (int run = 0; run < kRuns; ++run) {
        Data data;
        catalogue.push_back(milliseconds([&] {
            loadData(data, mainFile, quiet);
            loadData(data, additionalFile, quiet);
        }));
        records.push_back(milliseconds([&] { loadUserData(data, collection, quiet); }));
        save.push_back(milliseconds([&] { saveUserData(data, collection, quiet); }));
        CollectionBaseline loaded(data, collection);
        data.countryCoinSetDirect(run % kCountries).coinset(0).coin(0).setNumbers(0, 0, qint16(run + 5));
        programSave.push_back(milliseconds([&] { saveAsTheProgram(data, loaded, collection, quiet); }));
        const QByteArray saved = readAll(collection);
        writePlain(collection, changedElsewhere(saved), false);
        mergedSave.push_back(milliseconds([&] { saveAsTheProgram(data, loaded, collection, quiet); }));
        writePlain(collection, saved, false);
        QByteArray bytes;
        plainRead.push_back(milliseconds([&] { bytes = readAll(collection); }));
        plainWrite.push_back(milliseconds([&] { writePlain(folder + QStringLiteral("/collections/plain.dat"), bytes, true); }));
        unsyncedWrite.push_back(milliseconds([&] { writePlain(folder + QStringLiteral("/collections/plain.dat"), bytes, false); }));
    }

    const QByteArray bytes = readAll(collection);
    QTextStream out(stdout);
    out << "collection: " << countRecords(bytes) << " records, " << bytes.size() / 1024 << " KiB; catalogue: "
        << (readAll(mainFile).size() + readAll(additionalFile).size()) / 1024 << " KiB\n";
    // The median shows the usual run; the best run shows the work itself on a machine that others share.
    for (const auto& [name, pick] : {std::pair{"median", &median}, std::pair{"best", &best}}) {
        const double collectionIo = pick(records) + pick(save);
        const double plainIo = pick(plainRead) + pick(plainWrite);
        out << name << " of " << kRuns << " runs, in ms\n"
            << "  catalogue load          " << pick(catalogue) << "\n"
            << "  collection load         " << pick(records) << "\n"
            << "  whole load              " << pick(catalogue) + pick(records) << "   (target < 150)\n"
            << "  save                    " << pick(save) << "   (target < 100)\n"
            << "  save as the program     " << pick(programSave) << "   (a count changed; checked, saved, baseline)\n"
            << "  save after a change elsewhere " << pick(mergedSave) << "   (the other file read and merged first)\n"
            << "  plain read, plain write " << pick(plainRead) << ", " << pick(plainWrite) << " (without the sync "
            << pick(unsyncedWrite) << ")\n"
            << "  ratio (collection load + save) / (plain read + write): " << collectionIo / plainIo << "   (target < 6)\n"
            << "  the same against a write without the sync: "
            << collectionIo / (pick(plainRead) + pick(unsyncedWrite)) << "\n";
    }
    return 0;
}
