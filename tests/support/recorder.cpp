/*
 * Resolves fixture paths under the folder named by the COINBROOK_FIXTURES macro and points the
 * program folder at a fixture.
 */
#include "support/recorder.h"

#include "core/programpaths.h"
#include "files/translations.h"

QString fixturePath(const QString& relative) { return QStringLiteral(COINBROOK_FIXTURES "/") + relative; }

void useProgramFolder(const QString& relativeToFixtures) {
    setProgramFolder(fixturePath(relativeToFixtures));
    initialiseTranslations();
}
