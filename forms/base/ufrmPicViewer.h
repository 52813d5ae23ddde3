// The modal picture viewer ("查看图片"): the picture at its own size in a scroll box, "+" and "-" zoom by 1.2.
#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollArea;

class TfrmPicViewer : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPicViewer(QWidget* parent = nullptr);

    // Shows the picture at its own size.
    void SetPicture(const QImage& Picture);
    // "+": width and height times 1.2, rounded; "-": divided by 1.2.
    void Button1Click();
    void Button2Click();

    QScrollArea* ScrollBox1;
    QLabel* Image1;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void zoom(double factor);
};
