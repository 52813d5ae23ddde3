// Pictures of the server's file store: the preparation of an uploaded JPEG (longest side 400 pixels,
// quality 75), fetching a stored file to show it, and the modal viewer that shows it.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <stdexcept>

class QWidget;

// Numerator / Denominator (both positive) to the nearest integer, halves to the even neighbour.
long long RoundHalfEven(long long Numerator, long long Denominator);
// The size a picture of Size is drawn at for the upload: the longer side LongSide (the width when both are equal),
// the other in proportion, rounded halves to even. Smaller pictures are enlarged the same way.
QSize PreparedPictureSize(const QSize& Size, int LongSide = 400);

class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// A file whose extension (in lower case) is ".jpg" is drawn at PreparedPictureSize and written as a JPEG of
// quality 75 to TempFile, which is returned; any other file is returned as it is. A .jpg that cannot be read
// throws PictureError with the reader's message; nothing is written then.
QString PreparePictureFile(const QString& Path, const QString& TempFile);
// Any picture, recognised by its content whatever its name, drawn at PreparedPictureSize(LongSide) and written
// to TempFile as a JPEG of Quality; returns TempFile. One that cannot be read throws PictureError.
QString PrepareJpegFile(const QString& Path, const QString& TempFile, int LongSide, int Quality);
// True when the file decodes as a picture.
bool IsPictureFile(const QString& Path);

// The file at ServerPath fetched with the session's WebDbTool, written under a temporary folder of the
// user's own (plain local name, never the server's folders), decoded and removed again. A null image when
// the bytes are no picture. Raises the server client's DbError.
QImage FetchServerPicture(const QString& ServerPath);
// Fetches and shows the file in TfrmPicViewer; a file that is no picture (a RAR archive) gets
// "该附件不是图片，无法显示" instead.
void ShowServerPicture(QWidget* Parent, const QString& ServerPath);
