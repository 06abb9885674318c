/*
 * Checks where the program folder is found (the executable's own folder first, then the installed
 * share folder under its parent), what the error names when neither holds the catalogue, and that
 * names from data files never lead out of the program folder.
 */
#include "core/programpaths.h"
#include "support/guards.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A prefix with bin/ for the executable; the catalogue is put beside it, under share/coinbrook, in both or in
// neither.
struct Layout {
    const char* name;
    bool beside;
    bool installed;
    const char* expected; // relative to the prefix; empty: not found
};

// The file is created empty, because only its presence is looked for; a failed ASSERT here leaves
// only this helper, not the test.
void putCatalogue(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/data")));
    QFile file(folder + QStringLiteral("/data/cbk_static.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(ProgramPaths, FindsTheCatalogueBesideTheExecutableOrInstalled) {
    // An empty expected string means nothing is found; the third layout shows that the
    // executable's own folder wins when both folders hold a catalogue.
    const Layout layouts[] = {{"build tree", true, false, "bin"},
                              {"installed", false, true, "share/coinbrook"},
                              {"both: beside first", true, true, "bin"},
                              {"neither", false, false, ""}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        // Each layout gets a fresh prefix, so a catalogue made for one case is never seen by the
        // next.
        QTemporaryDir prefix;
        const QString bin = prefix.path() + QStringLiteral("/bin");
        ASSERT_TRUE(QDir().mkpath(bin));
        if (layout.beside)
            putCatalogue(bin);
        if (layout.installed)
            putCatalogue(prefix.path() + QStringLiteral("/share/coinbrook"));
        const QString expected = *layout.expected ? prefix.path() + QLatin1Char('/') + QLatin1String(layout.expected)
                                                  : QString();
        EXPECT_EQ(locateProgramFolder(bin), expected);
    }
}

TEST(ProgramPaths, AFolderWithoutTheCatalogueDoesNotCount) {
    QTemporaryDir prefix;
    const QString bin = prefix.path() + QStringLiteral("/bin");
    // The bin folder has a data folder but no catalogue file in it, so the lookup moves on to the
    // installed folder.
    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("/data")));
    putCatalogue(prefix.path() + QStringLiteral("/share/coinbrook"));
    EXPECT_EQ(locateProgramFolder(bin), prefix.path() + QStringLiteral("/share/coinbrook"));
}

TEST(ProgramPaths, TheErrorNamesBothPlaces) {
    // No files are made; only the message text is checked, for the catalogue's relative name and
    // both candidate folders.
    const QString message = missingCatalogueMessage(QStringLiteral("/opt/cb/bin"));
    EXPECT_TRUE(message.contains(QStringLiteral("data/cbk_static.dat"))) << message.toStdString();
    // The trailing blank checks that the bin folder appears as a whole path, not just as the start
    // of a longer one.
    EXPECT_TRUE(message.contains(QStringLiteral("/opt/cb/bin "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("/opt/cb/share/coinbrook"))) << message.toStdString();
}

// A catalogue names its pictures and documents inside the program folder; a name that climbs out of it names
// no file at all.
TEST(ProgramPaths, NamesFromDataFilesStayInsideTheProgramFolder) {
    const ProgramFolderGuard program(QStringLiteral("/opt/coinbrook"));
    struct Case {
        const char* relative;
        const char* expected;
    };
    // Backslashes become slashes, and a '..' that stays inside the folder is kept as written; a
    // name that climbs above the folder, an absolute path or a drive letter gives an empty string.
    const Case cases[] = {{"pics/flag.gif", "/opt/coinbrook/pics/flag.gif"},
                          {"docs\\about.rtf", "/opt/coinbrook/docs/about.rtf"},
                          {"pics/../docs/a.rtf", "/opt/coinbrook/pics/../docs/a.rtf"},
                          {"../../../outside.txt", ""},
                          {"pics/../../outside.txt", ""},
                          {"..", ""},
                          {"/etc/passwd", ""},
                          {"\\etc\\passwd", ""},
                          {"C:/Windows/win.ini", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(programPath(QString::fromLatin1(c.relative)), QString::fromLatin1(c.expected)) << c.relative;
}

} // namespace
