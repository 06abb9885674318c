// Saving, shut-down and the window placement of the main window.

#include "core/language.h"
#include "files/datafiles.h"
#include "ui/controls/screen.h"
#include "ui/main/collectionrecovery.h"
#include "ui/main/collectionsync.h"
#include "ui/main/frmmain.h"
#include "ui/main/pages/countrypage.h"
#include "ui/main/pages/detailspanel.h"
#include "ui/main/windowplacement.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/printing.h"
#include "ui/shell/session.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

qint32 twipsX(int pixels) { return static_cast<qint32>(std::lround(pixelsToTwipsX(pixels))); }
qint32 twipsY(int pixels) { return static_cast<qint32>(std::lround(pixelsToTwipsY(pixels))); }
int pixelsX(qint32 twips) { return static_cast<int>(std::lround(twipsToPixelsX(twips))); }
int pixelsY(qint32 twips) { return static_cast<int>(std::lround(twipsToPixelsY(twips))); }

// The buttons of the question after a failed save at the end, from left to right.
constexpr int kRetry = 0;
constexpr int kSaveElsewhere = 1;
constexpr int kQuitWithoutSaving = 2;

QString notSavedText(const QString& reasons) {
    return translate(QStringLiteral("CHANGES_NOT_SAVED")) + QStringLiteral("\n\n") + reasons;
}

// Says that the changes are not saved and why, and asks what to do: one of the buttons above, or Cancel (back
// to the program).
int askAfterFailedSave(const QString& reasons, QWidget* parent) {
    const QString question = notSavedText(reasons) + QStringLiteral("\n\n") +
                             translate(QStringLiteral("SAVE_FAILED_QUESTION"));
    return messageBox::choose(translate(QStringLiteral("ERROR_OCCURRED")), question,
                              {translate(QStringLiteral("RETRY")), translate(QStringLiteral("SAVE_ELSEWHERE")),
                               translate(QStringLiteral("QUIT_WITHOUT_SAVING")), translate(QStringLiteral("CANCEL"))},
                              parent);
}

} // namespace

// The data directory changes only once the collection and its notes are saved into the old one, and goes
// back when the settings that name the new one could not be saved.
bool frmMain::saveAll(const QString& newDataPath, UserMessages& messages) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Data& data = m_session.data;
    data.setCoinDetailTabsDefaultTab(static_cast<qint32>(m_state.currentDetailTab));
    // A collection open read-only keeps its files as they are. A file changed elsewhere is merged first.
    if (!m_session.readOnly && m_sync->mergeBeforeSave())
        collectionChangedElsewhere(translate(QStringLiteral("COLLECTION_MERGED")));
    const bool collectionSaved = m_session.readOnly || saveUserData(data, m_session.collectionPath(), messages);
    if (collectionSaved && !m_session.readOnly)
        m_recovery->saved();
    const bool notesSaved = m_session.readOnly || m_country->details().saveNotes();
    const QString oldDataPath = data.dataPath();
    const bool switching = !newDataPath.isEmpty() && collectionSaved && notesSaved;
    if (switching)
        data.setDataPath(newDataPath);
    saveWindowPlacement();
    takeSystemSettingsChangedElsewhere(data, m_session.systemSettingsPath, m_session.systemSettingsRead);
    const bool settingsSaved = saveSystemData(data, m_session.systemSettingsPath, messages);
    if (settingsSaved)
        m_session.systemSettingsRead = systemSettingsLines(m_session.systemSettingsPath);
    if (switching && !settingsSaved)
        data.setDataPath(oldDataPath);
    QApplication::restoreOverrideCursor();
    return collectionSaved && notesSaved && settingsSaved;
}

bool frmMain::saveNow(const QString& newDataPath) {
    CollectedMessages reasons;
    if (saveAll(newDataPath, reasons))
        return true;
    messageBox::show(translate(QStringLiteral("ERROR_OCCURRED")),
                     notSavedText(reasons.take()), messageBox::Buttons::Ok, messageBox::Answer::Ok, this);
    return false;
}

// The window stays open until the collection is saved, saved elsewhere, or the collector ends without saving.
bool frmMain::saveBeforeClosing() {
    CollectedMessages reasons;
    if (saveAll(QString(), reasons))
        return true;
    QString told = reasons.take();
    for (;;) {
        const int choice = askAfterFailedSave(told, this);
        if (choice == kRetry && saveAll(QString(), reasons))
            return true;
        if (choice == kSaveElsewhere && saveElsewhere(reasons))
            return true;
        // The changes stay in the recovery file, offered again at the next start.
        if (choice == kQuitWithoutSaving) {
            m_recovery->writeNow();
            return true;
        }
        if (choice != kRetry && choice != kSaveElsewhere)
            return false;
        if (!reasons.isEmpty())
            told = reasons.take();
    }
}

// The collection file only: its notes stay where they are.
bool frmMain::saveElsewhere(UserMessages& messages) {
    const QString path = printing::saveFileName(this, translate(QStringLiteral("SAVE_ELSEWHERE")),
                                                QDir::home().filePath(m_session.userFileName),
                                                QStringLiteral("*.dat"));
    return !path.isEmpty() && saveUserData(m_session.data, path, messages);
}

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
