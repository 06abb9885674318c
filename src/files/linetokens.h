#pragma once

#include <QString>
#include <optional>

// The field tokenisers of the data files. Each takes the leading field off `text`, in place; when `text`
// holds no blank, the whole text is the field and `text` stays as it is.
//
// takeNumber reads the number that the field's leading characters form (sign, digits, decimal point),
// rounded to a whole number, 0 when the field starts with no digit. A value outside the 16-bit range, however
// many digits it has, is a FileError (Overflow) naming `path` and quoting the field.
qint16 takeNumber(QString& text, const QString& path = QString());
QString takeWord(QString& text);

// The number that the leading characters of `field` form, unrounded; 0 when it starts with no digit, an
// infinity when its whole part is too large for a double.
double leadingNumber(QStringView field);

// leadingNumber rounded (half to even) to a 32-bit integer; a FileError (Overflow) naming `path` when
// it does not fit.
qint32 wholeNumber(QStringView field, const QString& path = QString());
