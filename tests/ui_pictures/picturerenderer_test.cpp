/*
 * Checks how coin pictures and picture files are drawn into labels. It covers the grey colour
 * matrix on single pixels and the choice between a large file, a small in-memory picture and a
 * ready-made grey back side, which depends on the picture library and the box size. It also covers
 * pictures decoded ahead of time, files read by their content, and stretching a label's picture.
 * The fixture writes temporary PNG files and points coin 7 of the first coin set at them. The
 * library setting is global, so a test that switches it off switches it back on at its end.
 */
#include "core/language.h"
#include "model/data.h"
#include "support/recorder.h"
#include "ui/pictures/picturerenderer.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A pure red pixel of 255 gives 255 times 0.35, about 89.25, so 89 in every colour channel. White
// stays white, a transparent pixel stays transparent, and a half-transparent grey keeps its alpha
// of 128.
TEST(PictureRenderer, GreyMatrixOnWhiteRedAndTransparentPixels) {
    EXPECT_FLOAT_EQ(greyMatrix()[0][0], 0.35f);
    EXPECT_EQ(greyMatrix()[0][3], 0.0f);
    EXPECT_EQ(applyColourMatrix(qRgba(255, 255, 255, 255), greyMatrix()), qRgba(255, 255, 255, 255));
    EXPECT_EQ(applyColourMatrix(qRgba(255, 0, 0, 255), greyMatrix()), qRgba(89, 89, 89, 255));
    EXPECT_EQ(qAlpha(applyColourMatrix(qRgba(10, 200, 30, 0), greyMatrix())), 0);
    EXPECT_EQ(applyColourMatrix(qRgba(100, 100, 100, 128), greyMatrix()), qRgba(105, 105, 105, 128))
        << "about 5 % brighter than the plain average; alpha unchanged";
}

// The large picture is 300 by 200 in red (200, 30, 30), the back side is a 20 by 20 grey, and the
// small picture is an 8 by 8 blue. The 65 by 65 box makes (32, 32) its centre pixel.
struct CoinPictures : ::testing::Test {
    void SetUp() override {
        QImage wide(300, 200, QImage::Format_ARGB32);
        wide.fill(QColor(200, 30, 30));
        largePath = dir.filePath(QStringLiteral("large.png"));
        backPath = dir.filePath(QStringLiteral("back.png"));
        wide.save(largePath);
        QImage back(20, 20, QImage::Format_ARGB32);
        back.fill(QColor(128, 128, 128));
        back.save(backPath);
        data.countryCoinSetDirect(0).setDisplayIndex(0);
        coin& theCoin = data.countryCoinSetDirect(0).coinset(0).coin(7);
        theCoin.setLargePicture(largePath);
        theCoin.setBackPicture(backPath);
        QImage small(8, 8, QImage::Format_ARGB32);
        small.fill(Qt::blue);
        const QString smallPath = dir.filePath(QStringLiteral("small.png"));
        small.save(smallPath);
        theCoin.setPictureFile(smallPath);
        box.resize(65, 65);
    }
    QRgb centre() const { return box.pixmap().toImage().pixel(32, 32); }
    QTemporaryDir dir;
    QString largePath, backPath;
    Data data;
    QLabel box;
};

// Mode 3 draws the national side in colour, stretched from 300 by 200 to fill the square box. Mode
// 4 draws it in grey, with equal red and green. Mode 0 clears the picture, and mode 9 changes
// nothing.
TEST_F(CoinPictures, NationalSideFillsTheBoxInColourAndGrey) {
    setPictureLibraryAvailable(true);
    drawCoinPicture(data, &box, 3, 0, 0, 7);
    EXPECT_EQ(box.pixmap().size(), QSize(65, 65)) << "distorted to fill the box";
    EXPECT_EQ(qRed(centre()), 200);
    drawCoinPicture(data, &box, 4, 0, 0, 7);
    EXPECT_EQ(qRed(centre()), qGreen(centre()));
    EXPECT_EQ(qRed(centre()), 91);
    drawCoinPicture(data, &box, 0, 0, 0, 7);
    EXPECT_TRUE(box.pixmap().isNull());
    box.setText(QStringLiteral("kept"));
    drawCoinPicture(data, &box, 9, 0, 0, 7);
    EXPECT_EQ(box.text(), QStringLiteral("kept")) << "an unknown mode leaves the box";
}

// Without the library, a 60 by 60 box takes the small blue picture in colour and the grey back
// file in grey mode, while a 150 by 150 box loads the large file.
TEST_F(CoinPictures, FallbackWithoutThePictureLibrary) {
    setPictureLibraryAvailable(false);
    box.resize(60, 60);
    drawCoinPicture(data, &box, 3, 0, 0, 7);
    EXPECT_EQ(qBlue(box.pixmap().toImage().pixel(30, 30)), 255) << "the small in-memory picture";
    drawCoinPicture(data, &box, 4, 0, 0, 7);
    EXPECT_EQ(box.pixmap().toImage().pixel(30, 30), qRgb(128, 128, 128)) << "the ready-made grey side";
    EXPECT_EQ(box.pixmap().size(), QSize(60, 60));
    box.resize(150, 150);
    drawCoinPicture(data, &box, 3, 0, 0, 7);
    EXPECT_EQ(qRed(box.pixmap().toImage().pixel(70, 70)), 200) << "wider boxes load the large file";
    setPictureLibraryAvailable(true);
}

TEST_F(CoinPictures, AnUnloadableFileLeavesTheBoxEmpty) {
    QLabel other;
    other.resize(40, 40);
    // A file that cannot be loaded gives no picture at all.
    drawPictureFile(&other, dir.filePath(QStringLiteral("missing.png")), false);
    EXPECT_TRUE(other.pixmap().isNull());
    // Initialising the library must leave it reported as available.
    initialiseImageLibrary();
    EXPECT_TRUE(pictureLibraryAvailable());
}

// The map is decoded on another thread while the catalogue loads; its first drawing takes that picture, and
// later drawings read the file again.
TEST(PictureRenderer, APictureDecodedAheadIsDrawnOnceThenTheFileIsReadAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.png"));
    QImage red(30, 20, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));
    // The first drawing at 60 by 40 takes the red picture decoded ahead. After the file is
    // overwritten in blue, the next drawing shows blue, so the preloaded picture is used only
    // once. Preloading a missing file still ends in a null image.
    preloadPicture(path);
    preloadPicture(path); // asked twice, decoded once
    const QImage first = drawImageFile(path, 60, 40, false);
    ASSERT_EQ(first.size(), QSize(60, 40));
    EXPECT_EQ(first.pixel(30, 20), qRgb(255, 0, 0));
    QImage blue(30, 20, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(path));
    EXPECT_EQ(drawImageFile(path, 60, 40, false).pixel(30, 20), qRgb(0, 0, 255)) << "the file as it is now";
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    preloadPicture(missing);
    EXPECT_TRUE(drawImageFile(missing, 10, 10, false).isNull());
}

// The file holds PNG data under a .jpg name, and drawing it must still give green pixels.
TEST(PictureRenderer, AFileWhoseSuffixNamesAnotherFormatIsReadByItsContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("really_a_png.jpg"));
    QImage green(10, 10, QImage::Format_ARGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(path, "PNG"));
    const QImage drawn = drawImageFile(path, 20, 20, false);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.pixel(10, 10), qRgb(0, 255, 0));
}

// A label without a pixmap stays without one, while a 4 by 4 picture is scaled to the label's full
// 50 by 30.
TEST(PictureRenderer, StretchPictureFillsTheBox) {
    QLabel box;
    box.resize(50, 30);
    stretchPicture(&box);
    EXPECT_TRUE(box.pixmap().isNull()) << "a box without a picture is left alone";
    QImage small(4, 4, QImage::Format_ARGB32);
    small.fill(Qt::red);
    box.setPixmap(QPixmap::fromImage(small));
    stretchPicture(&box);
    EXPECT_EQ(box.pixmap().size(), QSize(50, 30));
}

} // namespace
