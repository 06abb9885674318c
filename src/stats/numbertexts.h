#pragma once

#include <QString>

class QLocale;

// Numbers in running text: counts "#,##0" and money "##,##0.00 Euro", in the number format of `locale`: the
// window's texts pass interfaceLocale(), the reports the user's locale, QLocale().
QString countText(qint64 n, const QLocale& locale);
QString euroText(double euros, const QLocale& locale);
