#include "core/language.h"
#include "files/backgroundload.h"
#include "files/datafiles.h"
#include "files/fileerror.h"
#include "model/data.h"
#include "support/collectiontesting.h"
#include "support/guards.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

namespace {

struct Quiet : UserMessages {
    void inform(const QString&, const QString&) override {}
};

// The start opens the collection on another thread while the main window is built; what it ends with must be
// what opening it on the window's thread gives.
struct BackgroundLoadTest : ::testing::Test {
    LanguageGuard languages;
    ProgramFolderGuard program{programFolder()};
    ScratchFolder folder;
    Quiet quiet;
    void SetUp() override {
        useProgramFolder(QStringLiteral("program"));
        setLanguage(0);
        setSecondLanguage(1);
    }
    // A Profi collection in language 1 with a few copies and a comment.
    QString writeCollection() {
        Data data;
        loadFixtureCatalogue(data);
        data.setProfessional(true);
        data.setUserName(QStringLiteral("Thread"));
        coin& twoEuro = data.countryCoinSetDirect(0).coinset(0).coin(7);
        twoEuro.setNumbers(1, 1, 3);
        twoEuro.setValue(1, 1, 2.5);
        setLanguage(1);
        const QString path = folder.path(QStringLiteral("cbk_user.dat"));
        EXPECT_TRUE(saveUserData(data, path, quiet));
        setLanguage(0);
        return path;
    }
    struct Told {
        QStringList captions;
        int maxCountries;
        int progressSteps;
        QString mapNotice;
        QVector<int> newCountries;
        QStringList fonts;
        int messages;
        bool operator==(const Told&) const = default;
    };
    static Told told(const Recorder& r) {
        return {r.captions, r.maxCountries, r.progressSteps, r.mapNotice, r.newCountries, r.fonts, int(r.messages.size())};
    }
};

TEST_F(BackgroundLoadTest, GivesTheSameCollectionAndTellsTheSameInTheSameOrder) {
    const QString path = writeCollection();
    Data here, there;
    Recorder hereTold, thereTold;
    const qint16 knownHere = openCollection(here, path, hereTold, Translations::AlreadyLoaded);
    const int languageHere = language();
    setLanguage(0);
    BackgroundLoad opening(there, path);
    const qint16 knownThere = opening.finish(thereTold);
    EXPECT_EQ(knownThere, knownHere);
    EXPECT_EQ(language(), languageHere) << "the collection's language is set as on the window's thread";
    EXPECT_EQ(told(thereTold), told(hereTold));
    EXPECT_GT(thereTold.progressSteps, 0);
    EXPECT_EQ(thereTold.flagPictures.size(), hereTold.flagPictures.size());
    EXPECT_EQ(there.countryCoinSetDirect(0).coinset(0).coin(7).numbers(1, 1), 3);
    ASSERT_TRUE(saveUserData(here, folder.path(QStringLiteral("here.dat")), quiet));
    ASSERT_TRUE(saveUserData(there, folder.path(QStringLiteral("there.dat")), quiet));
    EXPECT_EQ(withoutSaveTime(folder.read(QStringLiteral("there.dat"))),
              withoutSaveTime(folder.read(QStringLiteral("here.dat"))));
}

// A broken file ends the start as before: the error is thrown on the window's thread, after what the load told
// before it (the catalogue's progress) has been told there.
TEST_F(BackgroundLoadTest, AFailureIsThrownByFinishAfterWhatCameBeforeIt) {
    const QString path =
        folder.write(QStringLiteral("cbk_user.dat"), "VER 2 0 0\r\nNUM 0 0 7 1 1 " + QByteArray(400, '9') + "\r\n");
    Data here, there;
    Recorder hereTold, thereTold;
    FileError expected(QString(), 0, QString());
    try {
        openCollection(here, path, hereTold, Translations::AlreadyLoaded);
        FAIL() << "the broken collection was read";
    } catch (const FileError& error) {
        expected = error;
    }
    BackgroundLoad opening(there, path);
    try {
        opening.finish(thereTold);
        FAIL() << "the broken collection was read on the other thread";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), expected.path());
        EXPECT_EQ(error.number(), expected.number());
        EXPECT_EQ(error.description(), expected.description());
    }
    EXPECT_EQ(told(thereTold), told(hereTold));
    EXPECT_FALSE(thereTold.captions.isEmpty());
}

// Nobody waits for the load (the window failed before): leaving it waits for the thread, and nothing is told.
TEST_F(BackgroundLoadTest, LeftUnfinishedItStillEndsItsThread) {
    const QString path = writeCollection();
    Data there;
    { BackgroundLoad opening(there, path); }
    EXPECT_EQ(there.countryCoinSetDirect(0).coinset(0).coin(7).numbers(1, 1), 3);
}

} // namespace
