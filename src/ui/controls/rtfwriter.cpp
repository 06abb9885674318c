/*
 * Turns a QTextDocument into rich-text bytes in two passes. collectTables first walks every
 * fragment to build the font and colour tables. run then writes the header with those tables and
 * writes each block fragment by fragment. Formatting is tracked as a CharacterState: m_current is
 * what the last text was written in, and each fragment emits only the control words that turn
 * m_current into its own state. Those words, and any alignment change, wait in m_words until text
 * or the paragraph's end writes them. collectTables must run before tables and stateOf, which look
 * up indices in m_fonts and m_colours.
 */
#include "ui/controls/rtfwriter.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QVector>

namespace {

// The character formatting the writer keeps; fonts and colours by their index in the file's tables (0: the
// default font, the default colour, no highlight).
struct CharacterState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0; // 1 superscript, 2 subscript
    // Font size in half points, as \fs takes it: 12 pt is 24.
    int halfPoints = 0;
    int font = 0;
    int colour = 0;
    int highlight = 0;
};

QByteArray number(int n) { return QByteArray::number(n); }

// The control words that change `from` into `to`.
QByteArray changes(const CharacterState& from, const CharacterState& to) {
    QByteArray words;
    // Emits a word only when the flag differs, so unchanged formatting costs nothing.
    const auto toggle = [&words](bool was, bool is, const char* on, const char* off) {
        if (was != is)
            words += is ? on : off;
    };
    toggle(from.bold, to.bold, "\\b", "\\b0");
    toggle(from.italic, to.italic, "\\i", "\\i0");
    toggle(from.underline, to.underline, "\\ul", "\\ulnone");
    toggle(from.strike, to.strike, "\\strike", "\\strike0");
    // Going from superscript (1) to subscript (2) writes \sub directly; only a return to 0 writes
    // \nosupersub.
    if (from.vertical != to.vertical)
        words += to.vertical == 1 ? "\\super" : to.vertical == 2 ? "\\sub" : "\\nosupersub";
    if (from.halfPoints != to.halfPoints)
        words += "\\fs" + number(to.halfPoints);
    if (from.font != to.font)
        words += "\\f" + number(to.font);
    if (from.colour != to.colour)
        words += "\\cf" + number(to.colour);
    if (from.highlight != to.highlight)
        words += "\\highlight" + number(to.highlight);
    // Words are joined with no separator, so the caller must end them with a space before text.
    // For example, turning bold on and going from 12 pt to 14 pt gives "\b\fs28".
    return words;
}

// Justify is tested first, then centre, then right. Qt::AlignCenter holds AlignHCenter and so
// gives \qc. An alignment with none of those bits, including no alignment at all, gives \ql.
QByteArray alignmentWord(Qt::Alignment alignment) {
    if (alignment & Qt::AlignJustify)
        return "\\qj";
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignRight)
        return "\\qr";
    return "\\ql";
}

// Text as rich text. Only printable ASCII goes as it is, and \'hh only for U+00A0 to U+00FF, where the
// Windows-1252 code page the file declares agrees with Unicode; everything else goes as \uN.
QByteArray escaped(const QString& text, bool dropObjects = false) {
    QByteArray out;
    // Most text is printable ASCII at one byte per character; escapes grow the array past this.
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Backslash and braces are the format's own syntax, so they go with a backslash before
        // them.
        if (u == '\\' || u == '{' || u == '}')
            out += '\\' + QByteArray(1, static_cast<char>(u));
        else if (u == '\t')
            out += "\\tab ";
        else if (u == QChar::LineSeparator)
            out += "\\line ";
        else if (u == QChar::Nbsp)
            out += "\\~";
        else if (u == QChar::SoftHyphen)
            out += "\\-";
        else if (u == QChar::ObjectReplacementCharacter && dropObjects)
            continue;
        else if (u >= 0x20 && u < 0x80)
            out += static_cast<char>(u);
        else if (u >= 0xA0 && u <= 0xFF)
            out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            out += "\\u" + number(static_cast<qint16>(u)) + '?';
    }
    return out;
}

// A font's name as the font table can hold it.
QString cleanFamily(const QString& family) { return QString(family).remove(QLatin1Char(';')).trimmed(); }

QString familyOf(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    // A format that sets no family gives an empty name, which stateOf turns into font 0, the
    // default.
    return families.isEmpty() ? QString() : cleanFamily(families.first());
}

QString hrefOf(const QTextCharFormat& format) { return format.isAnchor() ? format.anchorHref() : QString(); }

// Image formats and any other object type; their text is U+FFFC, which escaped then drops.
bool isObject(const QTextCharFormat& format) {
    return format.isImageFormat() || format.objectType() != QTextFormat::NoObject;
}

// A field code's argument between double quotes: backslashes and quotes escaped as field codes want them.
QByteArray fieldArgument(const QString& target) {
    // Field-code escaping comes first, then rich-text escaping doubles every backslash again. The
    // target a\b"c becomes a\\b\"c and then a\\\\b\\"c between the quotes.
    QString argument = target;
    argument.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return '"' + escaped(argument) + '"';
}

// One writer is made for each writeRtf call, and run is called on it once.
class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument& document);
    QByteArray run();

private:
    void collectTables();
    QByteArray tables() const;
    CharacterState stateOf(const QTextCharFormat& format) const;
    int colourIndex(const QTextCharFormat& format, QTextFormat::Property property) const;
    void writeBlock(const QTextBlock& block);
    QTextBlock::iterator writeLink(QTextBlock::iterator it);
    void writeFragment(const QTextFragment& fragment);

    const QTextDocument& m_document;
    QString m_defaultFamily;
    // 12 pt, used when the default font has no point size (pointSizeF is not positive, as for a
    // pixel-sized font).
    int m_defaultHalfPoints = 24;
    // The name at index i is written as \f(i+1).
    QStringList m_fonts;      // after the default font, \f1 onwards
    // The colour at index i is table entry i+1, because entry 0 is the empty "auto" entry.
    QVector<QRgb> m_colours;  // \cf1 onwards
    CharacterState m_current; // what the text written last is in
    QByteArray m_words;       // control words to take effect before the next text
    // Starts as \ql to match the \pard in the header, so a first left-aligned paragraph writes no
    // alignment word.
    QByteArray m_alignment = "\\ql";
    QByteArray m_out;
};

RtfWriter::RtfWriter(const QTextDocument& document)
    : m_document(document), m_defaultFamily(cleanFamily(document.defaultFont().family())) {
    const qreal points = document.defaultFont().pointSizeF();
    if (points > 0)
        m_defaultHalfPoints = qRound(points * 2);
    // This matches the \fs written after \plain in run, so text in the default size writes no \fs.
    m_current.halfPoints = m_defaultHalfPoints;
}

// Fonts are kept in first-seen order, leaving out the default font. Text and highlight colours
// share one table, with no duplicates by RGB value; rgb() drops alpha, so colours that differ only
// in alpha share an entry.
void RtfWriter::collectTables() {
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString family = familyOf(format);
            if (!family.isEmpty() && family != m_defaultFamily && !m_fonts.contains(family))
                m_fonts.append(family);
            for (const auto property : {QTextFormat::ForegroundBrush, QTextFormat::BackgroundBrush}) {
                const QBrush brush = format.brushProperty(property);
                if (format.hasProperty(property) && brush.style() != Qt::NoBrush &&
                    !m_colours.contains(brush.color().rgb()))
                    m_colours.append(brush.color().rgb());
            }
        }
    }
}

QByteArray RtfWriter::tables() const {
    // The default font is \f0, which matches \deff0 in the header and font index 0 in
    // CharacterState.
    QByteArray out = "{\\fonttbl{\\f0\\fnil\\fcharset0 " + escaped(m_defaultFamily) + ";}";
    for (int i = 0; i < m_fonts.size(); ++i)
        out += "{\\f" + number(i + 1) + "\\fnil\\fcharset0 " + escaped(m_fonts[i]) + ";}";
    out += '}';
    // With no colours there is no colour table, and colourIndex then gives 0 for every format.
    if (m_colours.isEmpty())
        return out;
    // The leading ";" is the empty entry 0, meaning the default colour or no highlight.
    out += "{\\colortbl ;";
    for (const QRgb colour : m_colours)
        out += "\\red" + number(qRed(colour)) + "\\green" + number(qGreen(colour)) + "\\blue" + number(qBlue(colour)) + ';';
    return out + '}';
}

int RtfWriter::colourIndex(const QTextCharFormat& format, QTextFormat::Property property) const {
    const QBrush brush = format.brushProperty(property);
    if (!format.hasProperty(property) || brush.style() == Qt::NoBrush)
        return 0;
    // The brush passed the same test in collectTables, so its colour is in m_colours; the first
    // colour collected gives 1, written as \cf1.
    return static_cast<int>(m_colours.indexOf(brush.color().rgb())) + 1;
}

CharacterState RtfWriter::stateOf(const QTextCharFormat& format) const {
    CharacterState state;
    // DemiBold (600) and heavier count as bold; Medium (500) does not.
    state.bold = format.fontWeight() >= QFont::DemiBold;
    state.italic = format.fontItalic();
    state.underline = format.fontUnderline();
    state.strike = format.fontStrikeOut();
    state.vertical = format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                     : format.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                                     : 0;
    // Only an explicit point size counts: 10.5 pt gives 21 half points. Without one, the
    // document's default size is used.
    state.halfPoints = format.hasProperty(QTextFormat::FontPointSize) ? qRound(format.fontPointSize() * 2)
                                                                      : m_defaultHalfPoints;
    // An empty or default family is not in m_fonts, so indexOf gives -1 and the font is 0.
    state.font = static_cast<int>(m_fonts.indexOf(familyOf(format))) + 1;
    state.colour = colourIndex(format, QTextFormat::ForegroundBrush);
    state.highlight = colourIndex(format, QTextFormat::BackgroundBrush);
    return state;
}

QByteArray RtfWriter::run() {
    collectTables();
    m_out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1" + tables() + "\r\n";
    // \pard\plain resets paragraph and character formatting, which matches the starting m_current
    // and m_alignment.
    m_out += "\\pard\\plain\\f0\\fs" + number(m_defaultHalfPoints) + ' ';
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        writeBlock(block);
    m_out += "}\r\n";
    return m_out;
}

void RtfWriter::writeBlock(const QTextBlock& block) {
    // Paragraph formatting carries over from one \par to the next, so an alignment word is queued
    // only when it changes.
    const QByteArray alignment = alignmentWord(block.blockFormat().alignment());
    if (alignment != m_alignment)
        m_words += alignment;
    m_alignment = alignment;
    // Plain fragments advance the iterator here; writeLink returns the iterator past the whole run
    // of linked fragments.
    for (auto it = block.begin(); !it.atEnd();) {
        if (hrefOf(it.fragment().charFormat()).isEmpty())
            writeFragment((it++).fragment());
        else
            it = writeLink(it);
    }
    // Queued words, such as the alignment of a paragraph with no text, are written before \par so
    // they still apply to this paragraph.
    m_out += m_words + "\\par\r\n";
    m_words.clear();
}

// The fragments that link to the same target, as one HYPERLINK field whose result holds their text. The
// field is a group: the formatting outside it holds again after it.
QTextBlock::iterator RtfWriter::writeLink(QTextBlock::iterator it) {
    const QString target = hrefOf(it.fragment().charFormat());
    QTextBlock::iterator end = it;
    bool hasText = false;
    // Gathers the consecutive fragments with the same target.
    for (; !end.atEnd() && hrefOf(end.fragment().charFormat()) == target; ++end)
        hasText = hasText || !escaped(end.fragment().text(), isObject(end.fragment().charFormat())).isEmpty();
    // A run with no written text, such as a link on an image alone, is skipped whole and leaves no
    // empty field.
    if (!hasText)
        return end;
    // The field's closing brace makes a reader return to the formatting from before the group.
    // Restoring m_current afterwards means the next fragment's changes are measured against that
    // formatting.
    const CharacterState outside = m_current;
    // Pending words go before the field opens, so they also hold outside it.
    m_out += m_words + "{\\field{\\*\\fldinst{HYPERLINK " + fieldArgument(target) + "}}{\\fldrslt{";
    m_words.clear();
    for (; it != end; ++it)
        writeFragment(it.fragment());
    m_out += "}}}";
    m_current = outside;
    m_words.clear();
    return end;
}

void RtfWriter::writeFragment(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    const QByteArray text = escaped(fragment.text(), isObject(format));
    // A fragment that writes no text, such as an object alone, leaves m_current unchanged, so its
    // formatting is never written.
    if (text.isEmpty())
        return;
    const CharacterState state = stateOf(format);
    m_words += changes(m_current, state);
    m_current = state;
    if (!m_words.isEmpty())
        m_out += m_words + ' ';
    m_words.clear();
    m_out += text;
}

} // namespace

QByteArray writeRtf(const QTextDocument& document) { return RtfWriter(document).run(); }
