#pragma once

#include <QString>

// Languages 3, 10, 12 and 14 show their headings in "MS Sans Serif", every other language in "Arial".
bool usesSansSerifHeadings(int language);
QString headingFontFor(int language);
