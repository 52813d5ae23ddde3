// The picture preparation of uploads: the size rule with its rounding, JPEG files redrawn, others untouched.
#include "forms/base/uPicture.h"
#include "forms/base/ufrmPicViewer.h"

#include "tests/support/QtApp.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The longer side becomes 400 and the other side is scaled by the same factor, then rounded half
// to even. For example, 1202 / 4 = 300.5 gives 300, 1206 / 4 = 301.5 gives 302, 3 / 2 = 1.5 gives
// 2 and 1 / 2 = 0.5 gives 0. A zero side gives an invalid QSize.
TEST(PreparedPictureSize, LongerSideBecomes400HalvesToEven)
{
    struct Case {
        QSize in, out;
    } cases[] = {
        {{200, 100}, {400, 200}},   // enlarged
        {{300, 600}, {200, 400}},   // taller than wide
        {{500, 500}, {400, 400}},   // square
        {{1600, 1202}, {400, 300}}, // 300.5 -> 300 (even)
        {{1600, 1206}, {400, 302}}, // 301.5 -> 302 (even)
        {{1600, 1205}, {400, 301}}, // 301.25
        {{1206, 1600}, {302, 400}},
        {{800, 1}, {400, 0}},       // 0.5 -> 0
        {{800, 3}, {400, 2}},       // 1.5 -> 2
    };
    // The streamed size names the failing case.
    for (const Case& c : cases) EXPECT_EQ(PreparedPictureSize(c.in), c.out) << c.in.width() << "x" << c.in.height();
    EXPECT_EQ(PreparedPictureSize({0, 10}), QSize());
}

class PreparePictureTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }
    // Saves a solid blue image of the given size and format into the temporary folder. A failed
    // save fails the test, but the path is returned either way.
    QString write(const QString& name, QSize size, const char* format)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::blue);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path, format));
        return path;
    }
    QTemporaryDir dir;
};

// The upper-case .JPG extension is still redrawn: the output path is returned, and the file there
// reads as JPEG enlarged to 400x200.
TEST_F(PreparePictureTest, JpgRedrawnOthersUnchanged)
{
    const QString out = dir.filePath(QStringLiteral("prepared.jpg"));
    const QString jpg = write(QStringLiteral("A.JPG"), {200, 100}, "JPEG");
    EXPECT_EQ(PreparePictureFile(jpg, out), out);
    QImageReader reader(out);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(400, 200));

    const QString png = write(QStringLiteral("b.png"), {200, 100}, "PNG");
    const QString jpeg = write(QStringLiteral("c.jpeg"), {200, 100}, "JPEG");
    // The PNG and the .jpeg file come back as their own paths unchanged, and the requested output
    // x.jpg is never created.
    EXPECT_EQ(PreparePictureFile(png, dir.filePath(QStringLiteral("x.jpg"))), png);
    EXPECT_EQ(PreparePictureFile(jpeg, dir.filePath(QStringLiteral("y.jpg"))), jpeg);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.jpg"))));
}

// A .jpg file whose content is not an image makes PreparePictureFile throw PictureError before
// anything is written to out.
TEST_F(PreparePictureTest, UnreadableJpgThrowsAndWritesNothing)
{
    const QString bad = dir.filePath(QStringLiteral("bad.jpg"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Rar!\x1a\x07\x00 not a picture");
    f.close();
    const QString out = dir.filePath(QStringLiteral("out.jpg"));
    EXPECT_THROW(PreparePictureFile(bad, out), PictureError);
    EXPECT_FALSE(QFile::exists(out));
    // IsPictureFile judges by content: false for these bytes, true for a valid 3x3 PNG.
    EXPECT_FALSE(IsPictureFile(bad));
    EXPECT_TRUE(IsPictureFile(write(QStringLiteral("ok.png"), {3, 3}, "PNG")));
}

// Button1Click multiplies the shown size by 1.2 and Button2Click divides it by 1.2. After one zoom
// in and two zooms out the sizes are about 83.3 by 41.7, which end up as 83x42.
TEST_F(PreparePictureTest, ViewerZoomsByOnePointTwo)
{
    TfrmPicViewer viewer;
    QImage img(100, 50, QImage::Format_RGB32);
    img.fill(Qt::red);
    viewer.SetPicture(img);
    EXPECT_EQ(viewer.Image1->size(), QSize(100, 50));
    viewer.Button1Click();
    EXPECT_EQ(viewer.Image1->size(), QSize(120, 60));
    viewer.Button2Click();
    viewer.Button2Click();
    EXPECT_EQ(viewer.Image1->size(), QSize(83, 42));  // 100 / 1.2 = 83.3, 50 / 1.2 = 41.7
}

}  // namespace
