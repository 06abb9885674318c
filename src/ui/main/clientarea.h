#pragma once

class QWidget;
class TabStrip;

// Keeps `page` over the client area of the tab strip (it becomes the strip's child), following its resizes.
void placeInClientArea(TabStrip* strip, QWidget* page);
