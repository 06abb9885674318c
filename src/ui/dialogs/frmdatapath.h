#pragma once

#include <QDialog>
#include <functional>
#include <memory>

struct FolderChange;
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
    // `saveAndSwitch(newPath)` saves the open collection into the old directory and switches to the new one,
    // after which the program ends (the "No" answer of the copy question; mode 1 only). It returns false when
    // the save failed (told already): the directory stays and this window stays open.
    using SaveAndSwitch = std::function<bool(const QString&)>;
    frmDataPath(Session& session, SaveAndSwitch saveAndSwitch, QWidget* parent = nullptr);
    ~frmDataPath() override;

    // Selects a directory in the tree, as a click does.
    void selectDirectory(const QString& path);
    QString selectedDirectory() const;

private:
    void setCaptions();
    void okClicked();
    void copyCollections(const QString& source, const QString& target, int inOld, int inNew);
    void reportCopyError(const FolderChange& change);

    std::unique_ptr<Ui::frmDataPath> m_ui;
    Session& m_session;
    SaveAndSwitch m_saveAndSwitch;
    QFileSystemModel* m_model;
};
