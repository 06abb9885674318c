/*
 * Tests the options window and the coin settings it opens, each followed from a started program
 * through to the main window, the saved files and a restart. The tests cover the user name, mode
 * and language, Qt's own texts, cancel leaving the saved bytes as they were, and counts kept over
 * Standard and back to Profi. They also cover hiding the 1 and 2 cent, placing countries a new
 * collection has never seen, and the data folder switch with the copy question answered No.
 * Handlers are queued with dialogRunner before the click that opens a window; inCoinSettings
 * queues the coin settings handler from inside the options handler.
 */
#include "core/language.h"
#include "model/coin.h"
#include "reports/reportframe.h"
#include "reports/reporttypes.h"
#include "stats/statistic.h"
#include "ui/main/pages/countrycoins.h"
#include "ui/main/pages/countrypage.h"
#include "ui/main/tabicons.h"
#include "ui/controls/tabstrip.h"
#include "ui/dialogs/frmdatapath.h"
#include "ui/dialogs/frmoptions.h"
#include "ui/dialogs/frmuser.h"
#include "ui/main/frmmain.h"
#include "ui_main/startupfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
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
    // Answers the first window of a start with Profi mode, then starts.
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
    // Opens the coin settings from the options window; `work` is what the user does in them. The options
    // window is left with OK.
    void inCoinSettings(std::function<void(QDialog&)> work) {
        // Inside a lambda that is not mutable the captured `work` is const, so queueAnswer gets a
        // copy.
        inOptions([work = std::move(work)](QDialog& options) {
            dialogRunner::queueAnswer(work);
            in<QPushButton>(options, "cmdCoinSettings")->click();
            in<QPushButton>(options, "cmdOK")->click();
        });
    }
    static void hideOneAndTwoCent(QDialog& coins) {
        in<QCheckBox>(coins, "chkHide1")->setChecked(true);
        in<QCheckBox>(coins, "chkHide2")->setChecked(true);
        in<QPushButton>(coins, "cmdOK")->click();
    }
    // Only Belgium shown: its coins of the fixture catalogue are the 1 cent and the 2 euro.
    void showBelgiumOnly() {
        // Country 0 keeps its place; each other gets display index -1 and the tabs are rebuilt
        // without them.
        for (int i = 1; i < session->data.getNumberOfCountries(); ++i)
            session->data.countryCoinSetDirect(i).setDisplayIndex(-1);
        startUp->mainWindow()->buildOuterTabs();
    }
    QStringList nominalCaptions() {
        const TabModel tabs = startUp->mainWindow()->tabModel();
        QStringList captions;
        // Tabs are numbered from 1: with one visible country tab 1 is the intro page, tab 2
        // Belgium, and the nominal tabs start at 1 + 2 = 3.
        for (int t = tabs.visibleCountries() + 2; t < tabs.visibleCountries() + 2 + tabs.visibleNominals(); ++t)
            captions << control<TabStrip>("tbsOptions")->caption(t);
        return captions;
    }
    QString searchReport() {
        Statistic statistic(session->data);
        // Built over a fresh Statistic of the current data, so the report shows what the settings
        // hide.
        chooseReportType(session->data, ReportType::SearchList);
        return buildReport(session->data, statistic, ReportParameters{}).join(QLatin1Char('\n'));
    }
    coin& firstCoin() { return session->data.countryCoinSet(0)->coinset(0).coin(0); }
    // The last variant of the first coin: a year and a mint of Profi mode.
    std::pair<int, int> profiVariant() {
        // Searching from the last year and mint down finds the last variant that exists; {0, 0}
        // when none does, which the test rejects.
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
    // The spies count the signals one OK sends.
    QSignalSpy settings(&main->notifier(), &ChangeNotifier::settingsChanged);
    QSignalSpy mode(&main->notifier(), &ChangeNotifier::programModeChanged);
    inOptions([](QDialog& options) {
        in<QLineEdit>(options, "txtUserName")->setText(QStringLiteral("Anna"));
        in<QRadioButton>(options, "rabProfi")->setChecked(true);
        auto* languages = in<QComboBox>(options, "cboLanguage");
        languages->setCurrentIndex(1);
        // activated is sent by hand, since Qt sends it only for user choices.
        Q_EMIT languages->activated(1);
        in<QPushButton>(options, "cmdOK")->click();
    });
    // One OK sends each signal exactly once.
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(mode.count(), 1);
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" Anna")));
    EXPECT_EQ(language(), 1);
    EXPECT_EQ(control<QPushButton>("cmdSave")->text(), QStringLiteral("Save")) << "the main window is re-captioned";
    EXPECT_EQ(control<TabStrip>("tbsOptions")->caption(1), lookUpText(QStringLiteral("EURO_TAB"), 1));
    main->close();

    // A second collection file makes the next start show the user chooser with two entries.
    QFile::copy(dataPath() + QStringLiteral("/cbk_user.dat"), dataPath() + QStringLiteral("/cbk_user2.dat"));
    ASSERT_TRUE(start());
    const auto* users = startUp->chooser()->findChild<QListWidget*>(QStringLiteral("lstUsers"));
    ASSERT_EQ(users->count(), 2);
    EXPECT_TRUE(users->item(0)->text().contains(QStringLiteral("Anna"))) << users->item(0)->text().toStdString();
    // OK takes the first entry, Anna's collection.
    startUp->chooser()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    ASSERT_NE(startUp->mainWindow(), nullptr);
    EXPECT_TRUE(session->data.professional());
    EXPECT_EQ(session->data.userName(), QStringLiteral("Anna"));
    startUp->mainWindow()->close();
}

// Qt's own texts (here the context menu of the search field) change with the language chosen in the options
// window. Qt's translations come from qt6-translations-l10n, which scripts/install-packages installs.
TEST_F(OptionsWindowTest, QtsOwnTextsFollowTheLanguageChosen) {
    const QtTextsGuard qtTexts;
    acceptNextDialog();
    ASSERT_TRUE(start());
    const auto contextMenuTexts = [this] {
        // The menu from createStandardContextMenu belongs to the caller; the unique_ptr deletes
        // it.
        const std::unique_ptr<QMenu> menu(control<QLineEdit>("txtSearch")->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts.append(action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
        return texts;
    };
    // Language 0 is German and 1 English, each paired with its "Select All".
    for (const auto& [number, selectAll] : {std::pair{0, "Alles auswählen"}, std::pair{1, "Select All"}}) {
        inOptions([number](QDialog& options) {
            dynamic_cast<frmOptions&>(options).chooseLanguage(number);
            in<QPushButton>(options, "cmdOK")->click();
        });
        ASSERT_EQ(language(), number);
        const QStringList texts = contextMenuTexts();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(selectAll))) << texts.join(u'|').toStdString();
    }
    startUp->mainWindow()->close();
}

// Cancel in the options window and in the coin settings it opens: saving again writes the same bytes.
TEST_F(OptionsWindowTest, CancelLeavesTheSavedFilesByteIdentical) {
    acceptNextDialog();
    ASSERT_TRUE(start());
    // Saved once so the baseline bytes come from the same code that saves again below.
    control<QPushButton>("cmdSave")->click();
    const QString collection = dataPath() + QStringLiteral("/cbk_user.dat");
    const QByteArray savedCollection = bytesOf(collection);
    const QByteArray savedSettings = bytesOf(settingsPath);
    const int tabs = control<TabStrip>("tbsOptions")->count();
    inOptions([](QDialog& options) {
        in<QLineEdit>(options, "txtUserName")->setText(QStringLiteral("Ben"));
        in<QRadioButton>(options, "rabProfi")->setChecked(true);
        in<QComboBox>(options, "cboTabIcon")->setCurrentIndex(0);
        in<QPushButton>(options, "cmdCancel")->click();
    });
    inCoinSettings([](QDialog& coins) {
        // Each box is toggled, so every one differs from its saved state before the cancel.
        for (const char* box : {"chkHide1", "chkHide200CC", "chkTreatMaybesAsSpecial", "chkHideAdditional"})
            in<QCheckBox>(coins, box)->toggle();
        in<QPushButton>(coins, "cmdCancel")->click();
    });
    // Cancel must not rebuild the tabs either.
    EXPECT_EQ(control<TabStrip>("tbsOptions")->count(), tabs);
    control<QPushButton>("cmdSave")->click();
    EXPECT_EQ(bytesOf(collection), savedCollection);
    EXPECT_EQ(bytesOf(settingsPath), savedSettings);
    startUp->mainWindow()->close();
}

TEST_F(OptionsWindowTest, StandardAndBackToProfiKeepsEveryCount) {
    ASSERT_TRUE(startProfi());
    const auto [y, s] = profiVariant();
    ASSERT_GT(y, 0);
    // A count on a variant only Profi mode shows.
    firstCoin().setNumbers(y, s, 3);
    inOptions(standardAndOk);
    EXPECT_FALSE(session->data.professional());
    startUp->mainWindow()->close();

    // The program is started again, so the count must come back from the saved file and not from
    // memory.
    ASSERT_TRUE(start());
    inOptions(profiAndOk);
    EXPECT_TRUE(session->data.professional());
    EXPECT_EQ(firstCoin().numbers(y, s), 3);
    startUp->mainWindow()->close();
}

TEST_F(OptionsWindowTest, HidingOneAndTwoCentReachesTabsPagesIconsStatisticsAndReports) {
    acceptNextDialog();
    ASSERT_TRUE(start());
    Data& data = session->data;
    // A tab icon mode that marks each country's flag by completeness; the image checks below rest
    // on it.
    data.setTabIconMode(2);
    showBelgiumOnly();
    coinset& belgium = data.countryCoinSet(0)->coinset(0);
    const QString oneCent = belgium.coin(0).name();
    const QString twoEuro = belgium.coin(7).name();
    // Every Belgian coin from index 2 on gets one piece, so Belgium lacks only its 1 and 2 cent.
    for (int c = 2; c < belgium.coinSlots(); ++c)
        belgium.coin(c).setNumbers(0, 0, 1);
    // The main window must take in the counts and the hidden countries before the captions and
    // images are read.
    startUp->mainWindow()->refreshForDisplaySetOnlySetting();
    Statistic before(data);
    before.calculateForAll();
    const QString reportBefore = searchReport();
    ASSERT_TRUE(nominalCaptions().contains(oneCent));
    ASSERT_EQ(nominalCaptions().size(), 8);
    auto* tbsOptions = control<TabStrip>("tbsOptions");
    // Image 0 while Belgium still lacks two coins.
    EXPECT_EQ(tbsOptions->tabImage(2), 0) << "Belgium misses its 1 and 2 cent";

    inCoinSettings(hideOneAndTwoCent);
    EXPECT_TRUE(data.hide1Cent());
    EXPECT_TRUE(data.hide2Cent());
    QStringList remaining = nominalCaptions();
    // Eight nominal tabs less the two hidden ones.
    EXPECT_EQ(remaining.size(), 6);
    EXPECT_FALSE(remaining.contains(oneCent));
    EXPECT_EQ(remaining.last(), twoEuro) << "each tab captioned with its coin";
    EXPECT_EQ(tbsOptions->count(), startUp->mainWindow()->tabModel().count());
    EXPECT_EQ(tbsOptions->selectedTab(), 1) << "back to the intro page";
    // Without the cents Belgium counts as complete and shows its flag image.
    EXPECT_EQ(tbsOptions->tabImage(2), flagImageIndex(0, false)) << "Belgium is complete without the cents";
    Statistic after(data);
    after.calculateForAll();
    // The two hidden coins drop out of the statistics.
    EXPECT_EQ(after.coins(), before.coins() - 2) << "Belgium's 1 and 2 cent";
    const QString reportAfter = searchReport();
    EXPECT_NE(reportAfter, reportBefore);
    tbsOptions->setSelectedTab(2);
    auto* country = startUp->mainWindow()->findChild<CountryPage*>();
    ASSERT_NE(country, nullptr);
    // Index -1 means the page has no cell for the coin.
    EXPECT_EQ(country->coins().cellOfCoin(0), -1) << "no 1 cent on Belgium's page";
    EXPECT_GE(country->coins().cellOfCoin(7), 0);
    startUp->mainWindow()->close();

    // After a restart the setting comes back from the collection.
    ASSERT_TRUE(start());
    EXPECT_TRUE(session->data.hide1Cent()) << "stored with the collection";
    EXPECT_EQ(session->data.getNumberOfVisibleNominals(), 6);
    startUp->mainWindow()->close();
}

// The fixture program folder with three countries more in its catalogue, which no collection shows yet.
QString programWithLaterCountries(const QString& target) {
    const QString source = fixturePath(QStringLiteral("program"));
    // Every file of the fixture program, subfolders included, is copied under the target with the
    // same relative path.
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString copy = target + QLatin1Char('/') + QDir(source).relativeFilePath(path);
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(path, copy);
    }
    QFile catalogue(target + QStringLiteral("/data/cbk_static.dat"));
    catalogue.open(QIODevice::ReadOnly);
    // The catalogue's country count goes from 15 to 18 for the three added below.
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
    // The temporary folder must outlive the guard that points the program at it.
    QTemporaryDir program;
    ProgramFolderGuard laterCountries(programWithLaterCountries(program.path()));
    QStringList placed;
    acceptNextDialog();
    dialogRunner::queueAnswer([&placed](QDialog& countries) {
        auto* hidden = in<QListWidget>(countries, "lstHide");
        ASSERT_EQ(hidden->count(), 3);
        // Rows 2, 0, 0 with three entries rely on each add taking its entry out of the list:
        // third, then first, then the one left, in that order in `placed`.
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
        // The placed countries follow the ones already shown, in the order they were added:
        // display indices shown - 3 to shown - 1.
        const int d = shown - 3 + i;
        EXPECT_EQ(tbsOptions->caption(tabs.countryTab(d)), placed[i]);
        const QByteArray flag = QStringLiteral("dxgFlag_%1").arg(d).toLatin1();
        EXPECT_NE(control<QWidget>(flag.constData()), nullptr);
    }
    startUp->mainWindow()->close();

    dialogRunner::clearDialogsRun();
    // The second start finds every catalogue country known to the collection and asks nothing.
    ASSERT_TRUE(start());
    EXPECT_FALSE(dialogRunner::dialogsRun().contains(QStringLiteral("frmCountries"))) << "every country is known now";
    EXPECT_EQ(session->data.getNumberOfVisibleCountries(), shown);
    startUp->mainWindow()->close();
}

// The data folder window's copy question answered No: what the options window shows is saved with the collection
// into the current folder, the folder switches and the program ends at once. When that save fails, nothing
// switches and the program goes on.
TEST_F(OptionsWindowTest, NoToTheCopyQuestionSavesEverythingShownAndEnds) {
    const QString other = dir.filePath(QStringLiteral("other"));
    QDir(dir.path()).mkdir(QStringLiteral("other"));
    // A collection already in the new folder, which the switch must leave untouched.
    QFile theirs(other + QStringLiteral("/cbk_user7.dat"));
    ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
    theirs.write("theirs");
    theirs.close();
    for (const bool saveFails : {true, false}) {
        SCOPED_TRACE(saveFails ? "the save fails" : "the save works");
        const QString name = saveFails ? QStringLiteral("Anna") : QStringLiteral("Bert");
        // Only when the data folder holds no collection yet is the first window of the start
        // answered.
        if (!inData(QStringLiteral("cbk_user.dat")))
            acceptNextDialog();
        ASSERT_TRUE(start());
        if (saveFails)
            QDir(dataPath()).mkdir(QStringLiteral("cbk_user.dat"));
        inOptions([&](QDialog& options) {
            in<QLineEdit>(options, "txtUserName")->setText(name);
            dialogRunner::queueAnswer([&](QDialog& window) {
                static_cast<frmDataPath&>(window).selectDirectory(other);
                messageBox::queueAnswer(messageBox::Answer::No);
                in<QPushButton>(window, "cmdOK")->click();
                // When the save fails the data folder window stays open with no result, and the
                // test cancels it.
                EXPECT_EQ(window.result(), saveFails ? 0 : int(QDialog::Accepted));
                if (saveFails)
                    in<QPushButton>(window, "cmdCancel")->click();
            });
            in<QPushButton>(options, "cmdDataPath")->click();
            // Either way the options window ends accepted, so the user name is taken both times.
            EXPECT_EQ(options.result(), QDialog::Accepted) << "the options window ends with what it showed taken";
        });
        EXPECT_EQ(session->data.userName(), name);
        EXPECT_EQ(bytesOf(other + QStringLiteral("/cbk_user7.dat")), QByteArray("theirs"));
        EXPECT_FALSE(QFile::exists(other + QStringLiteral("/cbk_user.dat"))) << "nothing is copied";
        if (saveFails) {
            EXPECT_TRUE(startUp->mainWindow()->isVisible());
            // A failed save keeps the old data folder, and the settings file never names the new
            // one.
            EXPECT_EQ(session->data.dataPath(), dataPath());
            EXPECT_FALSE(bytesOf(settingsPath).contains(other.toUtf8()));
            // The folder is removed so the second round can save.
            QDir(dataPath()).rmdir(QStringLiteral("cbk_user.dat"));
            startUp->mainWindow()->close();
            continue;
        }
        EXPECT_FALSE(startUp->mainWindow()->isVisible()) << "the program ends";
        // The lines of the collection file end in CR LF, so the user name is found as a whole
        // line.
        EXPECT_TRUE(bytesOf(dataPath() + QStringLiteral("/cbk_user.dat")).contains("\r\nUSE Bert\r\n"));
        EXPECT_TRUE(bytesOf(settingsPath).contains("DPA " + other.toUtf8()));
    }
}

} // namespace
