#include "core/language.h"
#include "core/programpaths.h"
#include "ui/shell/help.h"
#include "support/guards.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Help, TopicsOfWindowsAndTheirParents) {
    QWidget window;
    window.setProperty("helpTopic", 2300);
    auto* child = new QWidget(&window);
    EXPECT_EQ(helpTopicOf(child), 2300);
    child->setProperty("helpTopic", 2480);
    EXPECT_EQ(helpTopicOf(child), 2480);
    EXPECT_EQ(helpTopicOf(nullptr), 0);
}

TEST(Help, ShippedPagesHoldEveryTopicAndTheUrlPointsAtIt) {
    const ProgramFolderGuard program(QStringLiteral(COINBROOK_SOURCE_DIR));
    const LanguageGuard english(1, 1);
    const QUrl url = helpTopicUrl(2700);
    EXPECT_EQ(url.fragment(), QStringLiteral("2700"));
    EXPECT_TRUE(url.toLocalFile().endsWith(QStringLiteral("help/Help.html")));
    for (const char* page : {"help/Help.html", "help/Hilfe.html"}) {
        QFile file(programPath(QString::fromLatin1(page)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QByteArray html = file.readAll();
        for (int topic : {2200, 2300, 2400, 2480, 2500, 2600, 2700, 2800, 2900, 6000, 6100, 7000, 8000, 8100})
            EXPECT_TRUE(html.contains("id=\"" + QByteArray::number(topic) + "\"")) << page << " " << topic;
    }
}

} // namespace
