/*
 * Picks one of two heading font names from a language number.
 */
#include "ui/dialogs/languagefont.h"

bool usesSansSerifHeadings(int language) { return language == 3 || language == 10 || language == 12 || language == 14; }

QString headingFontFor(int language) {
    return usesSansSerifHeadings(language) ? QStringLiteral("MS Sans Serif") : QStringLiteral("Arial");
}
