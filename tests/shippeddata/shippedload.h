#pragma once

#include "model/data.h"
#include "support/recorder.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The shipped catalogue (data/cbk_static*.dat) read by the program's own reader into a program folder of
// its own, in which every picture the reader loads is replaced by a tiny one that carries its path (the text
// "path"), so that the order of the flags can be checked too.
class ShippedCatalogueLoad {
public:
    ShippedCatalogueLoad();

    Data& data() { return m_data; }
    // What the reader told while it read (messages, new countries, flags).
    const Recorder& recorder() const { return m_recorder; }
    // Empty when every file was read; else the reader's error message.
    const QString& error() const { return m_error; }

    // The catalogue files in the order the start-up reads them.
    static QStringList files();
    static QStringList lines(const QString& name);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    Data m_data;
    Recorder m_recorder;
    QString m_error;
};
