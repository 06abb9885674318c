/*
 * Reads and writes the system settings file through one fixed table of setting lines. Reading
 * looks up each tagged line's tag in the table and skips comment lines, lines too short to carry a
 * tag, and unknown tags. Writing emits the settings file header, then every table entry in table
 * order, so the table also fixes the file's layout.
 */
#include "files/systemfile.h"

#include "files/atomicfile.h"
#include "files/fileerror.h"
#include "files/fileheader.h"
#include "files/settingline.h"
#include "files/textfile.h"
#include "model/data.h"

#include <QStandardPaths>
#include <vector>

namespace {

// The seven setting lines in the order in which they are written.
const std::vector<SettingLine>& systemSettings() {
    // Built on the first call; settingOf hands out pointers into this vector, and its order is the
    // order of the written lines.
    static const std::vector<SettingLine> settings{
        flagSetting("SUD", &Data::showUserDialog, &Data::setShowUserDialog),
        textSetting("DPA", &Data::dataPath, &Data::setDataPath),
        convertedSetting("LPL", &Data::lastPositionLeft, &Data::setLastPositionLeft),
        convertedSetting("LPT", &Data::lastPositionTop, &Data::setLastPositionTop),
        convertedSetting("LPW", &Data::lastPositionWidth, &Data::setLastPositionWidth),
        convertedSetting("LPH", &Data::lastPositionHeight, &Data::setLastPositionHeight),
        convertedSetting("LPS", &Data::lastPositionWindowState, &Data::setLastPositionWindowState),
    };
    return settings;
}

const SettingLine* settingOf(const QString& tag) {
    for (const SettingLine& setting : systemSettings())
        if (setting.tag == tag)
            return &setting;
    return nullptr;
}

} // namespace

bool readSystemSettings(Data& data, const QStringList& lines) {
    for (const QString& line : lines) {
        QString tag, rest;
        // Lines shorter than four characters fail to split and are skipped like comments.
        if (isCommentLine(line) || !splitTaggedLine(line, tag, rest))
            continue;
        if (const SettingLine* setting = settingOf(tag)) {
            try {
                // The FileError's text is dropped; the caller learns only that reading stopped.
                setting->read(data, rest);
            } catch (const FileError&) {
                return false;
            }
        }
    }
    return true;
}

QString defaultSystemDataPath() {
    // Joins the per-user configuration folder with the file name; the folder is not created here.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/cbk_system.dat");
}

QString defaultDataPath() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

void writeSystemSettings(const Data& data, AtomicTextFile& file) {
    for (const QString& header : settingsFileHeader())
        file.writeLine(header);
    for (const SettingLine& setting : systemSettings())
        file.writeLine(setting.tag + QLatin1Char(' ') + setting.write(data));
}
