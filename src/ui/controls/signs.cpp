/*
 * Draws a transparent 13-pixel square with a 2-pixel pen: one red horizontal stroke, or a green
 * one crossed by a vertical stroke.
 */
#include "ui/controls/signs.h"

#include <QPainter>

QPixmap signPicture(bool plus) {
    QPixmap picture(13, 13);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(plus ? QColor(0, 128, 0) : QColor(192, 0, 0), 2));
    painter.drawLine(2, 6, 10, 6);
    if (plus)
        painter.drawLine(6, 2, 6, 10);
    return picture;
}
