#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QLabel;
class QTextBrowser;

// Fills the reports page's rendered view with an HTML report: the first screenful at once, then one piece per
// turn of the event loop, so that the first screen shows without waiting for a long report and the page answers
// while the rest fills. A progress text shows until the last piece is in.
class HtmlFiller : public QObject {
    Q_OBJECT
public:
    HtmlFiller(QTextBrowser* view, QLabel* progress, QObject* parent = nullptr);

    // Replaces what the view shows or is filling with; an empty text empties the view.
    void show(const QString& html);
    bool filling() const { return m_next < m_pieces.size(); }

Q_SIGNALS:
    // The last piece of the report is in the view.
    void filled();

private:
    void addNext();
    void showProgress();

    QTextBrowser* m_view;
    QLabel* m_progress;
    QStringList m_pieces;
    qsizetype m_next = 0;
    QTimer m_timer;
};
