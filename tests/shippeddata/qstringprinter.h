#pragma once

#include <QString>
#include <ostream>

// Shows texts as text in the failure messages of the tests.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
