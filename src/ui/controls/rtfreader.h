#pragma once

class QByteArray;
class QTextDocument;

// True when the bytes are a rich-text file (they begin with "{\rtf", blanks and a byte order mark before
// it allowed).
bool isRtf(const QByteArray& bytes);

// How much of a file the document shows.
enum class RtfFidelity {
    Full,       // everything the file shows; writing the document again loses nothing of it
    Simplified, // the file holds what the document cannot show (see readRtf); writing it would lose that
};

// Replaces the document's content with the text of a rich-text file: paragraphs, line breaks, tabs,
// bold, italic, underline, strike-through, superscript and subscript, font, font size, text and highlight
// colour, links (HYPERLINK fields) and paragraph alignment. \'hh bytes are decoded in the code page of the
// font in use (\ansicpg and the font table's \fcharset), \uN as Unicode with its \ucN fallback skipped.
// Text in the document's default font takes the document's own font.
//
// Document information, bookmarks and the like are left out without loss. Pictures, objects, tables,
// indentation and spacing, styles, lists, headers, other fields and every control word the reader does not
// know are left out too, and any other group keeps its text; the file is then shown Simplified.
// Reading takes time in proportion to the file.
RtfFidelity readRtf(const QByteArray& bytes, QTextDocument& document);
