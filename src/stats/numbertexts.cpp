/*
 * Formats counts and euro amounts using the given locale's digit grouping and decimal separator.
 */
#include "stats/numbertexts.h"

#include <QLocale>

QString countText(qint64 n, const QLocale& locale) { return locale.toString(n); }

QString euroText(double euros, const QLocale& locale) {
    return locale.toString(euros, 'f', 2) + QStringLiteral(" Euro");
}
