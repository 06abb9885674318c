/*
 * Builds a private program folder for the shipped-catalogue tests and reads the catalogue into it
 * with the program's own reader. The constructor copies every cbk_*.dat file from the source
 * tree's data folder into a temporary folder. It then scans the catalogue lines for the picture
 * paths the reader will open and writes a tiny placeholder PNG at each one. Only after that does
 * it switch the program folder and load each file in start-up order. A FileError from the
 * translations or the reader is kept as the error text and is not thrown on.
 */
#include "shippedload.h"

#include "core/programpaths.h"
#include "files/cataloguefiles.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "files/textfile.h"
#include "files/translations.h"
#include "support/guards.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>

namespace {

const QString kSource = QStringLiteral(COINBROOK_SOURCE_DIR);

// The path of a picture that the reader loads while reading the line, or nothing.
QString loadedPicture(const QString& line) {
    // Maps each picture-loading tag to the space-separated field, after the tag, where its path
    // starts; section with only a start index returns everything from that field to the end. For
    // example "PIC a b pics/x.png" gives "pics/x.png". Lines with any other tag give an empty
    // path.
    static const QHash<QString, int> numberFields = {{QStringLiteral("FLS"), 0}, {QStringLiteral("FLG"), 0},
                                                     {QStringLiteral("EMA"), 0}, {QStringLiteral("FRO"), 1},
                                                     {QStringLiteral("FRG"), 1}, {QStringLiteral("PIC"), 2}};
    const auto found = numberFields.find(line.left(3).toUpper());
    if (found == numberFields.end())
        return {};
    return line.mid(4).section(QLatin1Char(' '), found.value());
}

void writePicture(const QString& folder, const QString& relative) {
    const QString path = folder + QLatin1Char('/') + relative;
    // Several lines can name the same picture, so one that already exists is written only once.
    if (QFileInfo::exists(path))
        return;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    // The relative path is stored as the image's "path" text, so a test can tell which file landed
    // at which place in the loaded lists.
    picture.setText(QStringLiteral("path"), relative);
    QDir().mkpath(QFileInfo(path).path());
    picture.save(path, "PNG");
}

} // namespace

QStringList ShippedCatalogueLoad::files() {
    // The guard points the program folder at the source tree only while the list is made, and only
    // file names are kept. The same names can then be joined to "data/" in either folder.
    const ProgramFolderGuard shipped(kSource);
    QStringList names;
    for (const QString& path : catalogueFiles())
        names.append(QFileInfo(path).fileName());
    return names;
}

QStringList ShippedCatalogueLoad::lines(const QString& name) {
    return readTextLines(kSource + QStringLiteral("/data/") + name).value_or(QStringList());
}

ShippedCatalogueLoad::ShippedCatalogueLoad() : m_folder(std::make_unique<QTemporaryDir>()) {
    const QString folder = m_folder->path();
    QDir().mkpath(folder + QStringLiteral("/data"));
    for (const QString& name : QDir(kSource + QStringLiteral("/data")).entryList({QStringLiteral("cbk_*.dat")}))
        QFile::copy(kSource + QStringLiteral("/data/") + name, folder + QStringLiteral("/data/") + name);
    // The placeholders must exist before loading starts, because the reader opens the pictures
    // while it reads the lines.
    for (const QString& name : files())
        for (const QString& line : lines(name))
            if (const QString picture = loadedPicture(line); !picture.isEmpty())
                writePicture(folder, picture);
    // The translations are read from this folder as well, since their cbk_lang_*.dat files also
    // match the copy pattern.
    setProgramFolder(folder);
    try {
        initialiseTranslations();
        for (const QString& name : files())
            loadData(m_data, programPath(QStringLiteral("data/") + name), m_recorder);
    } catch (const FileError& error) {
        m_error = error.message();
    }
}
