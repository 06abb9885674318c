#include "ui/pictures/picturerenderer.h"

#include "model/data.h"

#include <QBuffer>
#include <QCache>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <future>
#include <map>

namespace {

bool g_available = false;

ColourMatrix makeGreyMatrix() {
    ColourMatrix m{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m[static_cast<size_t>(row)][static_cast<size_t>(column)] = 0.35f;
    m[3][3] = 1.0f;
    m[4][4] = 1.0f;
    return m;
}

int channel(float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The box's inner size in device pixels, so that pictures stay crisp on high-resolution screens.
QSize devicePixels(const QLabel* box) { return box->contentsRect().size() * box->devicePixelRatioF(); }

void showImage(QLabel* box, const QImage& image) {
    if (image.isNull()) {
        box->setPixmap(QPixmap());
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(box->devicePixelRatioF());
    box->setPixmap(pixmap);
}

// Pictures are read when a box first shows them and kept, scaled, up to this many bytes; the least recently
// used go first. A file that does not load is remembered as a null image, so it is not read again and again.
constexpr qsizetype kCacheBytes = 96 * 1024 * 1024;

QCache<QString, QImage>& pictureCache() {
    static QCache<QString, QImage> cache(kCacheBytes);
    return cache;
}

QString cacheKey(const QString& path, int width, int height, bool grey) {
    return path + QLatin1Char('|') + QString::number(width) + QLatin1Char('x') + QString::number(height) +
           (grey ? QStringLiteral("|g") : QString());
}

// The file read by the reader that its suffix names; Qt's detection by content, which loads every image plugin
// there is to look at the file, only when that fails.
QImage readImageFile(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QImage(path) : image;
}

// Files being decoded on another thread because a page will show them soon (see preloadPicture).
std::map<QString, std::future<QImage>>& preloads() {
    static std::map<QString, std::future<QImage>> waiting;
    return waiting;
}

// The file's picture: the one decoded ahead if there is one (waiting for it if need be), else read now.
QImage decodedPicture(const QString& path) {
    const auto found = preloads().find(path);
    if (found == preloads().end())
        return readImageFile(path);
    QImage image = found->second.get();
    preloads().erase(found);
    return image;
}

} // namespace

void preloadPicture(const QString& path) {
    if (path.isEmpty() || preloads().count(path))
        return;
    preloads().emplace(path, std::async(std::launch::async, [path] { return readImageFile(path); }));
}

const ColourMatrix& greyMatrix() {
    static const ColourMatrix matrix = makeGreyMatrix();
    return matrix;
}

// Asks the reader of each format whether it recognises a file's first bytes. Listing every format Qt can read
// would load every image plugin there is, which cost the start several milliseconds.
void initialiseImageLibrary() {
    const auto canRead = [](const char* format, const QByteArray& header) {
        QBuffer file;
        file.setData(header);
        file.open(QIODevice::ReadOnly);
        QImageReader reader(&file, format);
        reader.setAutoDetectImageFormat(false); // else every plugin is loaded to look at the bytes
        return reader.canRead();
    };
    g_available = canRead("png", QByteArray("\x89PNG\r\n\x1a\n", 8)) && canRead("gif", "GIF89a") &&
                  canRead("jpg", QByteArray("\xff\xd8\xff\xe0", 4));
}

void stopImageLibrary() { g_available = false; }

bool pictureLibraryAvailable() { return g_available; }

void setPictureLibraryAvailable(bool available) { g_available = available; }

QRgb applyColourMatrix(QRgb pixel, const ColourMatrix& m) {
    const float in[5] = {qRed(pixel) / 255.0f, qGreen(pixel) / 255.0f, qBlue(pixel) / 255.0f,
                         qAlpha(pixel) / 255.0f, 1.0f};
    float out[4] = {};
    for (size_t column = 0; column < 4; ++column)
        for (size_t row = 0; row < 5; ++row)
            out[column] += in[row] * m[row][column];
    return qRgba(channel(out[0]), channel(out[1]), channel(out[2]), channel(out[3]));
}

QImage greyImage(const QImage& image) {
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x)
            line[x] = applyColourMatrix(line[x], greyMatrix());
    }
    return grey;
}

QImage drawImageFile(const QString& path, int width, int height, bool grey) {
    QImage source = decodedPicture(path);
    if (source.isNull() || width <= 0 || height <= 0)
        return QImage();
    if (grey)
        source = greyImage(source);
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, width, height), source);
    return target;
}

QImage cachedImageFile(const QString& path, int width, int height, bool grey) {
    const QString key = cacheKey(path, width, height, grey);
    if (const QImage* known = pictureCache().object(key))
        return *known;
    QImage image = drawImageFile(path, width, height, grey);
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes());
    pictureCache().insert(key, new QImage(image), cost);
    return image;
}

void clearPictureCache() { pictureCache().clear(); }

void drawPictureFile(QLabel* box, const QString& path, bool grey) {
    box->clear();
    const QSize size = devicePixels(box);
    showImage(box, cachedImageFile(path, size.width(), size.height(), grey));
}

void drawPictureFilePixels(QLabel* box, const QString& path, bool grey) { drawPictureFile(box, path, grey); }

void drawMapPicture(QLabel* box, const QString& path) {
    if (pictureLibraryAvailable()) {
        drawPictureFilePixels(box, path, false);
        return;
    }
    box->clear();
    showImage(box, decodedPicture(path));
    stretchPicture(box);
}

namespace {

void drawNationalSideFallback(QLabel* box, const coin& theCoin, bool grey) {
    box->clear();
    QImage image;
    if (grey)
        image = QImage(theCoin.backPicture());
    else if (box->contentsRect().width() <= 100)
        image = theCoin.picture();
    else
        image = QImage(theCoin.largePicture());
    showImage(box, image);
    stretchPicture(box);
}

} // namespace

void drawCoinPicture(Data& data, QLabel* box, int mode, int countryDisplayIndex, int coinsetIndex, int coinIndex) {
    countryCoinSet* country = data.countryCoinSet(countryDisplayIndex);
    if (!country || mode < 0 || mode > 4)
        return;
    const coin& theCoin = country->coinset(coinsetIndex).coin(coinIndex);
    switch (mode) {
    case 0: box->clear(); break;
    case 1:
    case 2: drawPictureFile(box, theCoin.getLargeFrontPicture(0), mode == 2); break;
    default:
        if (pictureLibraryAvailable())
            drawPictureFile(box, theCoin.largePicture(), mode == 4);
        else
            drawNationalSideFallback(box, theCoin, mode == 4);
    }
}

void stretchPicture(QLabel* box) {
    const QPixmap own = box->pixmap();
    const QSize size = devicePixels(box);
    if (own.isNull() || own.size() == size)
        return;
    QPixmap stretched = own.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stretched.setDevicePixelRatio(box->devicePixelRatioF());
    box->setPixmap(stretched);
}
