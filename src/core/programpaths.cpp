#include "core/programpaths.h"

#include <QCoreApplication>

namespace {
QString g_programFolder;
}

QString programFolder() {
    if (g_programFolder.isEmpty() && QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return g_programFolder;
}

void setProgramFolder(const QString& folder) { g_programFolder = folder; }

QString programPath(const QString& relative) {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return programFolder() + QLatin1Char('/') + rel;
}
