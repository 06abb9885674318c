// Writes a Numista collection export of 10,000 rows (every variant of the shipped catalogue in turn, regular coins
// and commemoratives, in English, with their quantities) and prints:
//   reading and matching the file against the catalogue (target < 500 ms);
//   opening the import window on it, until its table is shown (target < 1000 ms);
//   the import itself as one undo step into the shown main window, with its overview and icons following (no target);
//   the process's peak memory (target < 200 MB).
// Run it from a Release build: bench_import.

#include "benchsupport.h"
#include "core/language.h"
#include "import/importfile.h"
#include "import/importplan.h"
#include "model/data.h"
#include "ui/dialogs/frmimport.h"
#include "ui/main/coincounter.h"
#include "ui/main/frmmain.h"
#include "ui/shell/session.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/resource.h>

namespace {

constexpr int kRows = 10000;

QString numistaRow(const countryCoinSet& country, const coinset& set, const coin& c, int y, int s, int n) {
    const bool commemorative = c.isCommemorativeCoin();
    const QString type = commemorative ? QStringLiteral("Circulating commemorative coin")
                                       : QStringLiteral("Standard circulation coin");
    const QString title = commemorative ? QStringLiteral("\"2 Euros (%1)\"").arg(c.motiveTitel(1).replace(QLatin1Char('"'), QLatin1Char('\'')))
                                        : c.name();
    return QStringLiteral("%1,%2,%3,%4,Euro,%5,%6,%7,%8\n")
        .arg(title, QString::number(n % 3 + 1), country.name(1), c.name(), set.year(y), set.getShortStampPlace(s, y, 1), type)
        .arg(n);
}

// The rows of the export: the variants of the catalogue one after another, from the first again until there are enough.
QByteArray numistaExport(Data& data) {
    QByteArray bytes = "Title,Quantity,Country,Face value,Currency,Year,Mintmark,Type,N# number\n";
    int n = 0;
    while (n < kRows)
        for (int i = 0; i < data.getNumberOfCountries() && n < kRows; ++i)
            for (int k = 0; data.existingCountry(i) && k < data.existingCountry(i)->getNumberOfCoinSets(); ++k) {
                const coinset& set = *data.existingCountry(i)->existingCoinset(k);
                for (int c = 0; c < set.coinSlots() && n < kRows; ++c)
                    for (int y = 1; set.existingCoin(c) && y <= set.numberOfYears() && n < kRows; ++y)
                        for (int s = 1; s <= set.numberOfStampPlaces() && n < kRows; ++s)
                            if (set.existingCoin(c)->exists(y, s))
                                bytes += numistaRow(*data.existingCountry(i), set, *set.existingCoin(c), y, s, n++).toUtf8();
            }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    QTextStream out(stdout);
    useOffscreenUnlessChosen();
    QApplication app(argc, argv);
    Session session;
    openCountedCollection(session, QStringLiteral(COINBROOK_BENCH_PROGRAM));
    setLanguage(1);
    setSecondLanguage(0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("numista.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(numistaExport(session.data));
    file.close();

    ImportSummary summary;
    const Figures matching = time([&](int) { summary = ImportPlan(session.data, readImportFile(path)).summary(); }, 9);
    out << kRows << " Numista rows: " << summary.matched << " matched, " << summary.ambiguous << " ambiguous, "
        << summary.notMatched << " not matched\n";
    print(out, "matching 10,000 Numista rows", matching, 500);
    const Figures window = time([&](int) {
        frmImport dialog(session.data);
        dialog.show();
        dialog.openFile(path);
        QCoreApplication::processEvents();
    }, 5);
    print(out, "import window on 10,000 rows", window, 1000);
    frmMain main(session);
    showMainWindow(main);
    const ImportPlan plan(session.data, readImportFile(path));
    const Figures step = time([&](int) {
        main.counter().importCounts(plan.changes(session.data, ImportMode::Add), ImportMode::Add, QStringLiteral("bench"));
    }, 3);
    out << QStringLiteral("import step, %1 coins").arg(plan.changes(session.data, ImportMode::Add).size()).leftJustified(32)
        << " median " << QString::number(step.median, 'f', 1) << " ms   (no target)\n";
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << QStringLiteral("peak memory").leftJustified(32) << " " << QString::number(usage.ru_maxrss / 1024.0, 'f', 1)
        << " MB   (target < 200)\n";
    return 0;
}
