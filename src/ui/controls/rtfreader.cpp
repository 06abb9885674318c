/*
 * Reads RTF bytes into a QTextDocument and reports whether anything was left out or approximated.
 * readRtf() clears the document and runs one RtfReader over the bytes. run() walks braces, control
 * words and text bytes, and a stack of GroupState saves and restores the formatting and the
 * destination at each group. Text bytes are gathered and decoded in the code page of the font in
 * force, then addText() sends them to a field instruction, the font table or the document. Text of
 * one format is inserted as one run, and paragraph breaks are deferred so no empty paragraph
 * trails the last.
 */
#include "ui/controls/rtfreader.h"

#include "ui/controls/rtfwords.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

namespace {

// Where the current group's text and control words go; a group inherits its parent's and gets it
// back at its close.
enum class Destination {
    Text,
    FontTable,
    ColourTable,
    FieldInstruction,
    Optional, // just after {\* : the next control word names the destination
    Skipped,
};

// What a group inherits from its parent and gets back at its end.
struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int halfPoints = 0; // 0: the document's default size
    int font = -1;      // -1: the default font
    int colour = 0;     // index in the colour table; 0 and colours not in the table: the default colour
    int highlight = 0;
    int unicodeSkip = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString link; // the target of the HYPERLINK field the text lies in
};

// The target of a field instruction `HYPERLINK "target"` (field-code escapes \\ and \" undone, control
// characters dropped); `plain` tells whether the instruction says nothing more.
struct Hyperlink {
    QString target;
    bool plain = false;
};

// Gives an empty Hyperlink, not plain, unless HYPERLINK is followed by white space; "HYPERLINKS x"
// and a bare "HYPERLINK" give none.
Hyperlink hyperlinkOf(const QString& instruction) {
    const QString text = instruction.trimmed();
    const QLatin1String keyword("HYPERLINK");
    if (!text.startsWith(keyword, Qt::CaseInsensitive) || text.size() == keyword.size() ||
        !text[keyword.size()].isSpace())
        return {};
    const QString argument = text.mid(keyword.size()).trimmed();
    Hyperlink link;
    qsizetype end = 0;
    if (argument.startsWith(QLatin1Char('"'))) {
        end = 1;
        for (; end < argument.size() && argument[end] != QLatin1Char('"'); ++end) {
            // A backslash takes the next character as it is, so \" inside the quotes does not end
            // the target.
            if (argument[end] == QLatin1Char('\\') && end + 1 < argument.size())
                ++end;
            link.target += argument[end];
        }
        // Steps past the closing quote, or past the end when none came, so that mid(end) is what
        // follows the target.
        ++end;
    } else {
        // Unquoted, the target runs to the first white space.
        for (; end < argument.size() && !argument[end].isSpace(); ++end)
            link.target += argument[end];
    }
    // An address holds no control characters; kept, they would not survive a save of the notes unchanged.
    link.target.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    // `HYPERLINK "x" \o "tip"` gives target x but is not plain, so the reader marks the file
    // simplified.
    link.plain = !link.target.isEmpty() && argument.mid(end).trimmed().isEmpty();
    return link;
}

// One pass over one byte array: construct, call run() once, then drop it.
class RtfReader {
public:
    RtfReader(const QByteArray& bytes, QTextDocument& document) : m_bytes(bytes), m_cursor(&document) {}
    RtfFidelity run();

private:
    void openGroup();
    bool closeGroup();
    void readControl();
    void controlWord(const QByteArray& word, bool hasParameter, int parameter);
    void unicodeCharacter(bool hasParameter, int parameter);
    void optionalDestination(const QByteArray& word);
    void tableWord(const QByteArray& word, int parameter);
    void textWord(const QByteArray& word, bool hasParameter, int parameter);
    bool destinationWord(const QByteArray& word);
    bool formatWord(const QByteArray& word, bool hasParameter, int parameter);
    bool documentWord(const QByteArray& word, bool hasParameter, int parameter);
    void controlSymbol(char symbol);
    bool skipsFallback();
    void addByte(char byte);
    void addText(const QString& text);
    void addFontNameText(const QString& text);
    void addColourEntry();
    void flushBytes();
    QStringDecoder& decoderFor(int codePage);
    void flushRun();
    void endParagraph();
    QTextCharFormat runFormat() const;
    void simplified() { m_fidelity = RtfFidelity::Simplified; }

    // A reference, so the bytes must outlive the reader, as they do inside readRtf().
    const QByteArray& m_bytes;
    int m_pos = 0;
    QTextCursor m_cursor;
    QVector<GroupState> m_groups;
    GroupState m_state;
    // Text bytes not yet decoded; flushed before every control word and brace, so each piece is
    // decoded in the code page in force when it was read.
    QByteArray m_pendingBytes;
    QString m_run;
    QTextCharFormat m_runFormat;
    // A paragraph mark was read but its new block is not yet inserted; see endParagraph().
    bool m_paragraphPending = false;
    int m_fallbackToSkip = 0;
    int m_ansiCodePage = 1252;
    int m_defaultFont = 0;
    // Set by the last \fN in the font table; the key for its fcharset and its name.
    int m_fontBeingDefined = -1;
    QString m_fontName;
    QHash<int, int> m_fontCharsets;
    QHash<int, QString> m_fontNames;
    // -1: the current colour-table entry has no such word yet.
    int m_red = -1, m_green = -1, m_blue = -1;
    QVector<QColor> m_colours;
    QString m_instruction;
    // The code page m_decoder was made for; 0 before the first.
    int m_decoderPage = 0;
    QStringDecoder m_decoder;
    RtfFidelity m_fidelity = RtfFidelity::Full;
};

RtfFidelity RtfReader::run() {
    // One edit block for the whole file: outside one, every insertion lays the document out again.
    m_cursor.beginEditBlock();
    // Reading stops at the end of the bytes or at the brace closing the outermost group; anything
    // after it is ignored.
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
            // Line ends in RTF are not text; a break comes from \par or from a backslash before
            // the line end.
            if (c != '\r' && c != '\n' && !skipsFallback())
                addByte(c);
        }
    }
    flushBytes();
    flushRun();
    // Closes the last paragraph unless a mark already did, so its alignment is set either way.
    if (!m_paragraphPending)
        endParagraph();
    m_cursor.endEditBlock();
    return m_fidelity;
}

void RtfReader::openGroup() {
    // Bytes read so far belong to the parent group, so they are decoded before the child can
    // change the font.
    flushBytes();
    m_fallbackToSkip = 0;
    // The parent's state is saved, and the child goes on from a copy of it in m_state.
    m_groups.append(m_state);
}

// False when the outermost group has ended: the document is complete, and its last paragraph keeps the
// state it ended in. The end of a field's instruction makes the rest of the field a link when it is one.
bool RtfReader::closeGroup() {
    flushBytes();
    m_fallbackToSkip = 0;
    // With no saved state or only the outermost one, this brace closes the document.
    if (m_groups.size() <= 1)
        return false;
    const Destination closing = m_state.destination;
    m_state = m_groups.takeLast();
    // The instruction is read only when its whole group closes, not a group inside it. Its link
    // goes into the restored state, which the field's result group then inherits.
    if (closing == Destination::FieldInstruction && m_state.destination != Destination::FieldInstruction) {
        const Hyperlink link = hyperlinkOf(m_instruction);
        if (!link.plain)
            simplified();
        m_state.link = link.target;
    }
    if (closing == Destination::FontTable)
        m_fontName.clear(); // a font's entry ended without its semicolon
    return true;
}

void RtfReader::readControl() {
    ++m_pos;
    // A backslash at the very end of the bytes is dropped.
    if (m_pos >= m_bytes.size())
        return;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A backslash followed by anything but a letter is a one-character control symbol.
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
    // toInt fails on an empty or lone "-" number, so \b gives hasParameter false and \b0 gives
    // true with 0.
    const int parameter = number.toInt(&hasParameter);
    // One space after a control word is its delimiter, not text.
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ')
        ++m_pos;
    // \binN is followed by N raw bytes, skipped whole, capped at the end of the bytes; a negative
    // N skips none.
    if (word == "bin") {
        m_pos = static_cast<int>(qMin<qint64>(m_bytes.size(), qint64(m_pos) + qMax(0, parameter)));
        if (m_state.destination == Destination::Text)
            simplified();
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
        // \'hh takes at most two hex digits; fewer, near the end of the bytes, are consumed but
        // give no byte.
        const QByteArray hex = m_bytes.mid(m_pos, 2);
        m_pos += static_cast<int>(hex.size());
        bool ok = false;
        const int byte = hex.toInt(&ok, 16);
        // Checked after the digits are consumed, so a dropped \'hh leaves no digits behind as
        // text.
        if (skipsFallback())
            return;
        if (ok && hex.size() == 2)
            addByte(static_cast<char>(byte));
        else if (m_state.destination == Destination::Text)
            simplified();
        return;
    }
    if (skipsFallback())
        return;
    // Bytes before the symbol are placed first, so the symbol lands after them.
    flushBytes();
    switch (symbol) {
    case '\\':
    case '{':
    case '}': addText(QString(QLatin1Char(symbol))); break;
    case '~': addText(QString(QChar(QChar::Nbsp))); break;
    // \_ is a non-breaking hyphen, U+2011.
    case '_': addText(QString(QChar(0x2011))); break;
    case '-': addText(QString(QChar(QChar::SoftHyphen))); break;
    case '*':
        // In text, \* makes the next word an optional destination; inside any other destination
        // the group is skipped.
        m_state.destination =
            m_state.destination == Destination::Text ? Destination::Optional : Destination::Skipped;
        break;
    case '\r':
    // A backslash before a line end is a paragraph mark, the same as \par.
    case '\n': endParagraph(); break;
    default:
        if (m_state.destination == Destination::Text)
            simplified();
        break;
    }
}

void RtfReader::controlWord(const QByteArray& word, bool hasParameter, int parameter) {
    flushBytes();
    if (word == "u") {
        unicodeCharacter(hasParameter, parameter);
        return;
    }
    // The group's destination picks the handler; the font and colour tables read only their entry
    // words.
    switch (m_state.destination) {
    case Destination::Skipped:
    case Destination::FieldInstruction: return; // an instruction's formatting changes nothing shown
    case Destination::Optional: optionalDestination(word); return;
    case Destination::FontTable:
    case Destination::ColourTable: tableWord(word, parameter); return;
    case Destination::Text: textWord(word, hasParameter, parameter); return;
    }
}

void RtfReader::unicodeCharacter(bool hasParameter, int parameter) {
    // Writers give characters above 32767 as negative numbers.
    const int code = parameter < 0 ? parameter + 65536 : parameter;
    if (hasParameter && code >= 0 && code <= 0xFFFF)
        addText(QString(QChar(static_cast<char16_t>(code))));
    else if (m_state.destination == Destination::Text)
        simplified();
    // The next unicodeSkip characters, bytes or control words are the fallback and are dropped.
    m_fallbackToSkip = m_state.unicodeSkip;
}

// {\*\word …}: a destination a reader may leave out when it does not know it.
void RtfReader::optionalDestination(const QByteArray& word) {
    // An instruction is gathered even in an optional group, for hyperlinkOf() when the group
    // closes.
    if (word == "fldinst") {
        m_state.destination = Destination::FieldInstruction;
        m_instruction.clear();
        return;
    }
    m_state.destination = Destination::Skipped;
    // Unknown optional destinations are dropped; only those not listed as harmless lower the
    // fidelity.
    if (!isHarmlessDestination(word))
        simplified();
}

void RtfReader::tableWord(const QByteArray& word, int parameter) {
    // \fN starts a font entry and \fcharsetN gives its character set; colour words give the entry
    // the next semicolon ends, each clamped to 0…255.
    if (word == "f")
        m_fontBeingDefined = parameter;
    else if (word == "fcharset")
        m_fontCharsets[m_fontBeingDefined] = parameter;
    else if (word == "red")
        m_red = qBound(0, parameter, 255);
    else if (word == "green")
        m_green = qBound(0, parameter, 255);
    else if (word == "blue")
        m_blue = qBound(0, parameter, 255);
}

void RtfReader::textWord(const QByteArray& word, bool hasParameter, int parameter) {
    // Destinations first, then character and paragraph formatting, then document settings; the
    // first handler that knows the word ends the search.
    if (destinationWord(word) || formatWord(word, hasParameter, parameter) ||
        documentWord(word, hasParameter, parameter))
        return;
    if (word == "par") {
        endParagraph();
    } else if (word == "sect" || word == "page" || word == "row") {
        endParagraph();
        simplified();
    } else if (word == "cell") {
        // A table cell becomes a tab, keeping the row's texts on one line.
        addText(QStringLiteral("\t"));
        simplified();
    } else if (const QChar named = namedCharacter(word); !named.isNull()) {
        addText(QString(named));
    } else if (!isHarmlessWord(word)) {
        simplified();
    }
}

bool RtfReader::destinationWord(const QByteArray& word) {
    // A table destination lasts only to the close of its group, which restores the one before.
    if (word == "fonttbl") {
        m_state.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        m_state.destination = Destination::ColourTable;
        // A new colour table replaces any earlier one, so its indexes start again at 0.
        m_colours.clear();
    } else if (word == "fldinst") {
        optionalDestination(word);
    } else if (isHarmlessDestination(word)) {
        m_state.destination = Destination::Skipped;
    } else if (isShownDestination(word)) {
        m_state.destination = Destination::Skipped;
        simplified();
    } else {
        // \field and \fldrslt keep the destination, so a field's result shows as ordinary text.
        return word == "field" || word == "fldrslt";
    }
    return true;
}

bool RtfReader::formatWord(const QByteArray& word, bool hasParameter, int parameter) {
    // No number or any non-zero one turns a property on, and \b0 turns it off; \fs alone means 24
    // half-points.
    const bool on = !hasParameter || parameter != 0;
    if (word == "b")
        m_state.bold = on;
    else if (word == "i")
        m_state.italic = on;
    else if (word == "ul")
        m_state.underline = on;
    else if (word == "ulnone")
        m_state.underline = false;
    else if (word == "strike")
        m_state.strike = on;
    else if (word == "super")
        m_state.vertical = QTextCharFormat::AlignSuperScript;
    else if (word == "sub")
        m_state.vertical = QTextCharFormat::AlignSubScript;
    else if (word == "nosupersub")
        m_state.vertical = QTextCharFormat::AlignNormal;
    else if (word == "fs")
        m_state.halfPoints = hasParameter ? parameter : 24;
    else if (word == "f")
        m_state.font = parameter;
    else if (word == "cf")
        m_state.colour = parameter;
    else if (word == "highlight")
        m_state.highlight = parameter;
    else if (word == "plain") {
        // A default GroupState gives the plain values; alignment, destination, link and
        // unicodeSkip stay as they are.
        const GroupState plain;
        m_state.bold = m_state.italic = m_state.underline = m_state.strike = false;
        m_state.vertical = plain.vertical;
        m_state.halfPoints = plain.halfPoints;
        m_state.font = plain.font;
        m_state.colour = m_state.highlight = 0;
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

// Control words of the whole document.
bool RtfReader::documentWord(const QByteArray& word, bool hasParameter, int parameter) {
    // \ansicpgN names the code page of undecoded bytes; \mac, \pc and \pca each set a fixed page.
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
    else
        return word == "rtf" || word == "ansi";
    return true;
}

void RtfReader::addByte(char byte) {
    // Bytes are kept only where text is taken; in the colour table a byte matters only as the
    // semicolon ending an entry.
    switch (m_state.destination) {
    case Destination::Text:
    case Destination::FieldInstruction:
    case Destination::FontTable: m_pendingBytes.append(byte); break;
    case Destination::ColourTable:
        if (byte == ';')
            addColourEntry();
        break;
    case Destination::Optional:
    case Destination::Skipped: break;
    }
}

// An entry without colour words stands for the default colour.
void RtfReader::addColourEntry() {
    // Components missing from an entry count as 0: \red255; alone gives (255, 0, 0).
    m_colours.append(m_red < 0 && m_green < 0 && m_blue < 0
                         ? QColor()
                         : QColor(qMax(0, m_red), qMax(0, m_green), qMax(0, m_blue)));
    m_red = m_green = m_blue = -1;
}

// Bytes are decoded together, so that the two bytes of an East Asian character stay one character. A font's
// name is decoded in its own code page.
void RtfReader::flushBytes() {
    if (m_pendingBytes.isEmpty())
        return;
    // The font in force picks the code page through its \fcharset, and in the font table that font
    // is the one being defined. When charsetCodePage() gives 0 the document's code page is used.
    int font = m_state.font >= 0 ? m_state.font : m_defaultFont;
    if (m_state.destination == Destination::FontTable)
        font = m_fontBeingDefined;
    int codePage = charsetCodePage(m_fontCharsets.value(font, 0));
    if (codePage == 0)
        codePage = m_ansiCodePage;
    QStringDecoder& decoder = decoderFor(codePage);
    const QString text = decoder.decode(m_pendingBytes);
    // Reset after each flush, so a half-decoded byte never joins the next, unrelated bytes.
    decoder.resetState();
    m_pendingBytes.clear();
    addText(text);
}

QStringDecoder& RtfReader::decoderFor(int codePage) {
    // The decoder is kept while the code page stays the same; a page with no decoder falls back to
    // 1252.
    if (codePage == m_decoderPage && m_decoder.isValid())
        return m_decoder;
    m_decoderPage = codePage;
    m_decoder = QStringDecoder(codecName(codePage).constData());
    if (!m_decoder.isValid())
        m_decoder = QStringDecoder(codecName(1252).constData());
    return m_decoder;
}

QTextCharFormat RtfReader::runFormat() const {
    QTextCharFormat format;
    if (m_state.bold)
        format.setFontWeight(QFont::Bold);
    if (m_state.italic)
        format.setFontItalic(true);
    if (m_state.underline)
        format.setFontUnderline(true);
    if (m_state.strike)
        format.setFontStrikeOut(true);
    if (m_state.vertical != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(m_state.vertical);
    // Sizes are in half-points: \fs21 gives 10.5 points.
    if (m_state.halfPoints > 0)
        format.setFontPointSize(m_state.halfPoints / 2.0);
    // The default font, unknown fonts and fonts without a name leave the family unset, so the text
    // takes the box's own font.
    if (m_state.font >= 0 && m_state.font != m_defaultFont && !m_fontNames.value(m_state.font).isEmpty())
        format.setFontFamilies(QStringList{m_fontNames.value(m_state.font)});
    // Index 0, indexes past the table and entries without colour words leave the default colour.
    if (m_state.colour >= 0 && m_state.colour < m_colours.size() && m_colours[m_state.colour].isValid())
        format.setForeground(m_colours[m_state.colour]);
    if (m_state.highlight >= 0 && m_state.highlight < m_colours.size() && m_colours[m_state.highlight].isValid())
        format.setBackground(m_colours[m_state.highlight]);
    if (!m_state.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(m_state.link);
    }
    return format;
}

void RtfReader::addText(const QString& text) {
    // Decoded text goes into the instruction, into font names or into the document, as the
    // destination says; other destinations drop it.
    if (m_state.destination == Destination::FieldInstruction) {
        m_instruction += text;
        return;
    }
    if (m_state.destination == Destination::FontTable) {
        addFontNameText(text);
        return;
    }
    if (m_state.destination != Destination::Text || text.isEmpty())
        return;
    // The pending paragraph's block is made only now that text for it has come.
    if (m_paragraphPending) {
        m_cursor.insertBlock();
        m_paragraphPending = false;
    }
    const QTextCharFormat format = runFormat();
    // A change of format ends the run, so each run is inserted in one call with one format.
    if (format != m_runFormat)
        flushRun();
    m_runFormat = format;
    m_run += text;
}

// A font's name ends with a semicolon.
void RtfReader::addFontNameText(const QString& text) {
    for (const QChar c : text) {
        if (c != QLatin1Char(';')) {
            m_fontName += c;
            continue;
        }
        // At the semicolon the name is stored under the font being defined, trimmed of surrounding
        // blanks.
        m_fontNames[m_fontBeingDefined] = m_fontName.trimmed();
        m_fontName.clear();
    }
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
    // On a second mark in a row the deferred paragraph is made now, so an empty paragraph stays
    // between them.
    if (m_paragraphPending)
        m_cursor.insertBlock();
    QTextBlockFormat format = m_cursor.blockFormat();
    // The alignment goes on the block being ended, which the cursor is in.
    format.setAlignment(m_state.alignment);
    m_cursor.setBlockFormat(format);
    m_paragraphPending = true;
}

} // namespace

bool isRtf(const QByteArray& bytes) {
    // Only the first 64 bytes are looked at; a UTF-8 byte-order mark and leading white space are
    // passed over before the "{\rtf" test.
    QByteArray start = bytes.left(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.trimmed().startsWith("{\\rtf");
}

RtfFidelity readRtf(const QByteArray& bytes, QTextDocument& document) {
    // Emptied first; the reader then fills the document through one cursor in one edit block.
    document.clear();
    return RtfReader(bytes, document).run();
}
