/*
 * Scales uploaded pictures to a set longest side and writes them again as JPEG. It checks whether
 * a file decodes as a picture, and fetches a file from the server store through a temporary folder
 * to show it in the picture viewer. The short side of a scaled picture is rounded by
 * RoundHalfEven, so the same source always gets the same size.
 */
#include "forms/base/uPicture.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchSql.h"
#include "forms/base/ufrmPicViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

long long RoundHalfEven(long long Numerator, long long Denominator)
{
    const long long q = Numerator / Denominator;
    const long long r2 = 2 * (Numerator % Denominator);
    // Twice the remainder is compared with the divisor. 7/2 gives q 3 and r2 2, a half with odd q,
    // so the result is 4. 5/2 gives q 2 and stays 2. 8/3 gives r2 4, which is greater than 3, so
    // the result is 3.
    if (r2 > Denominator || (r2 == Denominator && (q & 1))) return q + 1;
    return q;
}

QSize PreparedPictureSize(const QSize& Size, int LongSide)
{
    const long long w = Size.width(), h = Size.height();
    if (w <= 0 || h <= 0) return {};
    // The product is formed in long long, so h * LongSide cannot overflow int. For example,
    // 1000x600 at 400 gives 240000/1000 = 240, so the size is 400x240. A square also takes this
    // branch.
    if (h <= w) return QSize(LongSide, int(RoundHalfEven(h * LongSide, w)));
    return QSize(int(RoundHalfEven(w * LongSide, h)), LongSide);
}

QString PreparePictureFile(const QString& Path, const QString& TempFile)
{
    if (QFileInfo(Path).suffix().toLower() != u"jpg") return Path;
    return PrepareJpegFile(Path, TempFile, 400, 75);
}

QString PrepareJpegFile(const QString& Path, const QString& TempFile, int LongSide, int Quality)
{
    QImageReader reader(Path);
    reader.setDecideFormatFromContent(true);
    // With auto-transform off, the stored pixels are drawn as they are, whatever orientation the
    // file's metadata records.
    reader.setAutoTransform(false);
    const QImage src = reader.read();
    if (src.isNull()) throw PictureError(Path + u": "_s + reader.errorString());
    const QSize target = PreparedPictureSize(src.size(), LongSide);
    QImage out(target, QImage::Format_RGB32);
    // JPEG keeps no alpha, so the white fill gives any transparent parts of the source a white
    // background.
    out.fill(Qt::white);
    {
        // The painter lives only in this block, so painting has ended before the writer reads the
        // image.
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), target), src);
    }
    QImageWriter writer(TempFile, "jpeg");
    writer.setQuality(Quality);
    if (!writer.write(out)) throw PictureError(TempFile + u": "_s + writer.errorString());
    return TempFile;
}

bool IsPictureFile(const QString& Path)
{
    QImageReader reader(Path);
    // canRead only checks that a format is recognised; the full read makes a file that fails to
    // decode count as no picture.
    return reader.canRead() && !reader.read().isNull();
}

QImage FetchServerPicture(const QString& ServerPath)
{
    QByteArray bytes;
    WebDbTool->GetFile(ServerPath, bytes);
    QTemporaryDir dir;  // removed with everything in it when we leave
    const QString local = LocalFileIn(dir.path(), ServerPath);
    // When the temporary folder could not be made or LocalFileIn gives no name, the bytes are
    // decoded from memory instead.
    if (!dir.isValid() || local.isEmpty()) return QImage::fromData(bytes);
    QFile f(local);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QImage::fromData(bytes);
    f.close();
    QImage img(local);
    // The file is removed right after decoding; the folder itself is removed when dir goes out of
    // scope.
    QFile::remove(local);
    return img;
}

void ShowServerPicture(QWidget* Parent, const QString& ServerPath)
{
    const QImage img = FetchServerPicture(ServerPath);
    if (img.isNull()) {
        ShowWarning(u"该附件不是图片，无法显示"_s);
        return;
    }
    TfrmPicViewer viewer(Parent);
    viewer.SetPicture(img);
    ShowModal(viewer);
}
