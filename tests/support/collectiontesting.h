#pragma once

#include "files/collectionobserver.h"
#include "model/data.h"
#include "support/recorder.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// Records what the collection reader hands to the splash and main windows.
class CollectionRecorder : public CollectionLoadObserver {
public:
    void setProgressCaption(const QString& caption) override { captions.append(caption); }
    void addCountry() override { ++progressSteps; }
    void changeFont(const QString& fontName) override { fonts.append(fontName); }
    void keepsUnlistedCells(const QStringList& cells) override { unlistedCells.append(cells); }

    QStringList captions;
    QList<QStringList> unlistedCells;
    int progressSteps = 0;
    QStringList fonts;
};

// Loads every catalogue file of the fixture program folder `program` into `data`.
void loadFixtureCatalogue(Data& data, const QString& program = QStringLiteral("program"));

// A saved file's bytes without its DAT line, which carries the time of the save.
QByteArray withoutSaveTime(QByteArray bytes);

// A scratch data folder for collection files.
struct ScratchFolder {
    // Writes `body` (lines separated by CR LF) to `name` in the folder and returns its path.
    QString write(const QString& name, const QByteArray& body) const;
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray read(const QString& name) const;
    QStringList entries(const QString& subfolder = QString()) const;

    QTemporaryDir dir;
};
