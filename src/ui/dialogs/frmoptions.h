#pragma once

#include <QDialog>
#include <functional>
#include <memory>

struct Session;
namespace Ui {
class frmOptions;
}

// The settings window of the main window: program mode, user name, display and tracking settings, the
// languages, and the way to the data directory window. The controls start from the collection's settings;
// OK (or closing the window by its frame) writes them into the model, Cancel drops them.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    // `saveAndSwitch` saves and switches the data directory for the data directory window (see frmDataPath).
    // What this window shows is taken over first, as OK does, so that it is saved too; the window then ends
    // as with OK.
    frmOptions(Session& session, std::function<bool(const QString&)> saveAndSwitch, QWidget* parent = nullptr);
    ~frmOptions() override;

    // Selects a language by its number, as choosing its name in the list does.
    void chooseLanguage(int number);
    void chooseSecondLanguage(int number);

Q_SIGNALS:
    void coinSettingsRequested();
    void countrySettingsRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setCaptions();
    void fillLists();
    void fillLanguages();
    void mirrorData();
    void modeClicked();
    void languageChosen();
    void helpClicked();
    void dataPathClicked();
    void apply();
    void applyControls();

    std::unique_ptr<Ui::frmOptions> m_ui;
    Session& m_session;
    std::function<bool(const QString&)> m_saveAndSwitch;
    bool m_applied = false;
};
