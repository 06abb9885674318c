#pragma once

#include <QString>

// Numbers in running text, in the user's number format: counts "#,##0" and money "##,##0.00 Euro".
QString countText(qint64 n);
QString euroText(double euros);
