#pragma once

class QByteArray;
class QTextDocument;

// True when the bytes are a rich-text file (they begin with "{\rtf", blanks and a byte order mark before
// it allowed).
bool isRtf(const QByteArray& bytes);

// Replaces the document's content with the text of a rich-text file: paragraphs, line breaks, tabs,
// bold, italic, underline, font size and paragraph alignment. \'hh bytes are decoded in the code page of
// the font in use (\ansicpg and the font table's \fcharset), \uN as Unicode with its \ucN fallback
// skipped. The font, colour and style tables, document information, pictures, fields' instructions and
// every {\* …} group are left out; any other group the reader does not know keeps its text.
void readRtf(const QByteArray& bytes, QTextDocument& document);
