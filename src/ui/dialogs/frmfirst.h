#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// First start: the interface language and the program mode of a new collection.
class frmFirst : public QDialog {
    Q_OBJECT
public:
    explicit frmFirst(QWidget* parent = nullptr);

    bool profiSelected() const;

    QComboBox* cboLanguage;
    QGroupBox* fraLanguage;
    QGroupBox* fraMode;
    QRadioButton* rabStandard;
    QRadioButton* rabProfi;
    QLabel* lblModeInfo;
    QPushButton* cmdOK;

Q_SIGNALS:
    // The heading font the main window and the splash window are to use ("MS Sans Serif" or "Arial").
    void fontChosen(const QString& fontName);

private:
    void fillLanguages();
    void languageChosen(int index);
};
