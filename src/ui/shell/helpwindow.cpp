/*
 * Shows the help page of the interface language in a text browser, beside a searchable list of its
 * topics. loadPage reads the page, extracts its topics and resets the history; searchChanged
 * refills the list; sourceChanged keeps the list's selection on the topic shown; present brings
 * the window forward with fitting modality. m_page decides whether a topic or a language change
 * needs a fresh load.
 */
#include "ui/shell/helpwindow.h"

#include "core/language.h"
#include "ui/controls/fieldnames.h"
#include "ui/controls/named.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/widgethelpers.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A page that can't be opened yields empty text, so the topic list stays empty.
QString readPage(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), cmdHelpBack(named(new QPushButton, "cmdHelpBack")),
      cmdHelpForward(named(new QPushButton, "cmdHelpForward")),
      cmdHelpBrowser(named(new QPushButton, "cmdHelpBrowser")), lblHelpContents(named(new QLabel, "lblHelpContents")),
      txtHelpSearch(named(new QLineEdit, "txtHelpSearch")), lstHelpTopics(named(new QListWidget, "lstHelpTopics")),
      lblHelpNothingFound(named(new QLabel, "lblHelpNothingFound")),
      txtHelpPage(named(new QTextBrowser, "txtHelpPage")) {
    setObjectName(QStringLiteral("frmHelp"));
    txtHelpPage->setOpenExternalLinks(true);
    txtHelpSearch->setClearButtonEnabled(true);
    lblHelpNothingFound->setWordWrap(true);
    lblHelpNothingFound->hide();
    // Both buttons start disabled; backwardAvailable and forwardAvailable enable them once the
    // browser has history.
    cmdHelpBack->setEnabled(false);
    cmdHelpForward->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelpBack);
    buttons->addWidget(cmdHelpForward);
    buttons->addStretch();
    buttons->addWidget(cmdHelpBrowser);
    auto* contents = new QWidget;
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->addWidget(txtHelpSearch);
    contentsLayout->addWidget(lblHelpContents);
    contentsLayout->addWidget(lstHelpTopics, 1);
    contentsLayout->addWidget(lblHelpNothingFound);
    auto* splitter = new QSplitter;
    splitter->addWidget(contents);
    splitter->addWidget(txtHelpPage);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 620});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(880, 640);

    connect(cmdHelpBack, &QPushButton::clicked, txtHelpPage, &QTextBrowser::backward);
    connect(cmdHelpForward, &QPushButton::clicked, txtHelpPage, &QTextBrowser::forward);
    connect(txtHelpPage, &QTextBrowser::backwardAvailable, cmdHelpBack, &QWidget::setEnabled);
    connect(txtHelpPage, &QTextBrowser::forwardAvailable, cmdHelpForward, &QWidget::setEnabled);
    connect(txtHelpPage, &QTextBrowser::sourceChanged, this, &HelpWindow::sourceChanged);
    connect(cmdHelpBrowser, &QPushButton::clicked, this, &HelpWindow::openInBrowser);
    connect(txtHelpSearch, &QLineEdit::textChanged, this, &HelpWindow::searchChanged);
    // Both a single click and activation by keyboard or double click choose a topic.
    connect(lstHelpTopics, &QListWidget::itemActivated, this, &HelpWindow::topicChosen);
    connect(lstHelpTopics, &QListWidget::itemClicked, this, &HelpWindow::topicChosen);
    caption();
}

void HelpWindow::showTopic(int topic) {
    caption();
    // Topic 0 becomes an empty anchor, which pageUrl turns into the page without a fragment, that
    // is, its top. Topic 12, for example, gives the fragment "12".
    const QString anchor = topic > 0 ? QString::number(topic) : QString();
    // Only a different path reloads the page, which also clears the history; the same page just
    // moves to the anchor.
    if (m_page != helpFilePath())
        loadPage(helpFilePath(), anchor);
    else
        showAnchor(anchor);
    present();
}

void HelpWindow::followLanguage() {
    caption();
    // Nothing is loaded before the first showTopic, and the page already shown needs no reload.
    // Otherwise the new language's page opens at the anchor now shown.
    if (m_page.isEmpty() || m_page == helpFilePath())
        return;
    loadPage(helpFilePath(), shownAnchor());
}

QString HelpWindow::shownAnchor() const { return txtHelpPage->source().fragment(); }

void HelpWindow::caption() {
    setWindowTitle(QStringLiteral("Coinbrook – ") + translate(QStringLiteral("HELP")));
    cmdHelpBack->setText(translate(QStringLiteral("HELP_BACK")));
    cmdHelpForward->setText(translate(QStringLiteral("HELP_FORWARD")));
    cmdHelpBrowser->setText(translate(QStringLiteral("HELP_OPEN_IN_BROWSER")));
    lblHelpContents->setText(translate(QStringLiteral("HELP_CONTENTS")));
    txtHelpSearch->setPlaceholderText(translate(QStringLiteral("HELP_SEARCH")));
    nameTextField(txtHelpSearch, translate(QStringLiteral("HELP_SEARCH")));
    lblHelpNothingFound->setText(translate(QStringLiteral("HELP_NOTHING_FOUND")));
}

// A new page starts a new history: back and forward stay within the page of one language.
void HelpWindow::loadPage(const QString& path, const QString& anchor) {
    m_page = path;
    m_topics = helpTopicsOf(readPage(path));
    // Clearing after setSource leaves the new page as the only history entry, so Back can't lead
    // to the previous language's page.
    txtHelpPage->setSource(pageUrl(anchor));
    txtHelpPage->clearHistory();
    searchChanged();
}

QUrl HelpWindow::pageUrl(const QString& anchor) const {
    QUrl url = QUrl::fromLocalFile(m_page);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

void HelpWindow::showAnchor(const QString& anchor) {
    const QUrl url = pageUrl(anchor);
    // The URL already shown is handled by scrolling to its anchor, for example after the user
    // scrolled away from that topic.
    if (txtHelpPage->source() == url)
        txtHelpPage->scrollToAnchor(anchor);
    else
        txtHelpPage->setSource(url);
}

// The contents list the topics that hold every word of the search; an empty search lists them all.
void HelpWindow::searchChanged() {
    const QList<int> found = findHelpTopics(m_topics, txtHelpSearch->text());
    lstHelpTopics->clear();
    for (int i : found) {
        auto* item = new QListWidgetItem(m_topics[i].title, lstHelpTopics);
        item->setData(Qt::UserRole, m_topics[i].anchor);
    }
    // The note shows only when a search found nothing on a page that has topics.
    lblHelpNothingFound->setVisible(found.isEmpty() && !m_topics.isEmpty());
    sourceChanged(txtHelpPage->source());
}

// A topic chosen from a search shows the first place where its first search word stands.
void HelpWindow::topicChosen() {
    const QListWidgetItem* item = lstHelpTopics->currentItem();
    if (!item)
        return;
    showAnchor(item->data(Qt::UserRole).toString());
    // Only the first search word is looked for; "coin weight", for example, looks for "coin". The
    // find starts at the topic's heading, so the hit lies in that topic or after it.
    const QString word = txtHelpSearch->text().simplified().section(QLatin1Char(' '), 0, 0);
    if (word.isEmpty())
        return;
    QTextDocument* page = txtHelpPage->document();
    const int start = helpTopicPosition(*page, item->data(Qt::UserRole).toString());
    const QTextCursor found = page->find(word, start);
    if (!found.isNull()) {
        txtHelpPage->setTextCursor(found);
        txtHelpPage->ensureCursorVisible();
    }
}

void HelpWindow::sourceChanged(const QUrl& source) {
    const QSignalBlocker quiet(lstHelpTopics);
    // When no row matches the fragment (the top of the page, or a topic the search filtered out),
    // no row stays selected.
    lstHelpTopics->setCurrentItem(nullptr);
    for (int row = 0; row < lstHelpTopics->count(); ++row)
        if (lstHelpTopics->item(row)->data(Qt::UserRole).toString() == source.fragment())
            lstHelpTopics->setCurrentRow(row);
}

void HelpWindow::openInBrowser() {
    // When openDocument reports failure, a box names the page path instead, so the user can open
    // it by hand.
    if (openDocument(txtHelpPage->source().toString()))
        return;
    messageBox::show(translate(QStringLiteral("HELP")),
                     translate(QStringLiteral("NO_BROWSER")) + QStringLiteral("\n\n") + m_page, messageBox::Buttons::Ok,
                     messageBox::Answer::Ok, this);
}

// Over a modal window the help window is modal itself, for the modal window blocks every other one.
void HelpWindow::present() {
    QWidget* modal = QApplication::activeModalWidget();
    // Over another modal window, the help must be ApplicationModal to receive input; otherwise it
    // stays non-modal so it doesn't block the main window.
    const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (wanted != windowModality()) {
        // Hidden before the modality changes, because Qt ignores a modality change on a visible
        // window until it is shown again.
        hide();
        setWindowModality(wanted);
    }
    show();
    raise();
    activateWindow();
}
