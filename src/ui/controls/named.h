#pragma once

#include <QString>

// Gives a control its name, which tests find it by (findChild), and returns it.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
