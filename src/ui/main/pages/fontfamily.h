#pragma once

#include <QString>
#include <initializer_list>

class QLabel;

// Gives the labels the font family; their sizes and styles stay.
void setFontFamily(std::initializer_list<QLabel*> labels, const QString& family);
