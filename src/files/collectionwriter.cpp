#include "core/clock.h"
#include "files/atomicfile.h"
#include "files/backups.h"
#include "files/collectionsettings.h"
#include "files/fileheader.h"
#include "files/filenumbers.h"
#include "files/translations.h"
#include "model/data.h"

#include <QLocale>
#include <QTime>

namespace {

// The version the VER line carries. This program writes the current format whatever its own version number,
// so it never claims a version that readers take for the old format.
QString formatVersion() {
    const int program[3] = {COINBROOK_VERSION_MAJOR, COINBROOK_VERSION_MINOR, COINBROOK_VERSION_PATCH};
    const bool current = versionNumber(program[0], program[1], program[2]) >= kFirstVersionWithCoinSets;
    return current ? QStringLiteral("%1 %2 %3").arg(program[0]).arg(program[1]).arg(program[2]) : QStringLiteral("1 4 0");
}

// In memory a comment's lines end in a line feed; in the file the comment is one line with "#" between them.
QString oneLine(QString comment) {
    comment.replace(QLatin1String("\r\n"), QLatin1String("#"));
    comment.replace(QLatin1Char('\n'), QLatin1Char('#'));
    comment.replace(QLatin1Char('\r'), QLatin1Char('#'));
    return comment;
}

class CollectionWriter {
public:
    CollectionWriter(const Data& data, AtomicTextFile& file) : m_data(data), m_file(file) {}
    void write();

private:
    void writeHead();
    void writeCountry(int m, const countryCoinSet& country);
    void writeCell(const QString& address, const coin& theCoin, int y, int s);
    void line(const char* tag, const QString& fields) { m_file.writeLine(QLatin1String(tag) + QLatin1Char(' ') + fields); }
    QString decimal(double value) const { return decimalText(value, m_locale); }

    const Data& m_data;
    AtomicTextFile& m_file;
    const QLocale m_locale = fileNumberLocale();
};

void CollectionWriter::write() {
    writeHead();
    for (int m = 0; m < m_data.getNumberOfCountries(); ++m)
        if (const countryCoinSet* country = m_data.existingCountry(m))
            writeCountry(m, *country);
}

void CollectionWriter::writeHead() {
    for (const QString& header : settingsFileHeader())
        m_file.writeLine(header);
    const QLocale locale;
    line("VER", formatVersion());
    line("LAN", QString::number(language()));
    line("LA2", QString::number(secondLanguage()));
    line("DAT", locale.toString(today(), QLocale::ShortFormat) + QLatin1Char(' ') +
                    locale.toString(QTime::currentTime(), QLocale::ShortFormat));
    line("USE", m_data.userName());
    for (const SettingLine& setting : collectionSettings())
        m_file.writeLine(setting.tag + QLatin1Char(' ') + setting.write(m_data));
}

// Only coins that exist at all are written: their unknown cell, every variant the catalogue issued, and the
// coin's comment.
void CollectionWriter::writeCountry(int m, const countryCoinSet& country) {
    line("CDI", QStringLiteral("%1 %2").arg(m).arg(country.displayIndex()));
    for (int k = 0; k < country.getNumberOfCoinSets(); ++k) {
        const coinset* set = country.existingCoinset(k);
        for (int c = 0; set && c < set->coinSlots(); ++c) {
            const coin* theCoin = set->existingCoin(c);
            if (!theCoin || !theCoin->existsAtAll())
                continue;
            const QString address = QStringLiteral("%1 %2 %3 ").arg(m).arg(k).arg(c);
            writeCell(address, *theCoin, 0, 0);
            for (int y = 1; y <= theCoin->numberOfYears(); ++y)
                for (int s = 1; s <= theCoin->numberOfStampPlaces(); ++s)
                    if (theCoin->exists(y, s))
                        writeCell(address, *theCoin, y, s);
            if (!theCoin->userComment().isEmpty())
                line("CUC", address + oneLine(theCoin->userComment()));
        }
    }
}

// The unknown cell has no VIN and VI2 lines: its initial values are always the values read.
void CollectionWriter::writeCell(const QString& address, const coin& theCoin, int y, int s) {
    const bool variant = y > 0;
    const QString at = address + QString::number(y) + QLatin1Char(' ') + QString::number(s) + QLatin1Char(' ');
    line("NUM", at + QString::number(theCoin.numbers(y, s)));
    line("NIN", at + QString::number(theCoin.numbersInitial(y, s)));
    line("VAL", at + decimal(theCoin.value(y, s)));
    if (variant)
        line("VIN", at + decimal(theCoin.valueInitial(y, s)));
    line("VA2", at + decimal(theCoin.value2(y, s)));
    if (variant)
        line("VI2", at + decimal(theCoin.value2Initial(y, s)));
    line("HID", at + QString::number(Data::numberFromFlag(theCoin.hide(y, s))));
    if (!theCoin.detailUserComment(y, s).isEmpty())
        line("DUC", at + theCoin.detailUserComment(y, s));
}

} // namespace

bool Data::saveUserData(const QString& path, UserMessages& messages) const {
    AtomicTextFile file(path);
    CollectionWriter(*this, file).write();
    keepBackup(path);
    if (file.commit())
        return true;
    informWriteFailure(messages, path, file.errorString());
    return false;
}
