#include "files/textfile.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <functional>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes map to themselves.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// A UTF-16 text begins with its byte order mark.
bool isUtf16(const QByteArray& bytes) { return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"); }

} // namespace

QString decodeText(const QByteArray& bytes) {
    if (isUtf16(bytes)) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return QString(utf16.decode(bytes.mid(2)));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return decodeWindows1252(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = decodeText(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

namespace {

// Visits the lines of text until `visit` is done; true when it is.
bool visitLines(const QString& text, const std::function<bool(const QString&)>& visit) {
    for (qsizetype start = 0; start < text.size();)
        if (visit(nextLine(text, start).toString()))
            return true;
    return false;
}

} // namespace

bool visitLeadingLines(const QString& path, const std::function<bool(const QString&)>& visit) {
    constexpr qint64 kHead = 64 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = file.read(kHead);
    if (file.error() != QFileDevice::NoError)
        return false;
    if (head.size() < kHead || isUtf16(head)) {
        head += file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        visitLines(decodeText(head), visit);
        return true;
    }
    // The head ends at its last line end, so that no line and no character is cut.
    const qsizetype lineEnd = std::max(head.lastIndexOf('\n'), head.lastIndexOf('\r'));
    if (lineEnd > 0 && visitLines(decodeText(head.left(lineEnd + 1)), visit))
        return true;
    const auto text = readText(path);
    if (!text)
        return false;
    visitLines(*text, visit);
    return true;
}

std::optional<QStringList> readTextLines(const QString& path) {
    const auto text = readText(path);
    if (!text)
        return std::nullopt;
    QStringList lines;
    for (qsizetype start = 0; start < text->size();)
        lines.append(nextLine(*text, start).toString());
    return lines;
}

QStringView nextLine(QStringView text, qsizetype& start) {
    const char16_t* const begin = text.utf16() + start;
    const char16_t* const end = text.utf16() + text.size();
    const char16_t* const lineEnd =
        std::find_if(begin, end, [](char16_t c) { return c <= u'\r' && (c == u'\n' || c == u'\r'); });
    const char16_t* next = lineEnd;
    if (next != end && *next++ == u'\r' && next != end && *next == u'\n')
        ++next;
    start = next - text.utf16();
    return QStringView(begin, lineEnd);
}

// tag and rest keep their buffers where nothing else shares them, so that a reader going through thousands of
// lines does not allocate two strings for each.
bool splitTaggedLine(QStringView line, QString& tag, QString& rest) {
    if (line.size() < 4)
        return false;
    tag.resize(3);
    for (qsizetype i = 0; i < 3; ++i)
        tag[i] = line[i].toUpper();
    rest.resize(0);
    rest.append(line.mid(4));
    return true;
}

bool isCommentLine(QStringView line) { return line.isEmpty() || line.startsWith(QLatin1Char('#')); }

// A file in UTF-16 (its byte order mark first, see decodeText) ends in a line end of two bytes.
bool endsCutOff(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(2);
    const qint64 size = file.size();
    const bool littleEndian = head == QByteArray("\xFF\xFE", 2), bigEndian = head == QByteArray("\xFE\xFF", 2);
    const int unit = littleEndian || bigEndian ? 2 : 1;
    if (size <= (unit == 2 ? 2 : 0))
        return true;
    if (!file.seek(size - unit))
        return true;
    const QByteArray tail = file.read(unit);
    const char last = tail.size() == unit ? tail[littleEndian ? 0 : unit - 1] : 0;
    const bool zeroHigh = unit == 1 || tail[littleEndian ? 1 : 0] == '\0';
    return !zeroHigh || (last != '\n' && last != '\r');
}
