#pragma once

#include "files/settingline.h"

#include <vector>

// The setting lines of a collection file, DSO to MAY, in the order in which they are written.
const std::vector<SettingLine>& collectionSettings();

// VER a b c: a version below 1.4.0 marks the old format, whose records carry no coin set field.
inline constexpr int kFirstVersionWithCoinSets = 140;
inline int versionNumber(int major, int minor, int revision) { return major * 100 + minor * 10 + revision; }
