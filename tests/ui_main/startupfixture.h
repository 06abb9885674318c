#pragma once

#include "core/language.h"
#include "core/programpaths.h"
#include "support/guards.h"
#include "support/recorder.h"
#include "support/widgetguards.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/frmmain.h"
#include "ui/shell/messagebox.h"
#include "ui/shell/session.h"
#include "ui/shell/startup.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A program run against the fixture catalogue, with its own settings file and data folder.
struct StartUpFixture : ::testing::Test {
    void SetUp() override {
        settingsPath = dir.filePath(QStringLiteral("cbk_system.dat"));
        QDir(dir.path()).mkdir(QStringLiteral("data"));
        writeSettings(QStringLiteral("SUD 0\r\nDPA ") + dataPath() + QStringLiteral("\r\n"));
    }
    void TearDown() override {
        startUp.reset();
        session.reset();
    }
    QString dataPath() const { return dir.filePath(QStringLiteral("data")); }
    bool inData(const QString& name) const { return QFile::exists(dataPath() + QLatin1Char('/') + name); }
    void writeSettings(const QString& text) {
        QFile file(settingsPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
    }
    // The program's own modal windows are not shown in these tests; each takes the next queued answer.
    DialogTestMode dialogs;
    // Accepts the next modal window the program runs (the first-start window).
    static void acceptNextDialog() { dialogRunner::queueResult(QDialog::Accepted); }
    // A control of the main window, found by its name.
    template <typename T> T* control(const char* name) const {
        T* found = startUp->mainWindow()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool start() {
        session = std::make_unique<Session>();
        session->systemSettingsPath = settingsPath;
        startUp = std::make_unique<StartUp>(*session);
        return startUp->begin();
    }

    ProgramFolderGuard programFolder{fixturePath(QStringLiteral("program"))};
    MessageBoxTestMode boxes;
    // The start-up sets the language from the collection or the first-start window.
    LanguageGuard languages;
    QTemporaryDir dir;
    QString settingsPath;
    std::unique_ptr<Session> session;
    std::unique_ptr<StartUp> startUp;
};

// The main window of a new collection, started and left without saving at the end.
struct MainWindowFixture : StartUpFixture {
    void SetUp() override {
        StartUpFixture::SetUp();
        acceptNextDialog();
        ASSERT_TRUE(start());
        main = startUp->mainWindow();
        ASSERT_NE(main, nullptr);
        tbsOptions = control<TabStrip>("tbsOptions");
    }
    void TearDown() override {
        if (main) {
            messageBox::queueAnswer(messageBox::Answer::Yes);
            control<QPushButton>("cmdCancel")->click();
        }
        StartUpFixture::TearDown();
    }
    // A later commemorative numbered n, as coin c of the coin set of display index 0, of year index y at its
    // first mint; the tabs are built anew so that the additional-coins page has its year tab.
    coin& addLaterCoin(int c, int y, int n) {
        coinset& set = session->data.countryCoinSet(0)->coinset(0);
        coin& later = set.coin(c);
        later.setNominal(200);
        later.setNumberOfYears(set.coin(7).numberOfYears());
        later.setNumberOfStampPlaces(set.coin(7).numberOfStampPlaces());
        later.setSecondCommemorative(true);
        later.setNumberInYear(static_cast<qint16>(n));
        later.setExists(y, 1, true);
        later.setPictureFile(programPath(QStringLiteral("pics/coin.png")));
        later.setCommemorativeCoinName(QStringLiteral("2 € (") + set.year(y) + later.laterCoinMark() + QLatin1Char(')'));
        main->buildOuterTabs();
        return later;
    }

    frmMain* main = nullptr;
    TabStrip* tbsOptions = nullptr;
};

// The main window of a new collection on the shipped catalogue and its translations, English, Standard mode.
struct ShippedMainWindow : MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        main->show();
        setLanguage(1);
        main->changeLanguage();
    }
    template <typename T> T* find(const QString& name) const { return main->findChild<T*>(name); }
    template <typename T> T* find(const char* name) const { return find<T>(QString::fromLatin1(name)); }
    QString text(const char* name) const { return find<QLabel>(QString::fromLatin1(name))->text(); }
    void selectTab(int t) {
        tbsOptions->setSelectedTab(t);
        QCoreApplication::processEvents();
    }
    // Declared after the fixture's own folder guard, so that it wins and is put back first.
    ProgramFolderGuard shipped{QStringLiteral(COINBROOK_SOURCE_DIR)};
};

// The program run in a child process of a test (the test executable again, with one disabled test chosen), on
// the settings file that the parent names in the environment variable `variable`.
struct ChildProgram {
    explicit ChildProgram(const char* variable) { session.systemSettingsPath = qEnvironmentVariable(variable); }
    // False when the settings file is not named or the program did not start.
    bool start() {
        return !session.systemSettingsPath.isEmpty() && startUp.begin() && startUp.mainWindow() != nullptr;
    }
    frmMain& main() { return *startUp.mainWindow(); }

    ProgramFolderGuard programFolder{fixturePath(QStringLiteral("program"))};
    MessageBoxTestMode boxes;
    DialogTestMode dialogs;
    LanguageGuard languages;
    Session session;
    StartUp startUp{session};
};
