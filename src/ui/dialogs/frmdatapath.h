#pragma once

#include <QDialog>
#include <functional>
#include <memory>

struct Session;
class QFileSystemModel;
namespace Ui {
class frmDataPath;
}

// The data directory window: picks the directory of the collections, notes and reports. Opened by the
// start-up (mode 2, the directory is missing), the chooser (mode 3) and the options window (mode 1, which
// carries the collections over into the new directory).
class frmDataPath : public QDialog {
    Q_OBJECT
public:
    // `saveAndSwitch(newPath)` saves the open collection into the old directory, switches to the new one
    // and ends the program (the "No" answer of the copy question; mode 1 only).
    frmDataPath(Session& session, std::function<void(const QString&)> saveAndSwitch, QWidget* parent = nullptr);
    ~frmDataPath() override;

    // Selects a directory in the tree, as a click does.
    void selectDirectory(const QString& path);
    QString selectedDirectory() const;

private:
    void setCaptions();
    void okClicked();
    bool replaceCollections(const QString& target, int found);
    bool copyCollections(const QString& source, const QString& target, int found);
    void reportCopyError(const QString& description);

    std::unique_ptr<Ui::frmDataPath> m_ui;
    Session& m_session;
    std::function<void(const QString&)> m_saveAndSwitch;
    QFileSystemModel* m_model;
};
