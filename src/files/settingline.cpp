/*
 * Builds SettingLine entries from pairs of a Data getter and setter. An entry's write turns the
 * getter's value into text, and its read converts text and passes the result to the setter. The
 * number helpers differ only in how they convert: leadingNumberLine takes wholeNumber's result and
 * checks it against the target type's range, while convertedLine has convertedWhole convert within
 * that range.
 */
#include "files/settingline.h"

#include "core/texthelpers.h"
#include "files/fileerror.h"
#include "files/filenumbers.h"
#include "files/linetokens.h"
#include "model/data.h"

#include <limits>

namespace {

// For qint16 a value of 40000 exceeds 32767 and throws Overflow; for qint32 the check can never
// fire.
template <typename T> T inRange(qint32 value) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw FileError(QString(), FileError::Overflow, QStringLiteral("Overflow (%1)").arg(value));
    return static_cast<T>(value);
}

template <typename T> SettingLine leadingNumberLine(const char* tag, T (Data::*get)() const, void (Data::*set)(T)) {
    return {QString::fromLatin1(tag), [get](const Data& data) { return QString::number((data.*get)()); },
            [set](Data& data, const QString& value) { (data.*set)(inRange<T>(wholeNumber(value))); }};
}

template <typename T> SettingLine convertedLine(const char* tag, T (Data::*get)() const, void (Data::*set)(T)) {
    return {QString::fromLatin1(tag), [get](const Data& data) { return QString::number((data.*get)()); },
            [set](Data& data, const QString& value) {
                (data.*set)(static_cast<T>(
                    convertedWhole(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())));
            }};
}

} // namespace

// Written as the number numberFromFlag gives, and read back through convertedFlag.
SettingLine flagSetting(const char* tag, bool (Data::*get)() const, void (Data::*set)(bool)) {
    return {QString::fromLatin1(tag),
            [get](const Data& data) { return QString::number(Data::numberFromFlag((data.*get)())); },
            [set](Data& data, const QString& value) { (data.*set)(convertedFlag(value)); }};
}

SettingLine textSetting(const char* tag, QString (Data::*get)() const, void (Data::*set)(QString)) {
    return {QString::fromLatin1(tag), [get](const Data& data) { return (data.*get)(); },
            [set](Data& data, const QString& value) { (data.*set)(value); }};
}

SettingLine colourSetting(const char* tag, QString (Data::*get)() const, void (Data::*set)(QString)) {
    return {QString::fromLatin1(tag), [get](const Data& data) { return (data.*get)(); },
            [set](Data& data, const QString& value) {
                // An invalid colour is dropped without a FileError, so reading goes on.
                if (value.isEmpty() || isHtmlColour(value))
                    (data.*set)(value);
            }};
}

SettingLine numberSetting(const char* tag, qint32 (Data::*get)() const, void (Data::*set)(qint32)) {
    return leadingNumberLine(tag, get, set);
}

SettingLine numberSetting(const char* tag, qint16 (Data::*get)() const, void (Data::*set)(qint16)) {
    return leadingNumberLine(tag, get, set);
}

SettingLine convertedSetting(const char* tag, qint32 (Data::*get)() const, void (Data::*set)(qint32)) {
    return convertedLine(tag, get, set);
}

SettingLine convertedSetting(const char* tag, qint16 (Data::*get)() const, void (Data::*set)(qint16)) {
    return convertedLine(tag, get, set);
}
