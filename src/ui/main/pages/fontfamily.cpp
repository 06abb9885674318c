/*
 * Sets one font family on each given label, keeping the size, weight and other properties of its
 * current font.
 */
#include "ui/main/pages/fontfamily.h"

#include <QLabel>

void setFontFamily(std::initializer_list<QLabel*> labels, const QString& family) {
    for (QLabel* label : labels) {
        QFont font = label->font();
        font.setFamily(family);
        label->setFont(font);
    }
}
