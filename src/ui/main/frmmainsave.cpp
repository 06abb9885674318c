// Saving, shut-down and the window placement of the main window.

#include "files/datafiles.h"
#include "ui/controls/screen.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/countrypage.h"
#include "ui/main/pages/detailspanel.h"
#include "ui/main/windowplacement.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

qint32 twipsX(int pixels) { return static_cast<qint32>(std::lround(pixelsToTwipsX(pixels))); }
qint32 twipsY(int pixels) { return static_cast<qint32>(std::lround(pixelsToTwipsY(pixels))); }
int pixelsX(qint32 twips) { return static_cast<int>(std::lround(twipsToPixelsX(twips))); }
int pixelsY(qint32 twips) { return static_cast<int>(std::lround(twipsToPixelsY(twips))); }

} // namespace

void frmMain::saveNow(const QString& newDataPath) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Data& data = m_session.data;
    BoxMessages messages(this);
    data.setCoinDetailTabsDefaultTab(static_cast<qint32>(m_state.currentDetailTab));
    saveUserData(data, m_session.collectionPath(), messages);
    m_country->details().saveNotes();
    if (!newDataPath.isEmpty())
        data.setDataPath(newDataPath);
    saveWindowPlacement();
    saveSystemData(data, m_session.systemSettingsPath, messages);
    QApplication::restoreOverrideCursor();
}

void frmMain::saveAtShutDown() { saveNow(QString()); }

void frmMain::saveWindowPlacement() {
    Data& data = m_session.data;
    if (isMinimized())
        return;
    const QRect frame = geometry();
    data.setLastPositionLeft(twipsX(frame.left()));
    data.setLastPositionTop(twipsY(frame.top()));
    data.setLastPositionWidth(twipsX(frame.width()));
    data.setLastPositionHeight(twipsY(frame.height()));
    data.setLastPositionWindowState(isMaximized() ? 2 : 0);
}

// A rectangle stored at another scale factor or on a larger screen comes back inside the free area of the
// screen it was on (the primary screen when it is on none).
void frmMain::restoreWindowPlacement() {
    const Data& data = m_session.data;
    if (data.lastPositionWindowState() == 1 || m_session.shiftPressed)
        return;
    if (data.lastPositionWindowState() == 2) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const QRect stored(pixelsX(data.lastPositionLeft()), pixelsY(data.lastPositionTop()),
                       pixelsX(data.lastPositionWidth()), pixelsY(data.lastPositionHeight()));
    const QScreen* screen = QGuiApplication::screenAt(stored.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (const std::optional<QRect> restored = windowPlacement::restoredGeometry(stored, screen->availableGeometry()))
        setGeometry(*restored);
}
