/*
 * Builds the picture viewer dialog: a label holding the picture sits centred in a scroll area, and
 * "+" and "-" buttons below it resize that label. Because the label scales its contents, resizing
 * the label is the zoom.
 */
#include "forms/base/ufrmPicViewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

TfrmPicViewer::TfrmPicViewer(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"查看图片"_s);
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    ScrollBox1 = new QScrollArea(this);
    Image1 = new QLabel(ScrollBox1);
    // Scaled contents make the pixmap stretch to whatever size zoom gives the label.
    Image1->setScaledContents(true);
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    layout->addWidget(ScrollBox1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    Button1 = new QPushButton(u"+"_s, this);
    Button2 = new QPushButton(u"-"_s, this);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    bottom->addStretch();
    layout->addLayout(bottom);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TfrmPicViewer::SetPicture(const QImage& Picture)
{
    Image1->setPixmap(QPixmap::fromImage(Picture));
    Image1->resize(Picture.size());
}

void TfrmPicViewer::Button1Click()
{
    zoom(1.2);
}

void TfrmPicViewer::Button2Click()
{
    zoom(-1.2);
}

void TfrmPicViewer::zoom(double factor)
{
    // A negative factor divides.
    const QSize s = Image1->size();
    // Each side is rounded to the nearest pixel. For example, 500 by 300 becomes 600 by 360 on
    // "+", and 600 by 360 goes back to 500 by 300 on "-". Because of this rounding, repeated steps
    // can drift by a pixel.
    const auto scaled = [factor](int v) { return int(std::lround(factor > 0 ? v * factor : v / -factor)); };
    Image1->resize(scaled(s.width()), scaled(s.height()));
}
