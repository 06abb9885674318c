#pragma once

#include "ui/shell/helptopics.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

// The help window: the help page of the interface language with its topics as contents, back and forward
// through the topics shown, a search over the topics of the page, and the page in the desktop's browser.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the topic (0: the top of the page) of the help page of the current language, loading that page
    // when another one is shown, and brings the window to the front.
    void showTopic(int topic);
    // Captions and page in the current language, at the topic shown.
    void followLanguage();
    // The anchor of the topic shown; empty at the top of the page.
    QString shownAnchor() const;

private:
    void caption();
    void loadPage(const QString& path, const QString& anchor);
    QUrl pageUrl(const QString& anchor) const;
    void showAnchor(const QString& anchor);
    void searchChanged();
    void topicChosen();
    void sourceChanged(const QUrl& source);
    void openInBrowser();
    void present();

    QPushButton* cmdHelpBack;
    QPushButton* cmdHelpForward;
    QPushButton* cmdHelpBrowser;
    QLabel* lblHelpContents;
    QLineEdit* txtHelpSearch;
    QListWidget* lstHelpTopics;
    QLabel* lblHelpNothingFound;
    QTextBrowser* txtHelpPage;
    QString m_page; // the path of the page shown
    QList<HelpTopic> m_topics;
};
