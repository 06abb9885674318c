#pragma once

#include <QByteArray>

class QTextDocument;

// The document as a rich-text file: its paragraphs with their alignment, line breaks, tabs, bold, italic,
// underline and font size, in the document's default font. Characters beyond Latin-1 are written as
// \uN with a "?" for readers without Unicode. Pictures and other objects are left out.
QByteArray writeRtf(const QTextDocument& document);
