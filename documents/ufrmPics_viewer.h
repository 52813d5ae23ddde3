// TfrmPics_viewer: the pictures of one complaint or reply, one at a time, "<" and ">" stepping through them.
#pragma once

#include "forms/base/ufrmPicViewer.h"
#include "platform/data/DataSet.h"

#include <QStringList>

class TfrmPics_viewer : public TfrmPicViewer {
    Q_OBJECT
public:
    explicit TfrmPics_viewer(QWidget* parent = nullptr);

    // Collects file_path of every row of Pictures and shows the first.
    void FormShow();
    void btnPreClick();
    void btnNextClick();

    data::DataSet* Pictures = nullptr;  // the fj rows, set by the opener
    QStringList PicturePaths;
    int Index = 0;
    QPushButton* btnPre;
    QPushButton* btnNext;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showPicture(int i);
    bool shown_ = false;
};

// The pictures owned by the xxfk row OwnerId in the viewer; "没有上传图片" when there are none.
void ShowComplaintPictures(QWidget* Parent, const QString& OwnerId);
