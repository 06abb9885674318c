/*
 * Test helpers that load fixture catalogues and read and write files in a scratch folder.
 */
#include "support/collectiontesting.h"

#include "core/programpaths.h"
#include "files/datafiles.h"

#include <QDir>
#include <QFile>

// Sets the program folder to the fixture first, then loads whichever of the two static data files
// exist into data. Load messages go to a local Recorder and are dropped.
void loadFixtureCatalogue(Data& data, const QString& program) {
    Recorder ignored;
    setProgramFolder(fixturePath(program));
    for (const char* name : {"cbk_static.dat", "cbk_static2.dat"}) {
        const QString path = fixturePath(program + QStringLiteral("/data/") + QLatin1String(name));
        if (QFile::exists(path))
            loadData(data, path, ignored);
    }
}

// Returns the path of the written file so a test can pass it straight on.
QString ScratchFolder::write(const QString& name, const QByteArray& body) const {
    QFile file(path(name));
    file.open(QIODevice::WriteOnly);
    file.write(body);
    return path(name);
}

QByteArray ScratchFolder::read(const QString& name) const {
    QFile file(path(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QStringList ScratchFolder::entries(const QString& subfolder) const {
    // Lists plain and hidden files sorted by name, leaving out "." and "..".
    return QDir(path(subfolder)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Cuts the line that starts with "DAT " up to the next line break. For "a\r\nDAT x\r\nb" it
// removes "\r\nDAT x" and keeps "a\r\nb". Bytes without such a line come back unchanged.
QByteArray withoutSaveTime(QByteArray bytes) {
    const qsizetype at = bytes.indexOf("\r\nDAT ");
    if (at >= 0)
        bytes.remove(at, bytes.indexOf("\r\n", at + 2) - at);
    return bytes;
}
