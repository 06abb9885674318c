#include "core/clock.h"
#include "files/atomicfile.h"
#include "files/backups.h"
#include "files/collectionsettings.h"
#include "files/fileheader.h"
#include "files/filenumbers.h"
#include "files/translations.h"
#include "model/data.h"

#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <charconv>
#include <iterator>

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

void appendNumber(QByteArray& utf8, int n) {
    char digits[12];
    utf8.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
}

// A record line put together in place: its tag, the address of its cell, then one value.
class RecordLine {
public:
    RecordLine(const char* tag, QByteArrayView address) {
        m_end = std::copy(tag, tag + 3, m_line);
        *m_end++ = ' ';
        m_end = std::copy(address.begin(), address.end(), m_end);
    }
    RecordLine& number(int n) {
        m_end = std::to_chars(m_end, std::end(m_line), n).ptr;
        return *this;
    }
    RecordLine& decimal(double value, const DecimalWriter& decimals) {
        m_end = decimals.write(m_end, value);
        return *this;
    }
    QByteArrayView utf8() const { return QByteArrayView(m_line, m_end - m_line); }

private:
    // A tag, an address of five numbers and one value.
    char m_line[4 + 5 * 7 + DecimalWriter::kLongest];
    char* m_end;
};

// Writes a collection in the order of its format. The records, tens of thousands of lines, are put together
// directly in UTF-8.
class CollectionWriter {
public:
    CollectionWriter(const Data& data, AtomicTextFile& file) : m_data(data), m_file(file) {}
    void write();

private:
    void writeHead();
    void writeCountry(int m, const countryCoinSet& country);
    void writeCell(const QByteArray& address, const coin& theCoin, int y, int s);
    void line(const char* tag, const QString& fields) { m_file.writeLine(QLatin1String(tag) + QLatin1Char(' ') + fields); }
    void countRecord(const char* tag, const QByteArray& address, int n);
    void valueRecord(const char* tag, const QByteArray& address, double value);
    void textRecord(const char* tag, const QByteArray& address, const QString& text);

    const Data& m_data;
    AtomicTextFile& m_file;
    const DecimalWriter m_decimals;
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
            QByteArray address;
            for (const int field : {m, k, c}) {
                appendNumber(address, field);
                address += ' ';
            }
            writeCell(address, *theCoin, 0, 0);
            for (int y = 1; y <= theCoin->numberOfYears(); ++y)
                for (int s = 1; s <= theCoin->numberOfStampPlaces(); ++s)
                    if (theCoin->exists(y, s))
                        writeCell(address, *theCoin, y, s);
            if (!theCoin->userComment().isEmpty())
                textRecord("CUC", address, oneLine(theCoin->userComment()));
        }
    }
}

// The unknown cell has no VIN and VI2 lines: its initial values are always the values read.
void CollectionWriter::writeCell(const QByteArray& address, const coin& theCoin, int y, int s) {
    const bool variant = y > 0;
    QByteArray at = address;
    appendNumber(at, y);
    at += ' ';
    appendNumber(at, s);
    at += ' ';
    countRecord("NUM", at, theCoin.numbers(y, s));
    countRecord("NIN", at, theCoin.numbersInitial(y, s));
    valueRecord("VAL", at, theCoin.value(y, s));
    if (variant)
        valueRecord("VIN", at, theCoin.valueInitial(y, s));
    valueRecord("VA2", at, theCoin.value2(y, s));
    if (variant)
        valueRecord("VI2", at, theCoin.value2Initial(y, s));
    countRecord("HID", at, Data::numberFromFlag(theCoin.hide(y, s)));
    if (!theCoin.detailUserComment(y, s).isEmpty())
        textRecord("DUC", at, theCoin.detailUserComment(y, s));
}

void CollectionWriter::countRecord(const char* tag, const QByteArray& address, int n) {
    m_file.writeUtf8Line(RecordLine(tag, address).number(n).utf8());
}

void CollectionWriter::valueRecord(const char* tag, const QByteArray& address, double value) {
    m_file.writeUtf8Line(RecordLine(tag, address).decimal(value, m_decimals).utf8());
}

void CollectionWriter::textRecord(const char* tag, const QByteArray& address, const QString& text) {
    m_file.writeUtf8Line(QByteArray(tag) + ' ' + address + text.toUtf8());
}

} // namespace

bool Data::saveUserData(const QString& path, UserMessages& messages) const {
    AtomicTextFile file(path);
    file.reserve(QFileInfo(path).size() + 65536);
    CollectionWriter(*this, file).write();
    keepBackup(path);
    if (file.commit())
        return true;
    informWriteFailure(messages, path, file.errorString());
    return false;
}
