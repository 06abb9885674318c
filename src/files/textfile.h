#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// UTF-8 when the bytes are valid UTF-8 (a leading byte order mark is dropped), UTF-16 when they begin with
// its byte order mark (as editors on Windows save "Unicode" text), else Windows-1252, so that files written
// by older programs on Windows load.
QString decodeText(const QByteArray& bytes);

// The line of `text` that begins at `start`, without its end; `start` moves past the end. A line ends in
// CR LF, LF or CR alone (as older Macs write), or at the end of the text, so a text that ends in a line end
// has no empty last line. Call it while start < text.size().
QStringView nextLine(QStringView text, qsizetype& start);

// Whether a file that the program wrote (every line ends in CR LF) was cut off: it is empty, or its last line
// has no line end. False when it cannot be read; reading it then says why.
bool endsCutOff(const QString& path);

// The decoded text of a file (decodeText); nothing when the file cannot be read.
std::optional<QString> readText(const QString& path);

// Hands the lines of a text file (nextLine) to `visit` until it returns true. Only the file's first 64 KB are
// read and decoded on their own unless the visit goes on past them; then the whole file is decoded and visited
// from its first line again. False when the file cannot be read. For the header lines of a large file.
bool visitLeadingLines(const QString& path, const std::function<bool(const QString&)>& visit);

// The lines of a text file by nextLine; nothing when the file cannot be read.
std::optional<QStringList> readTextLines(const QString& path);

// A data line split into its tag (first three characters in upper case) and its fields (from the fifth
// character on). False when the line is shorter than four characters.
bool splitTaggedLine(QStringView line, QString& tag, QString& rest);

// Empty lines and lines beginning with "#".
bool isCommentLine(QStringView line);
