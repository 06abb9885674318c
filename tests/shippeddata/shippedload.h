#pragma once

#include "model/data.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The shipped catalogue (data/cbk_static*.dat) read by the program's own reader into a program folder of
// its own, in which every picture the reader loads is replaced by a tiny one.
class ShippedCatalogueLoad {
public:
    ShippedCatalogueLoad();

    Data& data() { return m_data; }
    // Empty when every file was read; else the reader's error message.
    const QString& error() const { return m_error; }

    // The catalogue files in the order the start-up reads them.
    static QStringList files();
    static QStringList lines(const QString& name);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    Data m_data;
    QString m_error;
};
