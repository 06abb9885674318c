// Every input the fuzz targets ever found to crash a reader or to be misread is kept under
// tests/fixtures/regressions/<reader>/ and read here again.

#include "core/language.h"
#include "support/collectiontesting.h"
#include "support/guards.h"
#include "support/readerinputs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FuzzRegressions, EveryKeptInputIsReadOrRefusedCleanly) {
    const QDir regressions(fixturePath(QStringLiteral("regressions")));
    int inputs = 0;
    for (const QString& reader : regressions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Folders with no reader of that name are skipped and not counted.
        const ReaderInput read = readerInputNamed(reader);
        if (!read)
            continue;
        const QDir folder(regressions.filePath(reader));
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // A fresh scratch folder and guard for each input, so what one input leaves behind
            // does not reach the next.
            QTemporaryDir scratch;
            LanguageGuard languages;
            // An empty finding means the input was read or refused as expected.
            const QString finding = read(file.readAll(), scratch.path());
            EXPECT_TRUE(finding.isEmpty()) << reader.toStdString() << "/" << name.toStdString() << ": "
                                           << finding.toStdString();
            ++inputs;
        }
        // Set again after each reader's inputs, so the next reader starts from the same program
        // folder.
        useProgramFolder(QStringLiteral("program"));
    }
    // Fails if no input was read at all, as a wrong fixture path would give.
    EXPECT_GT(inputs, 0) << "the kept inputs are found";
}

} // namespace
