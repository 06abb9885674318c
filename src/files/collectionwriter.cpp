#include "files/collectionwriter.h"

#include "core/clock.h"
#include "core/language.h"
#include "files/atomicfile.h"
#include "files/collectionsettings.h"
#include "files/fileheader.h"
#include "files/filenumbers.h"
#include "model/data.h"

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

// The address fields of a record as written, each followed by a blank: "m k c " for a coin, "m k c y s " for
// one of its cells.
struct RecordAddress {
    void add(int field) {
        // The last place is kept for the blank.
        m_size = int(std::to_chars(m_text + m_size, std::end(m_text) - 1, field).ptr - m_text);
        m_text[m_size++] = ' ';
    }
    char* copyTo(char* out) const { return std::copy_n(m_text, m_size, out); }
    QByteArray utf8() const { return QByteArray(m_text, m_size); }

    static constexpr int kLongest = 5 * 7;

private:
    char m_text[kLongest];
    int m_size = 0;
};

// Writes a collection in the order of its format. Its records, tens of thousands of lines, are put together in
// place in the file's text.
class CollectionWriter {
public:
    CollectionWriter(const Data& data, AtomicTextFile& file) : m_data(data), m_file(file) {}
    void write();

private:
    void writeHead();
    void writeCountry(int m, const countryCoinSet& country);
    void writeCell(const RecordAddress& coinAddress, const coin& theCoin, int y, int s);
    void line(const char* tag, const QString& fields) { m_file.writeLine(QLatin1String(tag) + QLatin1Char(' ') + fields); }
    char* beginRecord(const char* tag, const RecordAddress& address, int room);
    void countRecord(const char* tag, const RecordAddress& address, int n);
    void valueRecord(const char* tag, const RecordAddress& address, double value);
    void textRecord(const char* tag, const RecordAddress& address, const QString& text);

    const Data& m_data;
    AtomicTextFile& m_file;
    const DecimalWriter m_decimals;
};

void CollectionWriter::write() {
    writeHead();
    for (int m = 0; m < m_data.getNumberOfCountries(); ++m)
        if (const countryCoinSet* country = m_data.existingCountry(m))
            writeCountry(m, *country);
    for (const QString& record : m_data.unlistedRecords())
        m_file.writeLine(record);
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
            RecordAddress address;
            for (const int field : {m, k, c})
                address.add(field);
            writeCell(address, *theCoin, 0, 0);
            for (int y = 1; y <= theCoin->numberOfYears(); ++y)
                for (int s = 1; s <= theCoin->numberOfStampPlaces(); ++s)
                    if (theCoin->exists(y, s))
                        writeCell(address, *theCoin, y, s);
            if (!theCoin->userComment().isEmpty())
                textRecord("CUC", address, oneLineComment(theCoin->userComment()));
        }
    }
}

// The unknown cell has no VIN and VI2 lines: its initial values are always the values read.
void CollectionWriter::writeCell(const RecordAddress& coinAddress, const coin& theCoin, int y, int s) {
    const bool variant = y > 0;
    RecordAddress at = coinAddress;
    at.add(y);
    at.add(s);
    countRecord("NUM", at, theCoin.numbers(y, s));
    countRecord("NIN", at, theCoin.numbersInitial(y, s));
    valueRecord("VAL", at, theCoin.value(y, s));
    if (variant)
        valueRecord("VIN", at, theCoin.valueInitial(y, s));
    valueRecord("VA2", at, theCoin.value2(y, s));
    if (variant)
        valueRecord("VI2", at, theCoin.value2Initial(y, s));
    countRecord("HID", at, Data::numberFromFlag(theCoin.hide(y, s)));
    if (const QString comment = theCoin.detailUserComment(y, s); !comment.isEmpty())
        textRecord("DUC", at, comment);
}

char* CollectionWriter::beginRecord(const char* tag, const RecordAddress& address, int room) {
    char* out = std::copy_n(tag, 3, m_file.beginLine(4 + RecordAddress::kLongest + room));
    *out++ = ' ';
    return address.copyTo(out);
}

void CollectionWriter::countRecord(const char* tag, const RecordAddress& address, int n) {
    char* out = beginRecord(tag, address, 12);
    m_file.endLine(std::to_chars(out, out + 12, n).ptr);
}

void CollectionWriter::valueRecord(const char* tag, const RecordAddress& address, double value) {
    m_file.endLine(m_decimals.write(beginRecord(tag, address, DecimalWriter::kLongest), value));
}

void CollectionWriter::textRecord(const char* tag, const RecordAddress& address, const QString& text) {
    m_file.writeUtf8Line(QByteArray(tag) + ' ' + address.utf8() + text.toUtf8());
}

} // namespace

QString oneLineComment(QString comment) {
    comment.replace(QLatin1String("\r\n"), QLatin1String("#"));
    comment.replace(QLatin1Char('\n'), QLatin1Char('#'));
    comment.replace(QLatin1Char('\r'), QLatin1Char('#'));
    return comment;
}

QString commentOfLine(QString line) { return line.replace(QLatin1Char('#'), QLatin1Char('\n')); }

void writeCollection(const Data& data, AtomicTextFile& file) { CollectionWriter(data, file).write(); }
