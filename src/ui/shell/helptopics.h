#pragma once

#include <QList>
#include <QString>

class QTextDocument;

// The topics of a help page: each second-level heading with its anchor (the help topic number) starts one and
// runs to the next.
struct HelpTopic {
    QString anchor;
    QString title;
    QString foldedText; // title and text as the search compares them (searchFoldKey)
};

QList<HelpTopic> helpTopicsOf(const QString& html);
// Where in `document` (a help page) the topic with `anchor` begins; 0 when it has none.
int helpTopicPosition(const QTextDocument& document, const QString& anchor);

// The positions in `topics` of the topics that hold every word of `words` (case and accents ignored), in page
// order; every topic when `words` has none.
QList<int> findHelpTopics(const QList<HelpTopic>& topics, const QString& words);
