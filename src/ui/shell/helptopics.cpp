/*
 * Splits a help page into topics at its second-level headings and searches them. Each topic keeps
 * its heading's first anchor, the trimmed heading text as its title, and the folded text of its
 * heading and of every block up to the next heading.
 */
#include "ui/shell/helptopics.h"

#include "core/texthelpers.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace {

QString anchorOf(const QTextBlock& block) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QStringList names = fragment.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.first();
    }
    return {};
}

} // namespace

QList<HelpTopic> helpTopicsOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QList<HelpTopic> topics;
    QString text;
    // Text is written into a topic only when the next heading or the end of the page closes it.
    // Text before the first heading belongs to no topic and is dropped by the clear that follows.
    const auto closeTopic = [&] {
        if (!topics.isEmpty())
            topics.last().foldedText = searchFoldKey(text);
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 2) {
            closeTopic();
            topics.append({anchorOf(block), block.text().trimmed(), {}});
            text.clear();
        }
        text += block.text() + QLatin1Char('\n');
    }
    closeTopic();
    return topics;
}

int helpTopicPosition(const QTextDocument& document, const QString& anchor) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 2 && anchorOf(block) == anchor)
            return block.position();
    return 0;
}

QList<int> findHelpTopics(const QList<HelpTopic>& topics, const QString& words) {
    // Words are folded like the topics' text, so case and accents don't matter. An empty word list
    // makes all_of true, so every topic matches.
    const QStringList folded = searchFoldKey(words).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<int> found;
    for (int i = 0; i < topics.size(); ++i) {
        const bool holdsAll = std::all_of(folded.begin(), folded.end(),
                                          [&](const QString& word) { return topics[i].foldedText.contains(word); });
        if (holdsAll)
            found.append(i);
    }
    return found;
}
