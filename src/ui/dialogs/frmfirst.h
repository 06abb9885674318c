#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmFirst;
}

// First start: the interface language and the program mode of a new collection.
class frmFirst : public QDialog {
    Q_OBJECT
public:
    explicit frmFirst(QWidget* parent = nullptr);
    ~frmFirst() override;

    bool profiSelected() const;

Q_SIGNALS:
    // The heading font the main window and the splash window are to use ("MS Sans Serif" or "Arial").
    void fontChosen(const QString& fontName);

private:
    void fillLanguages();
    void languageChosen(int index);

    std::unique_ptr<Ui::frmFirst> m_ui;
};
