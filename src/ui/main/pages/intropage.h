#pragma once

#include <QWidget>

class AnimationView;
class ChangeNotifier;
class QLabel;
class QPushButton;
class RichTextBox;

// The intro page (fraIntro): the Europe flag, the version, and the options, save and cancel buttons.
class IntroPage : public QWidget {
    Q_OBJECT
public:
    explicit IntroPage(ChangeNotifier& notifier, QWidget* parent = nullptr);

    // Brings the page's own parts into view when its tab is selected.
    void showPage();
    // The version label: the program's version, later followed by the catalogue's.
    void setVersionText(const QString& text);
    void appendToVersionText(const QString& text);
    // False when the picture does not load.
    bool loadEuropeFlag(const QString& path);
    // The collection's general notes, shown on the page by cmdGeneralNotes.
    RichTextBox& generalNotes() { return *rtbGeneralNotes; }

Q_SIGNALS:
    void saveClicked();
    void cancelClicked();
    void optionsClicked();

private:
    void changeLanguage();
    void showGeneralNotes();

    AnimationView* dxgContent;
    QLabel* lblIntroVersion;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdOptions;
    QPushButton* cmdGeneralNotes;
    RichTextBox* rtbGeneralNotes;
};
