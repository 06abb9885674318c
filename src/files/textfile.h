#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// UTF-8 when the bytes are valid UTF-8 (a leading byte order mark is dropped), else Windows-1252,
// so that files written by older programs on Windows load.
QString decodeText(const QByteArray& bytes);

// The lines of a text file, CR LF or LF; nothing when the file cannot be read.
std::optional<QStringList> readTextLines(const QString& path);

// A data line split into its tag (first three characters in upper case) and its fields (from the fifth
// character on). False when the line is shorter than four characters.
bool splitTaggedLine(const QString& line, QString& tag, QString& rest);

// Empty lines and lines beginning with "#".
bool isCommentLine(const QString& line);
