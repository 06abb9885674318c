#include "ui/controls/rtfwriter.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

struct CharacterState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;
};

CharacterState stateOf(const QTextCharFormat& format, int defaultHalfPoints) {
    CharacterState state;
    state.bold = format.fontWeight() >= QFont::DemiBold;
    state.italic = format.fontItalic();
    state.underline = format.fontUnderline();
    state.halfPoints = format.hasProperty(QTextFormat::FontPointSize) ? qRound(format.fontPointSize() * 2)
                                                                      : defaultHalfPoints;
    return state;
}

// The control words that change `from` into `to`.
QByteArray changes(const CharacterState& from, const CharacterState& to) {
    QByteArray words;
    if (from.bold != to.bold)
        words += to.bold ? "\\b" : "\\b0";
    if (from.italic != to.italic)
        words += to.italic ? "\\i" : "\\i0";
    if (from.underline != to.underline)
        words += to.underline ? "\\ul" : "\\ulnone";
    if (from.halfPoints != to.halfPoints)
        words += "\\fs" + QByteArray::number(to.halfPoints);
    return words;
}

QByteArray alignmentWord(Qt::Alignment alignment) {
    if (alignment & Qt::AlignJustify)
        return "\\qj";
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignRight)
        return "\\qr";
    return "\\ql";
}

QByteArray escaped(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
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
        else if (u < 0x20 || u == QChar::ObjectReplacementCharacter)
            continue;
        else if (u < 0x80)
            out += static_cast<char>(u);
        else if (u <= 0xFF)
            out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
    }
    return out;
}

int defaultHalfPointsOf(const QTextDocument& document) {
    const qreal points = document.defaultFont().pointSizeF();
    return points > 0 ? qRound(points * 2) : 24;
}

} // namespace

QByteArray writeRtf(const QTextDocument& document) {
    const int defaultHalfPoints = defaultHalfPointsOf(document);
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 " +
                     escaped(document.defaultFont().family()) + ";}}\r\n";
    CharacterState current;
    current.halfPoints = defaultHalfPoints;
    QByteArray alignment = "\\ql";
    out += "\\pard\\plain\\f0\\fs" + QByteArray::number(defaultHalfPoints) + ' ';
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QByteArray words;
        const QByteArray blockAlignment = alignmentWord(block.blockFormat().alignment());
        if (blockAlignment != alignment)
            words += blockAlignment;
        alignment = blockAlignment;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const CharacterState state = stateOf(fragment.charFormat(), defaultHalfPoints);
            words += changes(current, state);
            current = state;
            const QByteArray text = escaped(fragment.text());
            if (!words.isEmpty() && !text.isEmpty())
                out += words + ' ';
            if (!text.isEmpty())
                words.clear();
            out += text;
        }
        out += words + "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}
