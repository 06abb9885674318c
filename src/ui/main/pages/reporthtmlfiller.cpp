#include "ui/main/pages/reporthtmlfiller.h"

#include "core/language.h"
#include "ui/main/pages/reporthtmlpieces.h"

#include <QLabel>
#include <QTextBrowser>
#include <QTextCursor>

namespace {

// About a screenful of the usual report tables (a row of twelve cells takes 38 lines); a report up to this
// long is shown at once. Each later piece takes a few tens of milliseconds to read and lay out.
constexpr int kFirstScreenLines = 1000;
constexpr int kPieceLines = 1200;

} // namespace

HtmlFiller::HtmlFiller(QTextBrowser* view, QLabel* progress, QObject* parent)
    : QObject(parent), m_view(view), m_progress(progress) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &HtmlFiller::addNext);
    m_progress->hide();
}

void HtmlFiller::show(const QString& html) {
    m_timer.stop();
    m_pieces = html.isEmpty() ? QStringList() : htmlPieces(html, kFirstScreenLines, kPieceLines);
    m_view->document()->setUndoRedoEnabled(false);
    m_view->setHtml(m_pieces.value(0));
    m_next = m_pieces.isEmpty() ? 0 : 1;
    showProgress();
    if (filling())
        m_timer.start();
    else if (!m_pieces.isEmpty())
        Q_EMIT filled();
}

// Each piece goes after the last; the reader's place in the view stays where it is.
void HtmlFiller::addNext() {
    QTextCursor end(m_view->document());
    end.movePosition(QTextCursor::End);
    end.insertHtml(m_pieces.at(m_next++));
    showProgress();
    if (filling())
        m_timer.start();
    else
        Q_EMIT filled();
}

void HtmlFiller::showProgress() {
    m_progress->setVisible(filling());
    if (filling())
        m_progress->setText(translate(QStringLiteral("WAIT_FOR_REPORT")) +
                            QStringLiteral(" %1 %").arg(m_next * 100 / m_pieces.size()));
}
