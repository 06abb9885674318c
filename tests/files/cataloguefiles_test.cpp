/*
 * Checks which catalogue files are found in the program's data folder, the order in which they are
 * listed, and the multiplier that is derived from them.
 */
#include "core/programpaths.h"
#include "files/cataloguefiles.h"
#include "support/guards.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CatalogueLoading, FilesInOrderAndTheFileMultiplier) {
    QTemporaryDir program;
    QDir(program.path()).mkdir(QStringLiteral("data"));
    const ProgramFolderGuard folder(program.path());
    // Empty files are enough, because only their names are looked at; the lang2 file is expected
    // to come last, after both lang files.
    for (const char* name : {"cbk_static.dat", "cbk_static_lang_2.dat", "cbk_static_lang2_2.dat", "cbk_static_lang_5.dat"})
        QFile(program.filePath(QStringLiteral("data/") + QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    EXPECT_FALSE(additionalCatalogueExists());
    EXPECT_EQ(catalogueFileMultiplier(), 7);
    const QStringList files = catalogueFiles();
    ASSERT_EQ(files.size(), 4);
    EXPECT_TRUE(files[1].endsWith(QStringLiteral("cbk_static_lang_2.dat")));
    EXPECT_TRUE(files[2].endsWith(QStringLiteral("cbk_static_lang_5.dat")));
    EXPECT_TRUE(files[3].endsWith(QStringLiteral("cbk_static_lang2_2.dat")));
    // Once the additional file exists, it is listed second, straight after the main file.
    QFile(program.filePath(QStringLiteral("data/cbk_static2.dat"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(catalogueFiles()[1], program.filePath(QStringLiteral("data/cbk_static2.dat")));
    EXPECT_EQ(catalogueFileMultiplier(), 7) << "the additional file is one of the four passes";
}

} // namespace
