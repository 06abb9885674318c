/*
 * Tests AnimationView with a two-frame GIF written to a temporary folder. It checks that the view
 * plays the GIF and shows the first frame centred on its background, and that it pauses its QMovie
 * when hidden and resumes when shown. It also checks that a missing or broken file is refused and
 * drops what was loaded before. With loadFileWhenShown, the file is checked at once but decoded
 * only when the widget becomes visible. Colours are read from a grab of the widget.
 */
#include "ui/controls/animationview.h"
#include "support/qtprinters.h"

#include <QFile>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A 2 × 2 GIF of two frames, red then blue, 0.1 s each, looping.
const unsigned char kTwoFrameGif[] = {
    'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x80, 0, 0, // screen 2 × 2, two-colour table
    0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,                   // red, blue
    0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0, // loop
    0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0, // frame 1: delay, image 2 × 2
    2, 2, 0x84, 0x51, 0,                                             // LZW: clear, 0, 00, 0, end
    0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0, // frame 2
    2, 2, 0x8C, 0x53, 0,                                             // LZW: clear, 1, 11, 1, end
    0x3B};

// If opening fails, no file is written but the path is still returned, so loading it then fails as
// for a missing file.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Samples one pixel at the widget's centre from a rendered grab. In a 20 × 20 view, that pixel
// lies on the centred 2 × 2 picture.
QColor centreColour(AnimationView& view) { return view.grab().toImage().pixelColor(view.rect().center()); }

TEST(AnimationView, PlaysAnAnimatedGif) {
    QTemporaryDir folder;
    const QString flag = writeFile(folder, QStringLiteral("flag.gif"),
                                   QByteArray(reinterpret_cast<const char*>(kTwoFrameGif), sizeof kTwoFrameGif));
    AnimationView view(QStringLiteral("dxgEuropeFlag"));
    view.setBackgroundColour(Qt::white);
    view.resize(20, 20);
    view.show();
    ASSERT_TRUE(view.loadFile(flag));
    EXPECT_TRUE(view.isLoaded());
    EXPECT_EQ(view.fileName(), flag);
    EXPECT_EQ(centreColour(view), QColor(Qt::red));
    // Pixel (1, 1) lies outside the 2 × 2 picture centred in 20 × 20, so it must show the white
    // background.
    EXPECT_EQ(view.grab().toImage().pixelColor(1, 1), QColor(Qt::white)) << "centred on its background";
    // Waits up to 2000 ms. The frame delay is 0.1 s, so a timeout means the movie does not
    // advance.
    EXPECT_TRUE(QTest::qWaitFor([&] { return centreColour(view) == QColor(Qt::blue); }, 2000))
        << "the second frame follows";

    // The movie is found as a child, so these checks rely on the view owning its QMovie.
    QMovie* movie = view.findChild<QMovie*>();
    ASSERT_NE(movie, nullptr);
    view.hide();
    EXPECT_EQ(movie->state(), QMovie::Paused);
    view.show();
    EXPECT_EQ(movie->state(), QMovie::Running);
}

TEST(AnimationView, AMissingOrBrokenFileLeavesNothingLoaded) {
    QTemporaryDir folder;
    const QString good = writeFile(folder, QStringLiteral("good.gif"),
                                   QByteArray(reinterpret_cast<const char*>(kTwoFrameGif), sizeof kTwoFrameGif));
    const QString broken = writeFile(folder, QStringLiteral("broken.gif"), QByteArray("GIF89a but not a picture"));
    // Each bad path is tried right after a good load, so the checks show that a failed load clears
    // the earlier state instead of keeping it.
    for (const QString& path : {folder.filePath(QStringLiteral("missing.gif")), broken}) {
        SCOPED_TRACE(path.toStdString());
        AnimationView view;
        ASSERT_TRUE(view.loadFile(good));
        EXPECT_FALSE(view.loadFile(path));
        EXPECT_FALSE(view.isLoaded());
        EXPECT_TRUE(view.fileName().isEmpty());
        EXPECT_EQ(view.findChild<QMovie*>(), nullptr);
    }
}

TEST(AnimationView, AFileForLaterIsCheckedAtOnceAndDecodedWhenShown) {
    QTemporaryDir folder;
    const QString flag = writeFile(folder, QStringLiteral("flag.gif"),
                                   QByteArray(reinterpret_cast<const char*>(kTwoFrameGif), sizeof kTwoFrameGif));
    // The parent is shown first, because a child of a hidden parent would not become visible when
    // the view is shown later.
    QWidget parent;
    parent.show();
    AnimationView view(&parent);
    view.hide();
    // A missing file is refused at once, even though nothing is decoded while the view is hidden.
    EXPECT_FALSE(view.loadFileWhenShown(folder.filePath(QStringLiteral("missing.gif"))));
    ASSERT_TRUE(view.loadFileWhenShown(flag));
    EXPECT_EQ(view.fileName(), flag);
    EXPECT_FALSE(view.isLoaded()) << "nothing decoded while hidden";
    EXPECT_EQ(view.findChild<QMovie*>(), nullptr);
    view.resize(20, 20);
    // Showing the view starts the deferred decode. Afterwards the file is loaded, the name is
    // unchanged and the first frame is red.
    view.show();
    EXPECT_TRUE(view.isLoaded());
    EXPECT_EQ(view.fileName(), flag);
    EXPECT_EQ(centreColour(view), QColor(Qt::red));
}

} // namespace
