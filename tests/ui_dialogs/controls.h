#pragma once

#include "core/programpaths.h"
#include "files/translations.h"
#include "support/guards.h"
#include "support/recorder.h"
#include "support/widgetguards.h"

#include <QObject>
#include <stdexcept>
#include <string>

// The control `name` of a window, found by its objectName; a missing control fails the test with its name.
template <class Control>
Control& control(const QObject& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(std::string("no control named ") + name);
    return *found;
}

// The global state the dialog tests touch: the program folder with the fixture translations, the languages,
// message boxes and the program's own modal windows; all of it is put back afterwards.
struct DialogTestState {
    DialogTestState() { initialiseTranslations(); }
    ProgramFolderGuard folder{fixturePath(QStringLiteral("program"))};
    LanguageGuard languages;
    MessageBoxTestMode boxes;
    DialogTestMode dialogs;
};
