#pragma once

#include <QStringList>

// The sixteen comment lines that open the collection files and the system settings file: a German and an
// English box, each 51 characters wide, naming the program's home page.
QStringList settingsFileHeader();
