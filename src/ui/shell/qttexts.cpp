#include "ui/shell/qttexts.h"

#include "core/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator> g_translator;
QString g_code; // the language g_translator was loaded for; empty while Qt speaks English

} // namespace

void clearQtTexts() {
    if (g_translator)
        QCoreApplication::removeTranslator(g_translator.get());
    g_translator.reset();
    g_code.clear();
}

void followLanguageWithQtTexts() {
    const QString code = interfaceLanguageCode();
    if (code == g_code)
        return;
    clearQtTexts();
    if (code == QLatin1String("en"))
        return;
    // "qt_<code>" names Qt's modules' files of the language (qtbase among them); "qtbase_<code>" alone serves
    // where the collection file is missing.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qt_") + code, folder) &&
        !translator->load(QStringLiteral("qtbase_") + code, folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    g_translator = std::move(translator);
    g_code = code;
}
