#pragma once

#include <QByteArray>

class QTextDocument;

// The document as a rich-text file: its paragraphs with their alignment, line breaks, tabs, bold, italic,
// underline, strike-through, superscript and subscript, font, font size, text and highlight colour and
// links, in the document's default font; the reader reads all of it back in full. Every character comes
// back as it was: those beyond printable Latin-1 (control characters and U+0080 to U+009F among them) are
// written as \uN with a "?" for readers without Unicode. Pictures and other objects are left out.
QByteArray writeRtf(const QTextDocument& document);
