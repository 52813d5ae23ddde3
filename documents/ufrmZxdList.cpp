// The packing lists of the company and their upload.
#include "documents/ufrmZxdList.h"

#include "app/session/Session.h"
#include "documents/ZxdSql.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uPicture.h"
#include "forms/base/ufrmBaseVouch.h"
#include "server/uWebDbTool.h"

#include <QTemporaryDir>

// Replaces every column the grid had with the listed ones, in list order. Field names are read as
// Latin-1 and titles as UTF-8, so the Chinese titles come through. ColumnsChanged runs once, after
// the last column is added.
void SetFixedColumns(ui::DBGrid& Grid, std::initializer_list<ZxdColumn> Columns) {
    Grid.ClearColumns();
    for (const ZxdColumn& z : Columns) {
        ui::GridColumn c;
        c.FieldName = QLatin1String(z.Field);
        c.Title = QString::fromUtf8(z.Title);
        c.Width = z.Width;
        Grid.AddColumn(c);
    }
    Grid.ColumnsChanged();
}

// The server path and the SQL's file name come from the picked file, while the bytes sent are
// those of the prepared JPEG.
bool UploadPackingPicture(const QString& Filter, const QString& Id, const QString& Dbm, const QDate& Rq, const QString& Zxdh) {
    const QString picked = FileDialogs().OpenFile(Filter);
    if (picked.isEmpty()) return false;
    // The folder is removed when it goes out of scope, also when preparing or uploading throws.
    QTemporaryDir dir;  // removed with the prepared picture when we leave
    if (!dir.isValid()) throw PictureError(QStringLiteral("无法创建临时文件夹"));
    const QString prepared = PrepareJpegFile(picked, dir.filePath(QStringLiteral("tmp.jpg")), 1000, 50);
    const QString server = ZxdPicturePath(ZxdUploadPath, Dbm, Rq, Zxdh, picked);
    data::Query batch;
    batch.SQL = QStringList{ZxdUploadSql(server, picked, Id)};
    // Files and target paths pair by position, so the prepared copy is stored under the server
    // path.
    WebDbTool->ExecSqlWithFiles(batch, {prepared}, {server});
    return true;
}

TfrmZxdList::TfrmZxdList(QWidget* owner) : TfrmBaseList(owner) {
    lblTitle->setText(QStringLiteral("装箱单盖单上传"));
    // btnEdit stays hidden, but its click is still routed to the picture viewer below.
    for (QToolButton* b : {btnNew, btnEdit, btnDel, PrintPreview, Print}) b->setVisible(false);
    BtnUp = addButton(QStringLiteral("上传图片"));
    BtnUp->setObjectName(QStringLiteral("BtnUp"));
    connect(BtnUp, &QToolButton::clicked, this, [this] { Guarded([this] { BtnUpClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { grdDblClick(); }); });
}

void TfrmZxdList::InitFrame() {
    TfrmBaseList::InitFrame();
    SetFixedColumns(*grd, {{"rq", "日期"}, {"zxdh", "装箱单号"}, {"shrxm", "收货人"}, {"zt", "完成状态"}, {"kd", "快递"},
                           {"slhj", "数量合计"}, {"jehj", "金额合计"}, {"bdwjm", "文件名"}});
}

void TfrmZxdList::QueryData() {
    rsData->Close();
    rsData->SQL = QStringList{ZxdListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmZxdList::BtnUpClick() {
    // Nothing happens on a closed or empty result set.
    if (!rsData->Active() || rsData->IsEmpty()) return;
    if (!UploadPackingPicture(QStringLiteral("JPG文件|*.jpg;*.jpeg,*.png"), rsData->FieldByName(u"id").AsString(),
                              rsData->FieldByName(u"dbm").AsString(), rsData->FieldByName(u"rq").AsDate(),
                              rsData->FieldByName(u"zxdh").AsString()))
        return;
    ShowInfo(QStringLiteral("上传成功"));
    // Requeried so the row's upload columns, among them wjlj for the viewer, show the new file.
    QueryData();
}

void TfrmZxdList::grdDblClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString path = rsData->FieldByName(u"wjlj").AsString();
    // An empty wjlj means no picture has been uploaded yet.
    if (!path.isEmpty()) ShowServerPicture(this, path);
}
