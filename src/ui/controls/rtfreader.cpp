#include "ui/controls/rtfreader.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

namespace {

enum class Destination { Text, FontTable, Skipped };

// What a group inherits from its parent and gets back at its end.
struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the document's default size
    int font = -1;      // -1: the default font
    int unicodeSkip = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Groups whose content is not text of the document.
const QSet<QByteArray>& skippedDestinations() {
    static const QSet<QByteArray> names{
        "colortbl",   "stylesheet",  "info",        "pict",      "object",    "header",  "headerl",
        "headerr",    "headerf",     "footer",      "footerl",   "footerr",   "footerf", "footnote",
        "fldinst",    "listtable",   "listoverridetable",        "revtbl",    "rsidtbl", "xmlnstbl",
        "themedata",  "colorschememapping",         "latentstyles",          "datastore",         "filetbl",
        "pn",         "shp",         "shpinst",     "nonshppict", "template", "generator", "userprops",
        "docvar",     "private",     "annotation",  "atnid",     "atnauthor", "bkmkstart", "bkmkend"};
    return names;
}

// Single characters named by a control word.
const QHash<QByteArray, QChar>& namedCharacters() {
    static const QHash<QByteArray, QChar> characters{
        {"line", QChar(QChar::LineSeparator)}, {"tab", QChar('\t')},       {"cell", QChar('\t')},
        {"emdash", QChar(0x2014)},             {"endash", QChar(0x2013)},  {"lquote", QChar(0x2018)},
        {"rquote", QChar(0x2019)},             {"ldblquote", QChar(0x201C)}, {"rdblquote", QChar(0x201D)},
        {"bullet", QChar(0x2022)},             {"emspace", QChar(0x2003)}, {"enspace", QChar(0x2002)}};
    return characters;
}

// The code page of a font's \fcharset; 0 for the document's ANSI code page.
int charsetCodePage(int charset) {
    static const QHash<int, int> pages{{2, 1252},    {77, 10000}, {128, 932}, {129, 949}, {134, 936},
                                       {136, 950},   {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255},
                                       {178, 1256},  {186, 1257}, {204, 1251}, {222, 874}, {238, 1250},
                                       {255, 437}};
    return pages.value(charset, 0);
}

QByteArray codecName(int codePage) {
    switch (codePage) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 437:
    case 850: return "IBM" + QByteArray::number(codePage);
    default: return "windows-" + QByteArray::number(codePage);
    }
}

class RtfReader {
public:
    RtfReader(const QByteArray& bytes, QTextDocument& document) : m_bytes(bytes), m_cursor(&document) {}
    void run();

private:
    void openGroup();
    bool closeGroup();
    void readControl();
    void controlWord(const QByteArray& word, bool hasParameter, int parameter);
    bool formatWord(const QByteArray& word, bool hasParameter, int parameter);
    void documentWord(const QByteArray& word, bool hasParameter, int parameter);
    void controlSymbol(char symbol);
    bool skipsFallback();
    void addByte(char byte);
    void addText(const QString& text);
    void flushBytes();
    void flushRun();
    void endParagraph();
    QTextCharFormat runFormat() const;

    const QByteArray& m_bytes;
    int m_pos = 0;
    QTextCursor m_cursor;
    QVector<GroupState> m_groups;
    GroupState m_state;
    QByteArray m_pendingBytes;
    QString m_run;
    QTextCharFormat m_runFormat;
    bool m_paragraphPending = false;
    int m_fallbackToSkip = 0;
    int m_ansiCodePage = 1252;
    int m_defaultFont = 0;
    int m_fontBeingDefined = -1;
    QHash<int, int> m_fontCharsets;
};

void RtfReader::run() {
    while (m_pos < m_bytes.size()) {
        const char c = m_bytes[m_pos];
        if (c == '{') {
            ++m_pos;
            openGroup();
        } else if (c == '}') {
            ++m_pos;
            if (!closeGroup())
                break;
        } else if (c == '\\') {
            readControl();
        } else {
            ++m_pos;
            if (c != '\r' && c != '\n' && !skipsFallback())
                addByte(c);
        }
    }
    flushBytes();
    flushRun();
    if (!m_paragraphPending)
        endParagraph();
}

void RtfReader::openGroup() {
    flushBytes();
    m_fallbackToSkip = 0;
    m_groups.append(m_state);
}

// False when the outermost group has ended: the document is complete, and its last paragraph keeps the
// state it ended in.
bool RtfReader::closeGroup() {
    flushBytes();
    m_fallbackToSkip = 0;
    if (m_groups.size() <= 1)
        return false;
    m_state = m_groups.takeLast();
    return true;
}

void RtfReader::readControl() {
    ++m_pos;
    if (m_pos >= m_bytes.size())
        return;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isLetter(m_bytes[m_pos])) {
        controlSymbol(m_bytes[m_pos++]);
        return;
    }
    const int start = m_pos;
    while (m_pos < m_bytes.size() && isLetter(m_bytes[m_pos]))
        ++m_pos;
    const QByteArray word = m_bytes.mid(start, m_pos - start);
    const int numberStart = m_pos;
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == '-')
        ++m_pos;
    while (m_pos < m_bytes.size() && isDigit(m_bytes[m_pos]))
        ++m_pos;
    const QByteArray number = m_bytes.mid(numberStart, m_pos - numberStart);
    bool hasParameter = false;
    const int parameter = number.toInt(&hasParameter);
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ')
        ++m_pos;
    if (word == "bin") {
        m_pos = static_cast<int>(qMin<qint64>(m_bytes.size(), qint64(m_pos) + qMax(0, parameter)));
        return;
    }
    if (word != "u" && skipsFallback())
        return;
    controlWord(word, hasParameter, parameter);
}

// The characters that stand in for a \uN character, for readers without Unicode, are dropped.
bool RtfReader::skipsFallback() {
    if (m_fallbackToSkip <= 0)
        return false;
    --m_fallbackToSkip;
    return true;
}

void RtfReader::controlSymbol(char symbol) {
    if (symbol == '\'') {
        const QByteArray hex = m_bytes.mid(m_pos, 2);
        m_pos += static_cast<int>(hex.size());
        bool ok = false;
        const int byte = hex.toInt(&ok, 16);
        if (!skipsFallback() && ok && hex.size() == 2)
            addByte(static_cast<char>(byte));
        return;
    }
    if (skipsFallback())
        return;
    flushBytes();
    switch (symbol) {
    case '\\':
    case '{':
    case '}': addText(QString(QLatin1Char(symbol))); break;
    case '~': addText(QString(QChar(QChar::Nbsp))); break;
    case '_': addText(QString(QChar(0x2011))); break;
    case '-': addText(QString(QChar(QChar::SoftHyphen))); break;
    case '*': m_state.destination = Destination::Skipped; break;
    case '\r':
    case '\n': endParagraph(); break;
    default: break;
    }
}

void RtfReader::controlWord(const QByteArray& word, bool hasParameter, int parameter) {
    flushBytes();
    if (m_state.destination == Destination::Skipped)
        return;
    if (m_state.destination == Destination::FontTable) {
        if (word == "f")
            m_fontBeingDefined = parameter;
        else if (word == "fcharset")
            m_fontCharsets[m_fontBeingDefined] = parameter;
        return;
    }
    if (skippedDestinations().contains(word)) {
        m_state.destination = Destination::Skipped;
    } else if (word == "fonttbl") {
        m_state.destination = Destination::FontTable;
    } else if (word == "u") {
        // Writers give characters above 32767 as negative numbers.
        const int code = parameter < 0 ? parameter + 65536 : parameter;
        if (hasParameter && code > 0 && code <= 0xFFFF)
            addText(QString(QChar(static_cast<char16_t>(code))));
        m_fallbackToSkip = m_state.unicodeSkip;
    } else if (word == "par" || word == "sect" || word == "page" || word == "row") {
        endParagraph();
    } else if (namedCharacters().contains(word)) {
        addText(QString(namedCharacters().value(word)));
    } else if (!formatWord(word, hasParameter, parameter)) {
        documentWord(word, hasParameter, parameter);
    }
}

bool RtfReader::formatWord(const QByteArray& word, bool hasParameter, int parameter) {
    const bool on = !hasParameter || parameter != 0;
    if (word == "b")
        m_state.bold = on;
    else if (word == "i")
        m_state.italic = on;
    else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash")
        m_state.underline = on;
    else if (word == "ulnone")
        m_state.underline = false;
    else if (word == "fs")
        m_state.halfPoints = hasParameter ? parameter : 24;
    else if (word == "f")
        m_state.font = parameter;
    else if (word == "plain") {
        m_state.bold = m_state.italic = m_state.underline = false;
        m_state.halfPoints = 0;
        m_state.font = -1;
    } else if (word == "pard" || word == "ql")
        m_state.alignment = Qt::AlignLeft;
    else if (word == "qc")
        m_state.alignment = Qt::AlignHCenter;
    else if (word == "qr")
        m_state.alignment = Qt::AlignRight;
    else if (word == "qj")
        m_state.alignment = Qt::AlignJustify;
    else if (word == "uc")
        m_state.unicodeSkip = qMax(0, parameter);
    else
        return false;
    return true;
}

// Control words of the whole document; all others are ignored, and the text around them kept.
void RtfReader::documentWord(const QByteArray& word, bool hasParameter, int parameter) {
    if (word == "ansicpg" && hasParameter)
        m_ansiCodePage = parameter;
    else if (word == "mac")
        m_ansiCodePage = 10000;
    else if (word == "pc")
        m_ansiCodePage = 437;
    else if (word == "pca")
        m_ansiCodePage = 850;
    else if (word == "deff")
        m_defaultFont = parameter;
}

void RtfReader::addByte(char byte) {
    if (m_state.destination == Destination::Text)
        m_pendingBytes.append(byte);
}

// Bytes are decoded together, so that the two bytes of an East Asian character stay one character.
void RtfReader::flushBytes() {
    if (m_pendingBytes.isEmpty())
        return;
    const int font = m_state.font >= 0 ? m_state.font : m_defaultFont;
    int codePage = charsetCodePage(m_fontCharsets.value(font, 0));
    if (codePage == 0)
        codePage = m_ansiCodePage;
    QStringDecoder decoder(codecName(codePage).constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(codecName(1252).constData());
    const QString text = decoder.decode(m_pendingBytes);
    m_pendingBytes.clear();
    addText(text);
}

QTextCharFormat RtfReader::runFormat() const {
    QTextCharFormat format;
    if (m_state.bold)
        format.setFontWeight(QFont::Bold);
    if (m_state.italic)
        format.setFontItalic(true);
    if (m_state.underline)
        format.setFontUnderline(true);
    if (m_state.halfPoints > 0)
        format.setFontPointSize(m_state.halfPoints / 2.0);
    return format;
}

void RtfReader::addText(const QString& text) {
    if (m_state.destination != Destination::Text || text.isEmpty())
        return;
    if (m_paragraphPending) {
        m_cursor.insertBlock();
        m_paragraphPending = false;
    }
    const QTextCharFormat format = runFormat();
    if (format != m_runFormat)
        flushRun();
    m_runFormat = format;
    m_run += text;
}

void RtfReader::flushRun() {
    if (!m_run.isEmpty())
        m_cursor.insertText(m_run, m_runFormat);
    m_run.clear();
}

// A paragraph mark ends the paragraph with the alignment in force. The next paragraph only begins with
// text or another mark, so the mark that ends the document's last paragraph adds no empty one.
void RtfReader::endParagraph() {
    if (m_state.destination != Destination::Text)
        return;
    flushRun();
    if (m_paragraphPending)
        m_cursor.insertBlock();
    QTextBlockFormat format = m_cursor.blockFormat();
    format.setAlignment(m_state.alignment);
    m_cursor.setBlockFormat(format);
    m_paragraphPending = true;
}

} // namespace

bool isRtf(const QByteArray& bytes) {
    QByteArray start = bytes.left(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.trimmed().startsWith("{\\rtf");
}

void readRtf(const QByteArray& bytes, QTextDocument& document) {
    document.clear();
    RtfReader(bytes, document).run();
}
