#include "ui/shell/startup.h"

#include "files/backgroundload.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "files/systemfile.h"
#include "files/translations.h"
#include "ui/dialogs/frmuser.h"
#include "ui/main/frmmain.h"
#include "ui/shell/collectionlockquestion.h"
#include "ui/shell/cutoffcollection.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/qttexts.h"
#include "ui/shell/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

StartUp::StartUp(Session& session) : m_session(session) {}

StartUp::~StartUp() = default;

bool StartUp::begin() {
    m_session.setSharedColours();
    if (m_session.systemSettingsPath.isEmpty())
        m_session.systemSettingsPath = defaultSystemDataPath();
    try {
        initialiseTranslations();
        loadSystemData(m_session.data, m_session.systemSettingsPath);
        m_session.systemSettingsRead = systemSettingsLines(m_session.systemSettingsPath);
        followLanguageWithQtTexts();
        if (m_session.data.dataPath() == defaultDataPath())
            QDir().mkpath(defaultDataPath());
        m_chooser = std::make_unique<frmUser>(m_session, [this] { openMain(); });
        if (m_chooser->setUp() == frmUser::Outcome::Ended)
            return false;
    } catch (const FileError& error) {
        showFileError(error);
        return false;
    } catch (const std::exception& error) {
        showUnexpectedError(QStringLiteral("ERROR_GENERAL"), QStringLiteral("frmUser"), error);
        return false;
    }
    m_running = true;
    return !m_failed;
}

// An existing collection names its language in its first lines; with the language known, the collection is
// opened on another thread while the main window is built. A new collection asks for its language first, and a
// collection whose language cannot be read is reported by the main window's load.
std::unique_ptr<BackgroundLoad> StartUp::startOpening() {
    const QString path = m_session.collectionPath();
    if (!QFileInfo::exists(path))
        return nullptr;
    try {
        determineLanguage(path);
    } catch (const FileError&) {
        return nullptr;
    }
    return std::make_unique<BackgroundLoad>(m_session.data, path);
}

// A collection file that was cut off is settled first: its backup restored, or opened read-only; then the
// collection is locked, or opened read-only beside the program that holds it.
void StartUp::openMain() {
    if (!settleCutOffCollection(m_session, m_chooser.get()) || !settleCollectionLock(m_session, m_chooser.get()))
        return endWithoutMain();
    const std::unique_ptr<BackgroundLoad> opening = startOpening();
    m_main = std::make_unique<frmMain>(m_session);
    if (!m_main->load(m_chooser.get(), opening.get()))
        return endWithoutMain();
    m_main->show();
}

void StartUp::endWithoutMain() {
    m_failed = true;
    m_session.lock.release();
    m_main.reset();
    if (m_chooser)
        m_chooser->close();
    if (m_running)
        QCoreApplication::exit(1);
}
