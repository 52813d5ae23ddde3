// The complaint pictures viewer.
#include "documents/ufrmPics_viewer.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "documents/TsSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uPicture.h"
#include "server/uWebDbTool.h"

#include <QBoxLayout>
#include <QPushButton>

// The two arrow buttons step through PicturePaths. Each click runs through Guarded, as FormShow
// does on first show.
TfrmPics_viewer::TfrmPics_viewer(QWidget* parent) : TfrmPicViewer(parent) {
    btnPre = new QPushButton(QStringLiteral("<"), this);
    btnNext = new QPushButton(QStringLiteral(">"), this);
    btnPre->setObjectName(QStringLiteral("btnPre"));
    btnNext->setObjectName(QStringLiteral("btnNext"));
    // The base's bottom row: stretch, "+", "-", stretch; the arrows go either side of the zoom buttons.
    if (auto* bottom = qobject_cast<QBoxLayout*>(layout()->itemAt(1)->layout())) {
        bottom->insertWidget(1, btnPre);
        // After the insert above, the row reads stretch, "<", "+", "-", stretch. Index 4 therefore
        // puts ">" right after "-" and before the closing stretch.
        bottom->insertWidget(4, btnNext);
    }
    connect(btnPre, &QPushButton::clicked, this, [this] { Guarded([this] { btnPreClick(); }); });
    connect(btnNext, &QPushButton::clicked, this, [this] { Guarded([this] { btnNextClick(); }); });
}

void TfrmPics_viewer::showEvent(QShowEvent* e) {
    TfrmPicViewer::showEvent(e);
    // shown_ limits FormShow to the first show. Showing the viewer again after hiding it keeps the
    // current picture instead of going back to the first.
    if (shown_) return;
    shown_ = true;
    Guarded([this] { FormShow(); });
}

void TfrmPics_viewer::FormShow() {
    shown_ = true;
    PicturePaths.clear();
    if (Pictures && Pictures->Active())
        for (Pictures->First(); !Pictures->Eof(); Pictures->Next()) PicturePaths << Pictures->FieldByName(u"file_path").AsString();
    Index = 0;
    showPicture(0);
}

void TfrmPics_viewer::showPicture(int i) {
    btnPre->setEnabled(i > 0);
    // The buttons are set before the range check, so an empty list still disables both: size 0
    // gives 0 < -1, which is false. With one picture both stay disabled too, because 0 < 0 is
    // false.
    btnNext->setEnabled(i < PicturePaths.size() - 1);
    // An index out of range leaves Index and the picture as they were.
    if (i < 0 || i >= PicturePaths.size()) return;
    Index = i;
    SetPicture(FetchServerPicture(PicturePaths.at(i)));
}

void TfrmPics_viewer::btnPreClick() {
    if (Index > 0) showPicture(Index - 1);
}

void TfrmPics_viewer::btnNextClick() {
    if (Index < PicturePaths.size() - 1) showPicture(Index + 1);
}

void ShowComplaintPictures(QWidget* Parent, const QString& OwnerId) {
    data::Query pictures;
    pictures.SQL = QStringList{PicturesSql(OwnerId)};
    WebDbTool->OpenSql(pictures);
    if (pictures.IsEmpty()) return ShowInfo(QStringLiteral("没有上传图片"));
    // The viewer and the query both live on this stack frame. Pictures points at rows that exist
    // for the whole modal run and no longer.
    TfrmPics_viewer viewer(Parent);
    viewer.Pictures = &pictures;
    ShowModal(viewer);
}
