#pragma once

#include <QString>
#include <functional>

class Data;

// One setting line of the collection or the system settings file: its tag, the value written for it, and how
// a value read is stored. `read` throws a FileError (without path or line; the reader adds them) when the
// value does not convert.
struct SettingLine {
    QString tag;
    std::function<QString(const Data&)> write;
    std::function<void(Data&, const QString& value)> read;
};

// Flags travel as 1 or 0 and are converted when read (a value that is not a number is an error).
SettingLine flagSetting(const char* tag, bool (Data::*get)() const, void (Data::*set)(bool));
SettingLine textSetting(const char* tag, QString (Data::*get)() const, void (Data::*set)(QString));
// An HTML colour (isHtmlColour) or nothing; any other value leaves the colour the collection had before the line.
SettingLine colourSetting(const char* tag, QString (Data::*get)() const, void (Data::*set)(QString));
// A number read from the leading characters of its value.
SettingLine numberSetting(const char* tag, qint32 (Data::*get)() const, void (Data::*set)(qint32));
SettingLine numberSetting(const char* tag, qint16 (Data::*get)() const, void (Data::*set)(qint16));
// A number whose whole value is converted.
SettingLine convertedSetting(const char* tag, qint32 (Data::*get)() const, void (Data::*set)(qint32));
SettingLine convertedSetting(const char* tag, qint16 (Data::*get)() const, void (Data::*set)(qint16));
