/*
 * Builds back-office document line reports on TfrmDocReport: each constructor registers its
 * filters with their SQL fragments, and each ReportSql hands the collected filter text to one SQL
 * builder. TfrmCompanyDocReport adds a dealer picker and a check box; its condition drops the
 * dealer while the box is ticked, and its MayQuery asks BackOfficeRefusal whether the dealer and
 * date span allow the query. The shipment and receipt pages add an outside-warehouse condition
 * while the box is ticked. The shipment page also opens the current row's source document and
 * clears the dealer when the box gets ticked.
 */
#include "reports/ufrmJxsFhmxb.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uReportConditions.h"
#include "forms/base/uBaseForms.h"
#include "reports/DocReportSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <tuple>

using namespace Qt::StringLiterals;

TfrmCompanyDocReport::TfrmCompanyDocReport(QWidget* owner, const QString& dictKey, const QString& title,
                                           const QString& boxCaption)
    : TfrmDocReport(owner, dictKey, title, QString()), chkwk(new QCheckBox(boxCaption))
{
    // The dealer edit carries no SQL fragment of its own; its condition comes from
    // AddCompanyCondition.
    edtKh = AddPickedEdit(u"经销商"_s, Pick::Dealer);
    PlaceFilter(QString(), chkwk);
}

void TfrmCompanyDocReport::AddCompanyCondition(const QString& head)
{
    // The lambda runs at query time, so it reads the box and the dealer as they are then; a ticked
    // box yields empty text, meaning no company condition.
    AddCondition([this, head] { return chkwk->isChecked() ? QString() : ReportConditions().Text(head, edtKh->SID()).text(); });
}

bool TfrmCompanyDocReport::MayQuery()
{
    const bool all = chkwk->isChecked();
    // The first argument is true only with the box clear and a dealer picked; an empty refusal
    // lets the query run, and its error flag picks an error box over a warning.
    const ReportRefusal refusal = BackOfficeRefusal(!all && !edtKh->SID().isEmpty(), all, edtRq1->Date(), edtRq2->Date());
    if (!refusal) return true;
    if (refusal.error)
        ShowError(refusal.message);
    else
        ShowWarning(refusal.message);
    return false;
}

TfrmJxsFhmxb::TfrmJxsFhmxb(QWidget* owner)
    : TfrmCompanyDocReport(owner, u"JXSFHMXB"_s, u"经销商(外库)发货明细表"_s, u"仅查询外库数据"_s)
{
    AddCompanyCondition(u" and fhd.did="_s);
    AddDates(u"fhd.rq"_s);
    edtCk = AddPicked(u"仓库"_s, u" and fhdmx.ckid="_s, Pick::Warehouse);
    edtBm = AddPicked(u"部门"_s, u" and fhd.bmid="_s, Pick::Department);
    edtRy = AddPicked(u"业务员"_s, u" and fhd.Ryid="_s, Pick::Salesman);
    edtCp = AddPicked(u"产品"_s, u" and fhdmx.cpbm="_s, Pick::Product);
    edtXsqr = AddValueCombo(u"确认销售"_s, u" and fhd.xsqrbz="_s, {{u"全部"_s, -1}, {u"未确认"_s, 0}, {u"已确认"_s, 1}}, -1);
    // The outside-warehouse condition with "jxs" applies only while the box is ticked.
    AddCondition([this] { return chkwk->isChecked() ? HeadOutsideWarehouseCondition(u"jxs"_s) : QString(); });
    edtXl = AddClassCombo(u"产品类别"_s, u" and cp.xl ="_s);
    // The box's click is connected directly, not through Guarded like the pick buttons.
    connect(chkwk, &QCheckBox::clicked, this, [this] { chkwkClick(); });
}

void TfrmJxsFhmxb::InitFrame()
{
    TfrmCompanyDocReport::InitFrame();
    FillClassCombos(edtXl);
}

void TfrmJxsFhmxb::chkwkClick()
{
    // Unticking leaves the dealer as it is; ticking clears its id, code, name and text.
    if (!chkwk->isChecked()) return;
    edtKh->SetSID(QString());
    edtKh->SetBM(QString());
    edtKh->SetMC(QString());
    edtKh->clear();
}

QString TfrmJxsFhmxb::ReportSql(const QString& filters) const
{
    return CompanyShipmentLinesSql(filters);
}

void TfrmJxsFhmxb::OpenRow()
{
    // Opens TfrmFhdEdit with the id and lx of rsData's current row.
    OpenSourceDocument(u"TfrmFhdEdit"_s, rsData->FieldByName(u"id").AsString(), rsData->FieldByName(u"lx").AsInteger());
}

TfrmJxsShmxb::TfrmJxsShmxb(QWidget* owner)
    : TfrmCompanyDocReport(owner, u"JXSSHMXB"_s, u"经销商(外库)收货明细表"_s, u"仅查询全部外库"_s)
{
    KeepRowsWhenRefused = true;
    AddCompanyCondition(u" and shd.did="_s);
    // Here the outside-warehouse condition uses "wk", gets a trailing space and is registered
    // before the dates.
    AddCondition([this] { return chkwk->isChecked() ? HeadOutsideWarehouseCondition(u"wk"_s) + u' ' : QString(); });
    AddDates(u"shd.rq"_s);
    edtCk = AddPicked(u"仓   库"_s, u" and shdmx.ckid="_s, Pick::Warehouse);
    edtCp = AddPicked(u"产  品"_s, u" and shdmx.cpbm="_s, Pick::Product);
    edtXl = AddClassCombo(u"产品类别"_s, u" and cp.xl ="_s);
}

void TfrmJxsShmxb::InitFrame()
{
    TfrmCompanyDocReport::InitFrame();
    FillClassCombos(edtXl);
}

QString TfrmJxsShmxb::ReportSql(const QString& filters) const
{
    return CompanyReceiptLinesSql(filters);
}

TfrmWkFhFyHzb::TfrmWkFhFyHzb(QWidget* owner)
    : TfrmDocReport(owner, u"WKFHD_FYHZB"_s, u"外库发货费用汇总表"_s, u"fhd.rq"_s)
{
    edtKh = AddPicked(u"客户"_s, u" and fhd.did2="_s, Pick::Dealer);
}

QString TfrmWkFhFyHzb::ReportSql(const QString& filters) const
{
    return OutsideWarehouseFeeLinesSql(filters);
}

TfrmWkDhMxb_hz::TfrmWkDhMxb_hz(QWidget* owner)
    : TfrmDocReport(owner, u"DHDMXB_HZ"_s, u"外库调货查询"_s, QString())
{
    // Both pickers choose outside warehouses of the head office: the sending one matches fhd.did,
    // the receiving one fhd.did2.
    edtWk1 = AddPicked(u"调出外库"_s, u" and fhd.did="_s, Pick::HeadOutsideWarehouse);
    edtWk2 = AddPicked(u"调入外库"_s, u" and fhd.did2="_s, Pick::HeadOutsideWarehouse);
    // Only the sending picker refills the warehouse combo.
    connect(edtWk1, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtWk1ButtonClick(); }); });
    SetDateCaption(u"发货日期"_s);
    AddDates(u"fhd.rq"_s);
    // The receipt's whole end day counts, as on the ERP page.
    std::tie(edtshrq1, edtshrq2) = AddDateRange(u"收货日期"_s, u"shd.rq"_s);
    // This combo matches mx.ckid and is filled by edtWk1ButtonClick.
    edtCk1 = AddWarehouseCombo(u"发出仓库"_s, u" and mx.ckid="_s);
    edtCpbm = AddContains(u"产品编码"_s, u" and mx.cpbm like "_s);
    edtCPMC = AddContains(u"产品名称"_s, u" and cp.mc like "_s);
    edtPH = AddContains(u"产品批号"_s, u" and mx.ph like "_s);
    edtTXM = AddContains(u"条形码"_s, u" and mx.txm like "_s);
}

void TfrmWkDhMxb_hz::edtWk1ButtonClick()
{
    // Refills the combo from whatever id the sending picker holds now.
    FillWarehouses(*edtCk1, edtWk1->SID());
}

QString TfrmWkDhMxb_hz::ReportSql(const QString& filters) const
{
    return CompanyTransferLinesSql(filters);
}

TfrmCkXsqrmxb::TfrmCkXsqrmxb(QWidget* owner)
    : TfrmDocReport(owner, u"CK_XSQRMXB"_s, u"仓库销售确认明细表"_s, u"fhd.rq"_s)
{
    SetDateCaption(u"发货日期"_s);
    // The confirmation range on fhd.xsqrsj comes on top of the shipping date range on fhd.rq.
    std::tie(edtqrsj1, edtqrsj2) = AddDateRange(u"确认日期"_s, u"fhd.xsqrsj"_s);
    edtKh = AddPicked(u"客    户"_s, u" and fhd.did2="_s, Pick::Dealer);
    // The warehouse is picked from the dealer list and matched on fhd.did, while the customer
    // matches fhd.did2.
    edtCk = AddPicked(u"仓  库"_s, u" and fhd.did="_s, Pick::Dealer);
    edtBm = AddPicked(u"部  门"_s, u" and fhd.bmid="_s, Pick::Department);
    edtRy = AddPicked(u"业务员"_s, u" and fhd.Ryid="_s, Pick::Salesman);
    edtCp = AddPicked(u"产    品"_s, u" and fhdmx.cpbm="_s, Pick::Product);
    edtXl = AddClassCombo(u"产品类别"_s, u" and cp.xl ="_s);
}

void TfrmCkXsqrmxb::InitFrame()
{
    TfrmDocReport::InitFrame();
    FillClassCombos(edtXl);
}

QString TfrmCkXsqrmxb::ReportSql(const QString& filters) const
{
    return ConfirmedOutsideShipmentLinesSql(filters);
}
