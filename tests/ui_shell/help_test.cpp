/*
 * Checks the help system. A widget finds its topic through the helpTopic property of itself or a
 * parent, the shipped pages of every language must hold the same topics, and the help window
 * offers a topic list, back and forward history, search, the F1 key, language changes and opening
 * in a browser. There is a single help window: showHelpTopic reuses it and helpWindow() returns
 * it. The fixture deletes it after each test, so the next test starts with a new one.
 */
#include "core/language.h"
#include "core/programpaths.h"
#include "files/translations.h"
#include "support/guards.h"
#include "support/widgetguards.h"
#include "ui/shell/help.h"
#include "ui/shell/helptopics.h"
#include "ui/shell/helpwindow.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A child without its own property takes its parent's topic. Its own value wins once it is set,
// and a null widget gives 0.
TEST(Help, TopicsOfWindowsAndTheirParents) {
    QWidget window;
    window.setProperty("helpTopic", 2300);
    auto* child = new QWidget(&window);
    EXPECT_EQ(helpTopicOf(child), 2300);
    child->setProperty("helpTopic", 2480);
    EXPECT_EQ(helpTopicOf(child), 2480);
    EXPECT_EQ(helpTopicOf(nullptr), 0);
}

// Every topic a window opens with F1, in the page of each shipped language.
TEST(Help, ShippedPagesOfEveryLanguageHoldEveryTopic) {
    const ProgramFolderGuard program(QStringLiteral(COINBROOK_SOURCE_DIR));
    const struct {
        qint16 language;
        const char* page;
        const char* lang;
    } pages[] = {{0, "help/Hilfe.html", "de"},  {1, "help/Help.html", "en"},   {2, "help/Help_2.html", "fr"},
                 {4, "help/Help_4.html", "it"}, {5, "help/Help_5.html", "es"}, {6, "help/Help_6.html", "nl"}};
    // The anchors of the first page are kept, so each later language must list the same anchors in
    // the same order.
    QStringList first;
    for (const auto& p : pages) {
        const LanguageGuard language(p.language, 1);
        // The topic URL points at the page of the current language, with the topic number as its
        // fragment.
        const QUrl url = helpTopicUrl(2700);
        EXPECT_EQ(url.fragment(), QStringLiteral("2700"));
        EXPECT_TRUE(url.toLocalFile().endsWith(QString::fromLatin1(p.page))) << url.toLocalFile().toStdString();
        QFile file(programPath(QString::fromLatin1(p.page)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << p.page;
        const QByteArray html = file.readAll();
        EXPECT_TRUE(html.contains("<html lang=\"" + QByteArray(p.lang) + "\">")) << p.page;
        const QList<HelpTopic> topics = helpTopicsOf(QString::fromUtf8(html));
        QStringList anchors;
        for (const HelpTopic& topic : topics)
            anchors.append(topic.anchor);
        for (int topic : {2200, 2300, 2400, 2480, 2500, 2600, 2700, 2800, 2900, 6000, 6100, 7000, 8000, 8100, 8200, 8300, 6200})
            EXPECT_TRUE(anchors.contains(QString::number(topic))) << p.page << " " << topic;
        EXPECT_TRUE(anchors.contains(QStringLiteral("keys"))) << p.page;
        // Each picture that a page refers to must exist under help/ in the program folder.
        const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
        for (const QRegularExpressionMatch& match : picture.globalMatch(QString::fromUtf8(html)))
            EXPECT_TRUE(QFile::exists(programPath(QStringLiteral("help/") + match.captured(1))))
                << p.page << ": " << match.captured(1).toStdString();
        if (first.isEmpty())
            first = anchors;
        EXPECT_EQ(anchors, first) << p.page << ": every language has the same topics in the same order";
    }
}

// The help window of the shipped pages, English first; each test opens a new one.
struct HelpWindowTest : ::testing::Test {
    // The guards are members, so they are set up before SetUp and undone after TearDown, around
    // the deleted help window.
    void SetUp() override { initialiseTranslations(); }
    void TearDown() override {
        delete helpWindow();
        clearTranslations();
    }
    // A missing control fails the test by name but still returns null.
    template <typename T> T* control(const char* name) const {
        T* found = helpWindow()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QStringList listedTopics() const {
        QStringList titles;
        const auto* list = control<QListWidget>("lstHelpTopics");
        for (int row = 0; row < list->count(); ++row)
            titles.append(list->item(row)->text());
        return titles;
    }
    // Gives an empty string when no topic is chosen in the list.
    QString chosenTopic() const {
        const QListWidgetItem* item = control<QListWidget>("lstHelpTopics")->currentItem();
        return item ? item->text() : QString();
    }

    const ProgramFolderGuard program{QStringLiteral(COINBROOK_SOURCE_DIR)};
    const LanguageGuard languages{1, 1};
    const MessageBoxTestMode boxes;
};

TEST_F(HelpWindowTest, TopicsShowAtTheirAnchorAndBackAndForwardWalkThem) {
    showHelpTopic(2480);
    HelpWindow* window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->shownAnchor(), QStringLiteral("2480"));
    EXPECT_EQ(chosenTopic(), QStringLiteral("Years table"));
    EXPECT_TRUE(listedTopics().contains(QStringLiteral("Keyboard")));
    // Back starts disabled, since there is nothing behind the first topic shown.
    EXPECT_FALSE(control<QPushButton>("cmdHelpBack")->isEnabled());

    auto* contents = control<QListWidget>("lstHelpTopics");
    contents->setCurrentRow(int(listedTopics().indexOf(QStringLiteral("Reports"))));
    // The click is emitted directly after choosing the row, because the window reacts to
    // itemClicked.
    Q_EMIT contents->itemClicked(contents->currentItem());
    EXPECT_EQ(window->shownAnchor(), QStringLiteral("2700"));
    showHelpTopic(8100);
    EXPECT_EQ(helpWindow(), window) << "one help window";
    EXPECT_EQ(chosenTopic(), QStringLiteral("Coin settings"));

    // The history is 2480, 2700, 8100, so two steps back reach 2480 and one step forward returns
    // to 2700.
    control<QPushButton>("cmdHelpBack")->click();
    control<QPushButton>("cmdHelpBack")->click();
    EXPECT_EQ(window->shownAnchor(), QStringLiteral("2480"));
    EXPECT_EQ(chosenTopic(), QStringLiteral("Years table"));
    ASSERT_TRUE(control<QPushButton>("cmdHelpForward")->isEnabled());
    control<QPushButton>("cmdHelpForward")->click();
    EXPECT_EQ(window->shownAnchor(), QStringLiteral("2700"));
}

// F1 anywhere in a window opens the help window at the topic of the window in front.
TEST_F(HelpWindowTest, F1OpensTheTopicOfTheActiveWindow) {
    // The help key is installed on the application, so F1 in a field of any window opens the topic
    // of the active window, here 2900 from the window's property.
    installHelpKey(*qApp);
    QWidget window;
    window.setProperty("helpTopic", 2900);
    auto* field = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->isVisible());
    EXPECT_EQ(helpWindow()->shownAnchor(), QStringLiteral("2900"));
    EXPECT_EQ(chosenTopic(), QStringLiteral("HTML options"));
}

TEST_F(HelpWindowTest, SearchListsTheTopicsHoldingEveryWordWhateverTheirCaseAndAccents) {
    // Only h2 headings with an id become topics, so the h1 and its intro are not one.
    const QList<HelpTopic> topics = helpTopicsOf(QStringLiteral(
        "<h1>Help</h1><p>Intro</p><h2 id=\"10\">Première étape</h2><p>Choose a COLLECTION.</p>"
        "<h2 id=\"20\">Reports</h2><p>Print a collection list.</p>"));
    ASSERT_EQ(topics.size(), 2);
    EXPECT_EQ(topics[0].anchor, QStringLiteral("10"));
    EXPECT_EQ(topics[0].title, QStringLiteral("Première étape"));
    const struct {
        const char* words;
        QList<int> found;
    } cases[] = {
        {"", {0, 1}}, {"collection", {0, 1}}, {"premiere", {0}}, {"  Print   LIST ", {1}}, {"print intro", {}},
    };
    // An empty query lists every topic. Words match whatever their case, accents and extra spaces,
    // but all words must be found in one topic. So "print intro" finds nothing, as the intro lies
    // outside every topic.
    for (const auto& c : cases)
        EXPECT_EQ(findHelpTopics(topics, QString::fromUtf8(c.words)), c.found) << c.words;

    showHelpTopic(0);
    control<QLineEdit>("txtHelpSearch")->setText(QStringLiteral("MINTAGE"));
    EXPECT_EQ(listedTopics(), QStringList{QStringLiteral("Years table")});
    EXPECT_TRUE(control<QLabel>("lblHelpNothingFound")->isHidden());
    auto* contents = control<QListWidget>("lstHelpTopics");
    contents->setCurrentRow(0);
    Q_EMIT contents->itemClicked(contents->currentItem());
    // Choosing a found topic selects the word in the page as it is written there, in lower case.
    EXPECT_EQ(control<QTextBrowser>("txtHelpPage")->textCursor().selectedText(), QStringLiteral("mintage"));
    control<QLineEdit>("txtHelpSearch")->setText(QStringLiteral("zzzz"));
    EXPECT_TRUE(listedTopics().isEmpty());
    EXPECT_FALSE(control<QLabel>("lblHelpNothingFound")->isHidden());
}

TEST_F(HelpWindowTest, ALanguageChangeKeepsTheTopicInTheOtherLanguagesPage) {
    showHelpTopic(2700);
    // After the language changes, the window keeps the anchor but shows the German page with its
    // titles and button texts, and its history starts anew.
    setLanguage(0);
    helpFollowsLanguage();
    EXPECT_EQ(helpWindow()->shownAnchor(), QStringLiteral("2700"));
    EXPECT_TRUE(control<QTextBrowser>("txtHelpPage")->source().toLocalFile().endsWith(QStringLiteral("help/Hilfe.html")));
    EXPECT_EQ(chosenTopic(), QStringLiteral("Berichte"));
    EXPECT_EQ(control<QPushButton>("cmdHelpBack")->text(), lookUpText(QStringLiteral("HELP_BACK"), 0));
    EXPECT_FALSE(control<QPushButton>("cmdHelpBack")->isEnabled()) << "the history is that of one page";
}

TEST_F(HelpWindowTest, OpenInBrowserGivesThePageAtItsTopicOrSaysThatNoBrowserStarted) {
    showHelpTopic(2480);
    {
        // The guard's opened list collects the URLs passed to it. With true, the help page is
        // passed at its anchor and no message box shows.
        const DocumentOpenerGuard browser(true);
        control<QPushButton>("cmdHelpBrowser")->click();
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_EQ(browser.opened[0], helpTopicUrl(2480));
        EXPECT_TRUE(messageBox::shownBoxes().isEmpty());
    }
    // When opening fails, a message box says so and names the page file.
    const DocumentOpenerGuard noBrowser(false);
    control<QPushButton>("cmdHelpBrowser")->click();
    ASSERT_EQ(messageBox::shownBoxes().size(), 1);
    EXPECT_TRUE(messageBox::shownBoxes()[0].text.startsWith(lookUpText(QStringLiteral("NO_BROWSER"), 1)));
    EXPECT_TRUE(messageBox::shownBoxes()[0].text.endsWith(QStringLiteral("help/Help.html")));
}

} // namespace
