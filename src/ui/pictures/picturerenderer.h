#pragma once

#include <QImage>
#include <QString>
#include <array>

class Data;
class QLabel;

// Coin pictures scaled to fill their boxes, in colour or in grey for coins missing from the collection.

// Each output colour channel is 0.35 × (R + G + B) of the source, clipped; alpha stays. Row = input
// component (R, G, B, A, constant), column = output component.
using ColourMatrix = std::array<std::array<float, 5>, 5>;
const ColourMatrix& greyMatrix();

// Whether Qt's image plugins for the catalogue's picture formats loaded (the "picture library").
void initialiseImageLibrary();
void stopImageLibrary();
bool pictureLibraryAvailable();
void setPictureLibraryAvailable(bool available); // tests take the fallback paths with it

// One pixel through a colour matrix.
QRgb applyColourMatrix(QRgb pixel, const ColourMatrix& matrix);
QImage greyImage(const QImage& image);

// Starts decoding a file that a page will show soon (the intro map while the catalogue and the collection load)
// on another thread; the first drawing of that file takes the decoded picture instead of reading the file.
void preloadPicture(const QString& path);

// The file scaled to exactly width × height (aspect ratio not kept), high-quality; a null image when the
// file does not load.
QImage drawImageFile(const QString& path, int width, int height, bool grey);

// drawImageFile through the bounded picture cache: each file and size is read once while it stays cached.
QImage cachedImageFile(const QString& path, int width, int height, bool grey);
void clearPictureCache();

// Redraws the box's own picture stretched over its whole inner area.
void stretchPicture(QLabel* box);

// Clears the box and draws the file over its whole inner area; an unloadable file leaves the box empty.
void drawPictureFile(QLabel* box, const QString& path, bool grey);

// The same for a box measured in pixels (the map box). Every box here is measured in pixels and drawn at the
// screen's device pixels, so the two draw alike.
void drawPictureFilePixels(QLabel* box, const QString& path, bool grey);

// The intro map: scaled by the picture library, or without it loaded into the box and stretched.
void drawMapPicture(QLabel* box, const QString& path);

// Picture modes for coins without copies: 0 none, 1 common side, 2 common side grey, 3 national side,
// 4 national side grey. Any other mode leaves the box as it is.
void drawCoinPicture(Data& data, QLabel* box, int mode, int countryDisplayIndex, int coinsetIndex, int coinIndex);
