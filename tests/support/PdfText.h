// What a PDF shows, read back with poppler's tools: its text layer and the number of images it draws.
#pragma once

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// The text of every page, laid out. The CJK font maps a few glyphs (页, 骨, 户) to radical code points in the
// text layer and its digits to no text at all; the compatibility normalisation folds most radicals back, so
// checks compare runs without digits and without those characters.
inline QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext";
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// The images the pages draw (the "image" rows of pdfimages -list; an image's transparency mask is no image).
inline int PdfImageCount(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdfimages";
    int images = 0;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.simplified().split(u' ');
        if (cells.size() > 2 && cells[2] == QLatin1String("image")) ++images;
    }
    return images;
}

}  // namespace testsupport
