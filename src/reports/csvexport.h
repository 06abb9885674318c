#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Data;

// The collection as a table for spreadsheets and scripts: a header row, then one row per visible coin variant in
// Profi mode (the unknown year and mint only when it holds copies or the coin has a comment) or per visible coin in
// Standard mode, country by country, coin set by coin set, coin by coin: country, coin set (for commemoratives the
// text of "ADDITIONAL_COINS"), nominal or commemorative title, year, mint, copies, mintage, value, value 2, comment.
// Values are written with a decimal point, so that they read the same in every locale.

// One field quoted as RFC 4180 asks: between double quotes, with inner quotes doubled, when it holds a comma, a
// quote or a line break; otherwise as it is.
QString csvField(const QString& text);
// A text a spreadsheet would take for a formula (beginning with "=", "+", "-", "@", a tab or a carriage return)
// with an apostrophe before it, which spreadsheets read as "this is text"; any other text as it is.
QString csvText(const QString& text);
QStringList csvRows(Data& data);
// The rows as the file holds them: UTF-8, each row ended by CR LF.
QByteArray csvBytes(Data& data);
