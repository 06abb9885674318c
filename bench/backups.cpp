// Saves the shipped catalogue's collection with everything counted 100 times, a count changed before each
// save, and prints the median and worst save and the files and bytes backups/ holds afterwards (the newest
// ten copies and one of today; older generations only appear over days). Then 100 saves that change nothing,
// which must add no copy.
// Run it from a Release build: bench_backups.
#include "fullcollection.h"

#include "core/programpaths.h"
#include "core/usermessages.h"
#include "files/datafiles.h"
#include "files/opencollection.h"
#include "files/quietload.h"
#include "model/data.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

constexpr int kSaves = 100;

// Says nothing: a failed save ends the benchmark through its result.
class Silent : public UserMessages {
public:
    void inform(const QString&, const QString&) override {}
};

struct Folder {
    qint64 files = 0;
    qint64 bytes = 0;
};

Folder backupsOf(const QString& dataFolder) {
    Folder folder;
    for (const QFileInfo& file : QDir(dataFolder + QStringLiteral("/backups")).entryInfoList(QDir::Files)) {
        ++folder.files;
        folder.bytes += file.size();
    }
    return folder;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    setProgramFolder(QStringLiteral(COINBROOK_BENCH_PROGRAM));
    Data data;
    QuietLoad quiet;
    openCollection(data, QString(), quiet);
    countEverything(data);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cbk_user.dat"));
    Silent messages;
    coin& twoEuro = data.countryCoinSetDirect(0).coinset(0).coin(7);
    std::vector<double> changed, unchanged;
    for (int save = 0; save < 2 * kSaves; ++save) {
        if (save < kSaves)
            twoEuro.setNumbers(0, 0, static_cast<qint16>(save % 999));
        QElapsedTimer timer;
        timer.start();
        if (!saveUserData(data, path, messages))
            return 1;
        (save < kSaves ? changed : unchanged).push_back(double(timer.nsecsElapsed()) / 1e6);
        if (save == kSaves - 1) {
            const Folder after = backupsOf(folder.path());
            QTextStream(stdout) << "collection file  " << QFileInfo(path).size() / 1024 << " KB\n"
                                << "backups after 100 saves  " << after.files << " files   (target <= 11)\n"
                                << "backups after 100 saves  " << after.bytes / (1024 * 1024) << " MB   (target < "
                                << 11 * QFileInfo(path).size() / (1024 * 1024) + 1 << ")\n";
        }
    }
    const Folder idle = backupsOf(folder.path());
    QTextStream(stdout) << "save with a change median  " << median(changed) << " ms   (target < 1000)\n"
                        << "save without a change median  " << median(unchanged) << " ms   (target < 1000)\n"
                        << "backups after 100 more saves without a change  " << idle.files << " files   (target <= 11)\n";
    return 0;
}
