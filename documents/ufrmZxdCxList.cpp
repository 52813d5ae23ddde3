// The ERP packing lists of the company.
#include "documents/ufrmZxdCxList.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uGridPrint.h"
#include "documents/ZxdSql.h"
#include "documents/uZxdReport.h"
#include "documents/ufrmZxdList.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QLabel>

// New, edit and delete are hidden. Each filter call inserts at the running index at, so the order
// comes out 订单号 caption, its edit, 装箱单号 caption, its edit, all ahead of the layout's last item.
TfrmZxdCxList::TfrmZxdCxList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("ZXDCX_LIST");
    lblTitle->setText(QStringLiteral("装箱单查询打印"));
    for (QToolButton* b : {btnNew, btnEdit, btnDel}) b->setVisible(false);
    int at = FilterLayout->count() - 1;
    auto filter = [&](const QString& caption, const QString& name) {
        FilterLayout->insertWidget(at++, new QLabel(caption, Panel1));
        auto* e = new TRzEdit(Panel1);
        e->setObjectName(name);
        FilterLayout->insertWidget(at++, e);
        return e;
    };
    edtddbm = filter(QStringLiteral("订单号"), QStringLiteral("edtddbm"));
    edtzxdh = filter(QStringLiteral("装箱单号"), QStringLiteral("edtzxdh"));
    BtnUp = addButton(QStringLiteral("上传图片"));
    BtnUp->setObjectName(QStringLiteral("BtnUp"));
    // rsmxdata is parented to the form, so it is freed with the form.
    rsmxdata = new data::Query;
    rsmxdata->setParent(this);
    // The base's preview and print give way to the packing-list report.
    PrintPreview->disconnect(this);
    // disconnect(this) drops every connection from that button to this form, the base's included,
    // before the report handlers are connected.
    Print->disconnect(this);
    connect(PrintPreview, &QToolButton::clicked, this, [this] { Guarded([this] { PrintPreviewClick(); }); });
    connect(Print, &QToolButton::clicked, this, [this] { Guarded([this] { PrintClick(); }); });
    connect(BtnUp, &QToolButton::clicked, this, [this] { Guarded([this] { BtnUpClick(); }); });
}

void TfrmZxdCxList::QueryData() {
    rsData->Close();
    // The list comes through EsappDbTool, not WebDbTool, and is keyed on DealerCode. Both filter
    // texts are trimmed.
    rsData->SQL = QStringList{ZxdCxListSql(DealerCode, edtRq1->Date(), edtRq2->Date(), edtddbm->text().trimmed(),
                                           edtzxdh->text().trimmed())};
    EsappDbTool->OpenSql(*rsData);
}

void TfrmZxdCxList::printReport(bool Preview) {
    if (!rsData->Active()) return;
    rsmxdata->Close();
    // The current row's 装箱单号 selects the lines. The report is built from that row together with
    // its lines and the two packing settings.
    rsmxdata->SQL = QStringList{ZxdLinesSql(rsData->FieldByName(u"装箱单号").AsString())};
    EsappDbTool->OpenSql(*rsmxdata);
    SendReport(PreparePackingList(*rsData, *rsmxdata, Settings().PackingCompanyName, Settings().PackingMailingAddress), Preview,
               this);
}

void TfrmZxdCxList::BtnUpClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // If the upload returns false, there is no message and no requery.
    if (!UploadPackingPicture(QStringLiteral("JPG文件|*.jpg;*.jpeg"), rsData->FieldByName(u"id").AsString(),
                              rsData->FieldByName(u"dbm").AsString(), rsData->FieldByName(u"rq").AsDate(),
                              rsData->FieldByName(u"zxdh").AsString()))
        return;
    ShowInfo(QStringLiteral("上传成功"));
    QueryData();
}
