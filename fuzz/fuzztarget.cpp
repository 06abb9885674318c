#include "fuzztarget.h"

#include "core/language.h"
#include "support/recorder.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// libFuzzer calls this once before the first input: an offscreen application (pictures, fonts), test-mode
// paths and the locale the tests pin.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    static QGuiApplication app(*argc, *argv);
    useProgramFolder(QStringLiteral("program"));
    return 0;
}

int fuzzOne(ReaderInput read, const uint8_t* data, size_t size) {
    static QTemporaryDir scratch;
    const QString finding = read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), scratch.path());
    if (!finding.isEmpty()) {
        std::fprintf(stderr, "finding: %s\n", qPrintable(finding));
        std::abort();
    }
    useProgramFolder(QStringLiteral("program"));
    setLanguage(0);
    setSecondLanguage(1);
    return 0;
}
