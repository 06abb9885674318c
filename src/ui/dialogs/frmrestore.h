#pragma once

#include <QDialog>

class QListWidget;

// The copies of one collection file in backups/, newest first with the time of the save and their size; the
// newest is selected. Accepting it restores the selected copy (restoreBackup: the collection as it is goes into
// backups/ first) and says so; a failure is told and the window stays.
class frmRestore : public QDialog {
    Q_OBJECT
public:
    frmRestore(const QString& collectionPath, QWidget* parent = nullptr);

    bool hasCopies() const;
    void accept() override;

private:
    QString m_path;
    QStringList m_copies;
    QListWidget* m_list;
};
