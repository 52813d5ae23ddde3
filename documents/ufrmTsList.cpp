// The complaints list of the shipment's sender.
#include "documents/ufrmTsList.h"

#include "app/session/Session.h"
#include "documents/TsSql.h"
#include "documents/ufrmPics_viewer.h"
#include "documents/ufrmTsEdit.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

TfrmTsList::TfrmTsList(QWidget* owner) : TfrmBaseList(owner) {
    lblTitle->setText(QStringLiteral("投诉管理"));
    btnNew->setVisible(false);
    btnDel->setVisible(false);
    PrintPreview->setVisible(false);
    Print->setVisible(false);
    btnEdit->setText(QStringLiteral("处理回复"));
    RzToolButton1 = addButton(QStringLiteral("查看图片"));
    RzToolButton1->setObjectName(QStringLiteral("RzToolButton1"));
    // The filter label and combo box go just before the last item of the filter row, at positions
    // at and at+1.
    const int at = FilterLayout->count() - 1;
    FilterLayout->insertWidget(at, new QLabel(QStringLiteral("是否处理"), Panel1));
    edtclbz = new QComboBox(Panel1);
    edtclbz->setObjectName(QStringLiteral("edtclbz"));
    // The item data is the code passed to TsListSql: 9 all, 0 unprocessed, 1 processed. The list
    // opens on unprocessed (index 1).
    edtclbz->addItem(QStringLiteral("全部"), QStringLiteral("9"));
    edtclbz->addItem(QStringLiteral("未处理"), QStringLiteral("0"));
    edtclbz->addItem(QStringLiteral("已处理"), QStringLiteral("1"));
    edtclbz->setCurrentIndex(1);
    FilterLayout->insertWidget(at + 1, edtclbz);
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(RzToolButton1, &QToolButton::clicked, this, [this] { Guarded([this] { RzToolButton1Click(); }); });
}

void TfrmTsList::InitFrame() {
    grd->ClearColumns();
    const std::pair<const char*, const char*> columns[] = {
        {"fksj", "反馈时间"}, {"dbm", "客户编码"},       {"lxfs", "联系方式"},        {"dmc", "客户"},
        {"fhdbm", "发货单号"}, {"wt", "反馈问题"},       {"pgyj", "Orvane评估意见"},  {"sfbf", "是否补发"},
        {"clyj", "不补发/换货理由"}, {"wlfs", "补发物流"}, {"wldh", "补发单号"}};
    for (const auto& [field, title] : columns) {
        ui::GridColumn c;
        c.FieldName = QLatin1String(field);
        c.Title = QString::fromUtf8(title);
        c.Width = 100;
        grd->AddColumn(c);
    }
    grd->ColumnsChanged();
    // The complaint list starts over every date.
    edtRq1->SetDate(QDate());
    edtRq2->SetDate(QDate());
}

void TfrmTsList::QueryData() {
    rsData->Close();
    // The status code and both dates go to TsListSql for DealerId. The dates may be empty, as
    // InitFrame leaves them.
    rsData->SQL = QStringList{TsListSql(DealerId, edtclbz->currentData().toString(), edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

// Opens the reply dialog on the current row. An empty hfid means the complaint is not answered
// yet, so saving inserts a new reply. The list is queried again afterwards so the row shows the
// saved reply.
void TfrmTsList::btnEditClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    TfrmTscl f;
    f.ComplaintId = rsData->FieldByName(u"id").AsString();
    f.ReplyId = rsData->FieldByName(u"hfid").AsString();
    ShowModal(f);
    QueryData();
}

void TfrmTsList::RzToolButton1Click() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // Shows the pictures stored under the complaint's id.
    ShowComplaintPictures(this, rsData->FieldByName(u"id").AsString());
}
