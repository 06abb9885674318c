#pragma once

#include <QByteArray>
#include <QChar>

// The rich-text vocabulary the reader sorts a file's control words by: what it shows in full, what it may
// leave out because it changes nothing a reader of the notes sees, and what it can show only simplified.

// Control words whose loss changes nothing shown: languages, the view, pagination.
bool isHarmlessWord(const QByteArray& word);
// Groups ({\word …} or {\*\word …}) whose content is not shown: document information, bookmarks, the
// generator's name, the tables of revisions, themes and stored data.
bool isHarmlessDestination(const QByteArray& word);
// Groups whose content is shown by a word processor but left out by the reader: pictures, objects,
// headers, footers, footnotes, styles, lists, comments.
bool isShownDestination(const QByteArray& word);

// The single character a control word names (\tab, \emdash, …); a null character for any other word.
QChar namedCharacter(const QByteArray& word);

// The code page of a font's \fcharset; 0 for the document's ANSI code page.
int charsetCodePage(int charset);
// The name Qt's decoders know a code page by.
QByteArray codecName(int codePage);
