/*
 * Captures a collection as its file held it when it was read or saved. It keeps a SHA-256 of the
 * file bytes with the file's size and time, the head lines, and each written cell and coin comment
 * in the collection writer's order. fileChanged tests the file on disk against that capture.
 * cellText names a cell for the collector.
 */
#include "files/collectionbaseline.h"

#include "core/language.h"
#include "files/collectionsettings.h"
#include "files/settingline.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cmath>

QByteArray collectionFileState(const QString& collectionPath) {
    QFile file(collectionPath);
    // A file that cannot be opened reads as "-", the same as no file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("-");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

CollectionBaseline::CollectionBaseline(const Data& data, const QString& collectionPath)
    : m_fileState(collectionFileState(collectionPath)), m_head(headLines(data)) {
    const QFileInfo file(collectionPath);
    // Without a file, the size stays at −1 and the time stays invalid, which fileChanged matches
    // when the file is still absent.
    if (file.exists()) {
        m_fileSize = file.size();
        m_fileTime = file.lastModified();
    }
    forEachCollectionCoin(data, [this](int, int, int, const coin& theCoin) {
        // Cells and comments are appended in the same visit order that forEachCollectionCell and
        // forEachCollectionCoin give the writer.
        forEachCollectionCell(theCoin, [&](int y, int s) { m_cells.push_back(cellOf(theCoin, y, s)); });
        m_coinComments.append(theCoin.userComment());
    });
}

bool CollectionBaseline::fileChanged(const QString& collectionPath) const {
    const QFileInfo file(collectionPath);
    const qint64 size = file.exists() ? file.size() : -1;
    // Same size and time count as unchanged without hashing. A file missing both then and now also
    // counts as unchanged, since −1 equals −1.
    if (size == m_fileSize && (!file.exists() || file.lastModified() == m_fileTime))
        return false;
    // Only when size or time differ are the bytes hashed. A file that was touched but holds the
    // same bytes is the same file.
    return collectionFileState(collectionPath) != m_fileState;
}

CollectionBaseline::Cell CollectionBaseline::cellOf(const coin& theCoin, int y, int s) {
    return {theCoin.numbers(y, s), theCoin.hide(y, s), theCoin.value(y, s), theCoin.value2(y, s),
            theCoin.detailUserComment(y, s)};
}

QStringList CollectionBaseline::headLines(const Data& data) {
    QStringList lines{QStringLiteral("LAN %1").arg(language()), QStringLiteral("LA2 %1").arg(secondLanguage()),
                      QStringLiteral("USE ") + data.userName()};
    for (const SettingLine& setting : collectionSettings())
        lines.append(setting.tag + QLatin1Char(' ') + setting.write(data));
    for (int m = 0; m < data.getNumberOfCountries(); ++m)
        if (const countryCoinSet* country = data.existingCountry(m))
            lines.append(QStringLiteral("CDI %1 %2").arg(m).arg(country->displayIndex()));
    return lines;
}

// NaN never equals itself, so two NaN values are taken as alike explicitly.
bool CollectionBaseline::sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

QString cellText(const Data& data, int m, int k, int c, int y, int s) {
    // The country, coin set and coin must exist; they are dereferenced without a check.
    const countryCoinSet* country = data.existingCountry(m);
    const coinset* set = country->existingCoinset(k);
    const coin* theCoin = set->existingCoin(c);
    const QString year = y == 0                                                  ? QStringLiteral("????")
                         : y <= set->numberOfYears() && !set->year(y).isEmpty() ? set->year(y)
                                                                                 : QStringLiteral("#%1").arg(y);
    const QString place = s >= 1 && s <= set->numberOfStampPlaces() ? set->stampPlace(s, language())
                          : s == 0 && y == 0                         ? QString()
                                                                     : QStringLiteral("#%1").arg(s);
    return QStringLiteral("%1, %2, %3 %4").arg(country->name(language()), theCoin->name(), year, place).trimmed();
}
