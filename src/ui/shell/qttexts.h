#pragma once

// Qt's own texts (the buttons of message boxes, the file, print and colour dialogs, the context menus of
// text fields) in the interface language: Qt's translations of that language from Qt's translations folder
// (Debian's qt6-translations-l10n). Called at the start and after every change of the language; Qt then
// sends every widget a LanguageChange event. A language without Qt translations of its own takes those of
// the second language.
void followLanguageWithQtTexts();
// Qt's English texts again (the state before the first call).
void clearQtTexts();
