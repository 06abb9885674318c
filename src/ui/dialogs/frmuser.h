#pragma once

#include "files/collectionfolder.h"

#include <QDialog>
#include <functional>
#include <memory>

struct Session;
namespace Ui {
class frmUser;
}

// The collection chooser: the program's first window.
class frmUser : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { Shown, MainOpened, Ended };

    // `openMain` shows the main window for session.userFileName (it closes this window).
    frmUser(Session& session, std::function<void()> openMain, QWidget* parent = nullptr);
    ~frmUser() override;

    // The chooser's set-up from the data directory check on: fills the list and either shows this window,
    // opens the main window at once, or ends (the data directory window was cancelled).
    Outcome setUp();

    void fillCollectionList();
    int nextCollectionNumber() const;
    QString selectedCollectionFile() const;
    const QStringList& entryTexts() const { return m_entryTexts; }
    const QStringList& entryFileNames() const { return m_entryFileNames; }

private:
    void setCaptions();
    void selectLast();
    void openSelected();
    void newCollection();
    void deleteSelected();
    // Lists the selected collection's copies in backups/ and restores the one chosen.
    void restoreSelected();
    void changeDataDirectory();
    bool deleteCollectionFiles(const QString& fileName);

    std::unique_ptr<Ui::frmUser> m_ui;
    Session& m_session;
    std::function<void()> m_openMain;
    QStringList m_entryTexts;
    QStringList m_entryFileNames;
    QString m_dataPathShown;
};
