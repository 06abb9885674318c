/*
 * Implements the round-trip check that the header declares: the bytes are read into a document,
 * written as RTF, read again and written once more. The first failing check decides the message:
 * the second read is simplified, the raw text changed, or the second write differs from the first.
 * visible lets a text finding show control characters as hex codes.
 */
#include "ui_controls/rtfroundtrip.h"

#include "ui/controls/rtfreader.h"
#include "ui/controls/rtfwriter.h"

#include <QTextDocument>

namespace {

// The text with its characters as numbers, so that a finding shows control characters too.
QString visible(const QString& text) {
    QString out;
    // Only the first 200 characters are shown; anything outside printable ASCII becomes its hex
    // code, e.g. a tab appears as "<9>".
    for (const QChar c : text.left(200))
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? QString(c) : QStringLiteral("<%1>").arg(c.unicode(), 0, 16);
    return out;
}

} // namespace

QString rtfRoundTripFinding(const QByteArray& bytes) {
    QTextDocument read;
    // The fidelity of this first read is not checked, so the input may be simplified; only what
    // the writer produces must read back in full.
    readRtf(bytes, read);
    const QByteArray written = writeRtf(read);
    QTextDocument again;
    if (readRtf(written, again) != RtfFidelity::Full)
        return QStringLiteral("the written file reads back simplified: ") + QString::fromLatin1(written.left(400));
    if (again.toRawText() != read.toRawText())
        return QStringLiteral("the text changed: ") + visible(read.toRawText()) + QStringLiteral(" became ") +
               visible(again.toRawText());
    // The bytes are compared rather than the documents, so any change of format in the second pass
    // shows as different output.
    const QByteArray writtenAgain = writeRtf(again);
    if (writtenAgain != written)
        return QStringLiteral("the formatting changed: ") + QString::fromLatin1(written.left(400)) +
               QStringLiteral(" became ") + QString::fromLatin1(writtenAgain.left(400));
    return QString();
}
