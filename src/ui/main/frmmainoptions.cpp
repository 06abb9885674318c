// The options window as the main window opens it, and how the frame follows what it changed.

#include "core/language.h"
#include "ui/dialogs/frmoptions.h"
#include "ui/main/frmmain.h"
#include "ui/shell/dialogrunner.h"
#include "ui/shell/session.h"

void frmMain::showOptions() {
    Data& data = m_session.data;
    const bool wasProfi = data.professional();
    const int oldLanguage = language();
    const int oldSecond = secondLanguage();
    bool switchedDirectory = false;
    frmOptions options(m_session, [this, &switchedDirectory](const QString& newDataPath) {
        saveNow(newDataPath);
        switchedDirectory = true;
    });
    const int result = dialogRunner::run(options);
    if (switchedDirectory) {
        // The collection was saved into the old directory; the program ends and opens the new one next time.
        m_saveOnClose = false;
        close();
        return;
    }
    if (result != QDialog::Accepted)
        return;
    changeTitel();
    if (language() != oldLanguage || secondLanguage() != oldSecond) {
        if (headingFontFor(language()) != headingFontFor(oldLanguage))
            changeFont(headingFontFor(language()));
        changeLanguage();
    }
    if (data.professional() != wasProfi)
        Q_EMIT m_notifier.programModeChanged();
    Q_EMIT m_notifier.settingsChanged();
}
