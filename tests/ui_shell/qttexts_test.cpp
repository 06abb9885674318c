#include "core/language.h"
#include "support/guards.h"
#include "support/widgetguards.h"
#include "ui/shell/qttexts.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

QString cancelCaption() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// Qt's translations come from Debian's qt6-translations-l10n, which scripts/install-packages installs.
TEST(QtTexts, StandardButtonsSpeakEveryShippedLanguageAndEnglishAgain) {
    const QtTextsGuard qtTexts;
    const struct {
        qint16 language;
        qint16 second;
        const char* cancel;
    } cases[] = {
        {0, 1, "Abbrechen"}, {2, 1, "Annuler"}, {4, 1, "Annulla"}, {5, 1, "Cancelar"}, {6, 1, "Annuleren"},
        {1, 0, "Cancel"},
        // A language without Qt translations of its own takes those of the second language.
        {7, 0, "Abbrechen"},
    };
    for (const auto& c : cases) {
        const LanguageGuard languages(c.language, c.second);
        followLanguageWithQtTexts();
        EXPECT_EQ(cancelCaption(), QString::fromUtf8(c.cancel)) << "language " << c.language;
    }
    clearQtTexts();
    EXPECT_EQ(cancelCaption(), QStringLiteral("Cancel"));
}

} // namespace
