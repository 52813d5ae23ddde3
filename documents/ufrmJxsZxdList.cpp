// The back office's packing-list query.
#include "documents/ufrmJxsZxdList.h"

#include "controls/RzBtnEdt.h"
#include "documents/ZxdSql.h"
#include "documents/ufrmZxdList.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uPicture.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "app/session/Session.h"
#include "server/uWebDbTool.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

// edtzt's data codes are "1", "0" and "9", with "9" meaning all; index 2 makes 全部 the default.
// btnEdit's click is wired to the same picture view as grdDblClick.
TfrmJxsZxdList::TfrmJxsZxdList(QWidget* owner) : TfrmBaseList(owner) {
    lblTitle->setText(QStringLiteral("经销商装箱单查询"));
    for (QToolButton* b : {btnNew, btnEdit, btnDel, PrintPreview, Print}) b->setVisible(false);
    const int at = FilterLayout->count() - 1;
    FilterLayout->insertWidget(at, new QLabel(QStringLiteral("经销商"), Panel1));
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setObjectName(QStringLiteral("edtKh"));
    FilterLayout->insertWidget(at + 1, edtKh);
    FilterLayout->insertWidget(at + 2, new QLabel(QStringLiteral("状态"), Panel1));
    edtzt = new QComboBox(Panel1);
    edtzt->setObjectName(QStringLiteral("edtzt"));
    edtzt->addItem(QStringLiteral("已上传"), QStringLiteral("1"));
    edtzt->addItem(QStringLiteral("未上传"), QStringLiteral("0"));
    edtzt->addItem(QStringLiteral("全部"), QStringLiteral("9"));
    edtzt->setCurrentIndex(2);
    FilterLayout->insertWidget(at + 3, edtzt);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { grdDblClick(); }); });
}

// A fixed column list is used here, with the dealer-name column given a width of 200.
void TfrmJxsZxdList::InitFrame() {
    TfrmBaseList::InitFrame();
    SetFixedColumns(*grd, {{"dbm", "经销商编码"}, {"dmc", "经销商", 200}, {"rq", "日期"}, {"xsjl", "销售经理"}, {"sf", "省份"},
                           {"zxdh", "装箱单号"}, {"shrxm", "收货人"}, {"zt", "完成状态"}, {"kd", "快递"},
                           {"slhj", "数量合计"}, {"jehj", "金额合计"}, {"bdwjm", "文件名"}});
}

void TfrmJxsZxdList::QueryData() {
    rsData->Close();
    // The query takes the picked dealer's id, the status code and the date range. Nothing runs
    // until QueryData is called.
    rsData->SQL = QStringList{JxsZxdListSql(edtKh->SID(), edtzt->currentData().toString(), edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmJxsZxdList::edtKhButtonClick() {
    // The pick fills the filter only; the query waits for "查询".
    PickDealerInto(*edtKh);
}

// Opens the file at the row's server path wjlj; a row with no path does nothing.
void TfrmJxsZxdList::grdDblClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString path = rsData->FieldByName(u"wjlj").AsString();
    if (!path.isEmpty()) ShowServerPicture(this, path);
}
