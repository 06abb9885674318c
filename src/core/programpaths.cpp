/*
 * Finds the folder that holds the shipped files and turns relative paths from data files into full
 * paths inside it. A folder set with setProgramFolder wins. Otherwise the search over the
 * candidate places runs once and its result is reused, with the executable's own folder as the
 * fallback.
 */
#include "core/programpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
QString g_programFolder;

const QLatin1String kCatalogue("data/cbk_static.dat");

// The executable's folder does not move while the program runs, so it is looked up once.
QString locatedFolder() {
    // A function-local static, so the search runs only on the first call and every later call
    // returns the same text.
    static const QString folder = [] {
        const QString executable = QCoreApplication::applicationDirPath();
        const QString found = locateProgramFolder(executable);
        return found.isEmpty() ? executable : found;
    }();
    return folder;
}
} // namespace

QString programFolder() {
    // applicationDirPath needs a QCoreApplication. Without one, and with no folder set, the result
    // is the empty text.
    if (g_programFolder.isEmpty() && QCoreApplication::instance())
        return locatedFolder();
    return g_programFolder;
}

void setProgramFolder(const QString& folder) { g_programFolder = folder; }

QString programPath(const QString& relative) {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString cleaned = QDir::cleanPath(rel);
    // The check runs on the cleaned path, so "pics\..\..\x" is caught as "../x". A leading slash
    // or a drive letter ("C:/x") counts as absolute. The path returned keeps the uncleaned text
    // with forward slashes.
    const bool outside = cleaned == QStringLiteral("..") || cleaned.startsWith(QStringLiteral("../")) ||
                         cleaned.startsWith(QLatin1Char('/')) || (cleaned.size() > 1 && cleaned.at(1) == QLatin1Char(':'));
    return outside ? QString() : programFolder() + QLatin1Char('/') + rel;
}

QStringList programFolderCandidates(const QString& executableFolder) {
    return {QDir::cleanPath(executableFolder), QDir::cleanPath(executableFolder + QStringLiteral("/../share/coinbrook"))};
}

QString locateProgramFolder(const QString& executableFolder) {
    for (const QString& folder : programFolderCandidates(executableFolder))
        if (QFileInfo(folder + QLatin1Char('/') + kCatalogue).isFile())
            return folder;
    return {};
}

QString missingCatalogueMessage(const QString& executableFolder) {
    const QStringList places = programFolderCandidates(executableFolder);
    return QStringLiteral("The catalogue %1 was found neither in %2 nor in %3. Reinstall the program, or start it "
                          "from a build folder that holds data/.")
        .arg(kCatalogue, places.at(0), places.at(1));
}

QString programVersion() {
    return QStringLiteral("%1.%2.%3").arg(COINBROOK_VERSION_MAJOR).arg(COINBROOK_VERSION_MINOR).arg(COINBROOK_VERSION_PATCH);
}
