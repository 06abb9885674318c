#include "stats/numbertexts.h"

#include <QLocale>

QString countText(qint64 n) { return QLocale().toString(n); }

QString euroText(double euros) { return QLocale().toString(euros, 'f', 2) + QStringLiteral(" Euro"); }
