#include "core/language.h"
#include "model/coin.h"
#include "ui/controls/tabstrip.h"
#include "ui/dialogs/frmuser.h"
#include "ui/main/frmmain.h"
#include "ui_main/startupfixture.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

template <class Control> Control* in(QDialog& window, const char* name) {
    Control* found = window.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

struct OptionsWindowTest : StartUpFixture {
    bool startProfi() {
        dialogRunner::queueAnswer([](QDialog& first) {
            in<QRadioButton>(first, "rabProfi")->setChecked(true);
            first.accept();
        });
        return start();
    }
    // Opens the options window from the intro page; `work` is what the user does in it.
    void inOptions(std::function<void(QDialog&)> work) {
        dialogRunner::queueAnswer(std::move(work));
        control<QPushButton>("cmdOptions")->click();
    }
    static void standardAndOk(QDialog& options) {
        in<QRadioButton>(options, "rabStandard")->setChecked(true);
        in<QPushButton>(options, "cmdOK")->click();
    }
    static void profiAndOk(QDialog& options) {
        in<QRadioButton>(options, "rabProfi")->setChecked(true);
        in<QPushButton>(options, "cmdOK")->click();
    }
    QByteArray bytesOf(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    coin& firstCoin() { return session->data.countryCoinSet(0)->coinset(0).coin(0); }
    // The last variant of the first coin: a year and a mint of Profi mode.
    std::pair<int, int> profiVariant() {
        for (int y = firstCoin().numberOfYears(); y >= 1; --y)
            for (int s = firstCoin().numberOfStampPlaces(); s >= 1; --s)
                if (firstCoin().exists(y, s))
                    return {y, s};
        return {0, 0};
    }
};

TEST_F(OptionsWindowTest, OkReachesTheMainWindowAndStaysAfterARestart) {
    acceptNextDialog();
    ASSERT_TRUE(start());
    frmMain* main = startUp->mainWindow();
    QSignalSpy settings(&main->notifier(), &ChangeNotifier::settingsChanged);
    QSignalSpy mode(&main->notifier(), &ChangeNotifier::programModeChanged);
    inOptions([](QDialog& options) {
        in<QLineEdit>(options, "txtUserName")->setText(QStringLiteral("Anna"));
        in<QRadioButton>(options, "rabProfi")->setChecked(true);
        auto* languages = in<QComboBox>(options, "cboLanguage");
        languages->setCurrentIndex(1);
        Q_EMIT languages->activated(1);
        in<QPushButton>(options, "cmdOK")->click();
    });
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(mode.count(), 1);
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" Anna")));
    EXPECT_EQ(language(), 1);
    EXPECT_EQ(control<QPushButton>("cmdSave")->text(), QStringLiteral("Save")) << "the main window is re-captioned";
    EXPECT_EQ(control<TabStrip>("tbsOptions")->caption(1), lookUpText(QStringLiteral("EURO_TAB"), 1));
    main->close();

    QFile::copy(dataPath() + QStringLiteral("/cbk_user.dat"), dataPath() + QStringLiteral("/cbk_user2.dat"));
    ASSERT_TRUE(start());
    const auto* users = startUp->chooser()->findChild<QListWidget*>(QStringLiteral("lstUsers"));
    ASSERT_EQ(users->count(), 2);
    EXPECT_TRUE(users->item(0)->text().contains(QStringLiteral("Anna"))) << users->item(0)->text().toStdString();
    startUp->chooser()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    ASSERT_NE(startUp->mainWindow(), nullptr);
    EXPECT_TRUE(session->data.professional());
    EXPECT_EQ(session->data.userName(), QStringLiteral("Anna"));
    startUp->mainWindow()->close();
}

TEST_F(OptionsWindowTest, CancelLeavesTheSavedFilesByteIdentical) {
    acceptNextDialog();
    ASSERT_TRUE(start());
    control<QPushButton>("cmdSave")->click();
    const QString collection = dataPath() + QStringLiteral("/cbk_user.dat");
    const QByteArray savedCollection = bytesOf(collection);
    const QByteArray savedSettings = bytesOf(settingsPath);
    inOptions([](QDialog& options) {
        in<QLineEdit>(options, "txtUserName")->setText(QStringLiteral("Ben"));
        in<QRadioButton>(options, "rabProfi")->setChecked(true);
        in<QComboBox>(options, "cboTabIcon")->setCurrentIndex(0);
        in<QPushButton>(options, "cmdCancel")->click();
    });
    control<QPushButton>("cmdSave")->click();
    EXPECT_EQ(bytesOf(collection), savedCollection);
    EXPECT_EQ(bytesOf(settingsPath), savedSettings);
    startUp->mainWindow()->close();
}

TEST_F(OptionsWindowTest, StandardAndBackToProfiKeepsEveryCount) {
    ASSERT_TRUE(startProfi());
    const auto [y, s] = profiVariant();
    ASSERT_GT(y, 0);
    firstCoin().setNumbers(y, s, 3);
    inOptions(standardAndOk);
    EXPECT_FALSE(session->data.professional());
    startUp->mainWindow()->close();

    ASSERT_TRUE(start());
    inOptions(profiAndOk);
    EXPECT_TRUE(session->data.professional());
    EXPECT_EQ(firstCoin().numbers(y, s), 3);
    startUp->mainWindow()->close();
}

// The fixture program folder with three countries more in its catalogue, which no collection shows yet.
QString programWithLaterCountries(const QString& target) {
    const QString source = fixturePath(QStringLiteral("program"));
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString copy = target + QLatin1Char('/') + QDir(source).relativeFilePath(path);
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(path, copy);
    }
    QFile catalogue(target + QStringLiteral("/data/cbk_static.dat"));
    catalogue.open(QIODevice::ReadOnly);
    QByteArray text = catalogue.readAll().replace("NOC 15", "NOC 18");
    catalogue.close();
    int index = 15;
    for (const char* name : {"Croatia", "Andorra", "Monaco"})
        text += "IND " + QByteArray::number(index++) + "\r\nCOU 1 " + name + "\r\nFLA pics/flag.gif\r\n";
    catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate);
    catalogue.write(text);
    return target;
}

TEST_F(OptionsWindowTest, ANewCollectionPlacesTheCountriesItHasNeverSeen) {
    QTemporaryDir program;
    ProgramFolderGuard laterCountries(programWithLaterCountries(program.path()));
    QStringList placed;
    acceptNextDialog();
    dialogRunner::queueAnswer([&placed](QDialog& countries) {
        auto* hidden = in<QListWidget>(countries, "lstHide");
        ASSERT_EQ(hidden->count(), 3);
        for (int row : {2, 0, 0}) {
            placed << hidden->item(row)->text();
            hidden->setCurrentRow(row);
            in<QPushButton>(countries, "cmdAdd")->click();
        }
        in<QPushButton>(countries, "cmdOK")->click();
    });
    ASSERT_TRUE(start());
    EXPECT_EQ(dialogRunner::dialogsRun().last(), QStringLiteral("frmCountries"));
    const int shown = session->data.getNumberOfVisibleCountries();
    const TabModel tabs = startUp->mainWindow()->tabModel();
    auto* tbsOptions = control<TabStrip>("tbsOptions");
    EXPECT_EQ(tbsOptions->count(), tabs.count());
    EXPECT_EQ(tbsOptions->selectedTab(), 1);
    for (int i = 0; i < 3; ++i) {
        const int d = shown - 3 + i;
        EXPECT_EQ(tbsOptions->caption(tabs.countryTab(d)), placed[i]);
        const QByteArray flag = QStringLiteral("dxgFlag_%1").arg(d).toLatin1();
        EXPECT_NE(control<QWidget>(flag.constData()), nullptr);
    }
    startUp->mainWindow()->close();

    dialogRunner::clearDialogsRun();
    ASSERT_TRUE(start());
    EXPECT_FALSE(dialogRunner::dialogsRun().contains(QStringLiteral("frmCountries"))) << "every country is known now";
    EXPECT_EQ(session->data.getNumberOfVisibleCountries(), shown);
    startUp->mainWindow()->close();
}

} // namespace
