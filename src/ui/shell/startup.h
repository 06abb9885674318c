#pragma once

#include <QString>
#include <memory>

struct Session;
class BackgroundLoad;
class frmMain;
class frmUser;

// The start of the program: translations, system settings and the data directory, then the collection
// chooser, which opens the main window.
class StartUp {
public:
    explicit StartUp(Session& session);
    ~StartUp();

    // The chooser side. False when the program is to end at once (an error was shown, or the data directory
    // window was cancelled); the main window may already be open when it returns true.
    bool begin();
    frmMain* mainWindow() const { return m_main.get(); }
    frmUser* chooser() const { return m_chooser.get(); }

private:
    void openMain();
    void endWithoutMain();
    std::unique_ptr<BackgroundLoad> startOpening();

    Session& m_session;
    std::unique_ptr<frmUser> m_chooser;
    std::unique_ptr<frmMain> m_main;
    bool m_failed = false;
    bool m_running = false;
};
