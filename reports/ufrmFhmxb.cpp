/*
 * Detail report pages on TfrmDocReport. Each constructor registers its filters, which become
 * conditions in that order, and each ReportSql hands DealerId and the filter text to a builder.
 * Where a page opens rows, OpenRow passes the current row's id to OpenSourceDocument. For
 * shipments and receipts it also passes the row's lx; for purchase orders it passes a fixed 1, and
 * for sales orders a fixed 2. The two return pages add no filters and open nothing.
 */
#include "reports/ufrmFhmxb.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "reports/DocReportSql.h"

#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Both helpers read the current row of the set they are given; grdDblClick has already checked
// that rsData holds rows.
QString RowId(data::Query& q)
{
    return q.FieldByName(u"id").AsString();
}

int RowKind(data::Query& q)
{
    return q.FieldByName(u"lx").AsInteger();
}

}  // namespace

TfrmFhmxb::TfrmFhmxb(QWidget* owner) : TfrmDocReport(owner, u"FHMXB"_s, u"发货明细表"_s, u"fhd.rq"_s)
{
    edtKh = AddPicked(u"客户"_s, u" and fhd.did2="_s, Pick::Dealer);
    edtCk = AddPicked(u"仓库"_s, u" and fhdmx.ckid="_s, Pick::Warehouse);
    edtBm = AddPicked(u"部门"_s, u" and fhd.bmid="_s, Pick::Department);
    edtRy = AddPicked(u"业务员"_s, u" and fhd.Ryid="_s, Pick::Salesman);
    edtCp = AddPicked(u"产品"_s, u" and fhdmx.cpbm="_s, Pick::Product);
    edtfhdbm = AddContains(u"发货单号"_s, u" and fhd.bm like "_s);
    edtDdbm = AddContains(u"订单号"_s, u" and fhdmx.ddbm like "_s);
    // The item values are compared with xsqrbz, while allValue -1 makes the default 全部 item add
    // nothing.
    edtXsqr = AddValueCombo(u"销售确认"_s, u" and fhd.xsqrbz="_s, {{u"全部"_s, -1}, {u"未确认"_s, 0}, {u"已确认"_s, 1}}, -1);
    edtXl = AddClassCombo(u"产品类别"_s, u" and cp.xl ="_s);
    edtDl = AddClassCombo(u"产品大类"_s, u" and cp.dl="_s);
}

void TfrmFhmxb::InitFrame()
{
    TfrmDocReport::InitFrame();
    // The class combos are filled after the base's InitFrame.
    FillClassCombos(edtXl, edtDl);
}

QString TfrmFhmxb::ReportSql(const QString& filters) const
{
    return ShipmentLinesSql(DealerId, filters);
}

void TfrmFhmxb::OpenRow()
{
    OpenSourceDocument(u"TfrmFhdEdit"_s, RowId(*rsData), RowKind(*rsData));
}

// The order reports include an order submitted at 00:00:00 of the start day, as the document reports do.
TfrmCgddMxb::TfrmCgddMxb(QWidget* owner) : TfrmDocReport(owner, u"CGDDMXB"_s, u"采购订单明细表"_s, u"dd.tjsj"_s)
{
    edtCp = AddPicked(u"产品"_s, u" and ddmx.cpbm="_s, Pick::Product);
    edtddbm = AddContains(u"订单号"_s, u" and dd.bm like "_s);
}

QString TfrmCgddMxb::ReportSql(const QString& filters) const
{
    return PurchaseOrderLinesSql(DealerId, filters);
}

void TfrmCgddMxb::OpenRow()
{
    // The order form gets a fixed kind argument: 1 here, 2 on the sales order page.
    OpenSourceDocument(u"TfrmDdEdit"_s, RowId(*rsData), 1);
}

TfrmXsDdMxb::TfrmXsDdMxb(QWidget* owner) : TfrmDocReport(owner, u"XSDDMXB"_s, u"销售订单明细表"_s, u"dd.tjsj"_s)
{
    edtKh = AddPicked(u"客户"_s, u" and dd.did="_s, Pick::Dealer);
    edtCp = AddPicked(u"产品"_s, u" and ddmx.cpbm="_s, Pick::Product);
    rbAll = new QRadioButton(u"全部"_s);
    rbShipped = new QRadioButton(u"已发货"_s);
    rbOpen = new QRadioButton(u"未发货"_s);
    rbAll->setChecked(true);
    // With empty captions no labels are placed; the three buttons all get Panel1 as parent, so
    // Qt's auto-exclusive rule makes them one group.
    for (QRadioButton* rb : {rbAll, rbShipped, rbOpen}) PlaceFilter(QString(), rb);
    // Registered between the product and order-code filters. 已发货 keeps lines whose quantity equals
    // the shipped quantity, 未发货 keeps lines with a remainder above zero (null counts as 0 in
    // both), and 全部 adds nothing.
    AddCondition([this] {
        if (rbShipped->isChecked()) return u" and  nvl(ddmx.sl, 0) = nvl(ddmx.sjfhsl, 0)"_s;
        if (rbOpen->isChecked()) return u" and  nvl(ddmx.sl, 0) - nvl(ddmx.sjfhsl, 0) >0"_s;
        return QString();
    });
    edtddBM = AddContains(u"订单编码"_s, u" and dd.bm like "_s);
}

QString TfrmXsDdMxb::ReportSql(const QString& filters) const
{
    return SalesOrderLinesSql(DealerId, filters);
}

void TfrmXsDdMxb::OpenRow()
{
    OpenSourceDocument(u"TfrmDdEdit"_s, RowId(*rsData), 2);
}

// Only the date column on thd.rq filters this page.
TfrmCgthMxb::TfrmCgthMxb(QWidget* owner) : TfrmDocReport(owner, u"CGTHMXB"_s, u"采购退货明细表"_s, u"thd.rq"_s) {}

QString TfrmCgthMxb::ReportSql(const QString& filters) const
{
    return PurchaseReturnLinesSql(DealerId, filters);
}

TfrmXsthMxb::TfrmXsthMxb(QWidget* owner) : TfrmDocReport(owner, u"XSTHMXB"_s, u"销售退货明细表"_s, u"shd.rq"_s) {}

QString TfrmXsthMxb::ReportSql(const QString& filters) const
{
    return SalesReturnLinesSql(DealerId, filters);
}

TfrmShmxb::TfrmShmxb(QWidget* owner) : TfrmDocReport(owner, u"SHMXB"_s, u"收货明细表"_s, u"shd.rq"_s)
{
    edtCk = AddPicked(u"仓库"_s, u" and shdmx.ckid="_s, Pick::Warehouse);
    edtCp = AddPicked(u"产品"_s, u" and shdmx.cpbm="_s, Pick::Product);
    edtXl = AddClassCombo(u"产品类别"_s, u" and cp.xl ="_s);
    // The order number is matched exactly here, while the shipment pages use "like".
    edtddbm = AddExact(u"订单号"_s, u" and shdmx.ddbm="_s);
}

void TfrmShmxb::InitFrame()
{
    TfrmDocReport::InitFrame();
    FillClassCombos(edtXl, nullptr, false);
}

QString TfrmShmxb::ReportSql(const QString& filters) const
{
    return ReceiptLinesSql(DealerId, filters);
}

void TfrmShmxb::OpenRow()
{
    OpenSourceDocument(u"TfrmShdEdit"_s, RowId(*rsData), RowKind(*rsData));
}

TfrmGysFhmxb::TfrmGysFhmxb(QWidget* owner)
    : TfrmDocReport(owner, u"GYS_FHMXB"_s, u"供应商发货明细表"_s, u"fhd.rq"_s)
{
    // The supplier is picked with the outside-warehouse picker and compared with fhd.did.
    edtKh = AddPicked(u"供应商"_s, u" and fhd.did="_s, Pick::OutsideWarehouse);
    edtCp = AddPicked(u"产品"_s, u" and fhdmx.cpbm="_s, Pick::Product);
    edtfhdbm = AddContains(u"发货单号"_s, u" and fhd.bm like "_s);
    edtDdbm = AddContains(u"订单号"_s, u" and fhdmx.ddbm like "_s);
    edtXl = AddClassCombo(u"产品类别"_s, u" and cp.xl ="_s);
}

void TfrmGysFhmxb::InitFrame()
{
    TfrmDocReport::InitFrame();
    FillClassCombos(edtXl, nullptr, false);
}

QString TfrmGysFhmxb::ReportSql(const QString& filters) const
{
    return SupplierShipmentLinesSql(DealerId, filters);
}

void TfrmGysFhmxb::OpenRow()
{
    OpenSourceDocument(u"TfrmFhdEdit"_s, RowId(*rsData), RowKind(*rsData));
    // After OpenSourceDocument returns, the query runs again with the current filters.
    QueryData();
}
