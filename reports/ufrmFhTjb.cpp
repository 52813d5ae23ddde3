/*
 * Three summary pages on TfrmDocReport: shipments, receipts and shipping fees. Each constructor
 * gives the base its date column and then adds its filters, which become conditions in that order.
 * Each ReportSql passes DealerId and the filter text to a shared SQL builder. On the shipment page
 * the grouping combo drives two things: edtLBChange picks the grid's visible columns, and
 * ReportSql picks the grouping for ShipmentSummarySql.
 */
#include "reports/ufrmFhTjb.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "platform/ui/DBGrid.h"
#include "reports/DocReportSql.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

QComboBox* GroupingCombo(const QStringList& items)
{
    auto* box = new QComboBox;
    // Item data are numbered from 1 ("1", "2", …) and the first item is selected.
    for (int i = 0; i < items.size(); ++i) box->addItem(items[i], QString::number(i + 1));
    box->setCurrentIndex(0);
    return box;
}

}  // namespace

TfrmFhTjb::TfrmFhTjb(QWidget* owner) : TfrmDocReport(owner, u"FHTJB"_s, u"发货统计表"_s, u"fhd.rq"_s)
{
    edtLB = GroupingCombo({u"按产品"_s, u"按客户"_s, u"按业务员"_s});
    // The dates take no PlaceFilter slot, so the combo is placed first and sits on the dates' row.
    PlaceFilter(u"统计类别"_s, edtLB);
    edtKh = AddPicked(u"客户"_s, u" and fhd.did2="_s, Pick::Dealer);
    edtCk = AddPicked(u"仓库"_s, u" and fhdmx.ckid="_s, Pick::Warehouse);
    edtBm = AddPicked(u"部门"_s, u" and fhd.bmid="_s, Pick::Department);
    edtRy = AddPicked(u"业务员"_s, u" and fhd.Ryid="_s, Pick::Salesman);
    edtCp = AddPicked(u"产品"_s, u" and fhdmx.cpbm="_s, Pick::Product);
    connect(edtLB, &QComboBox::currentIndexChanged, this, [this] { edtLBChange(); });
}

void TfrmFhTjb::InitFrame()
{
    TfrmDocReport::InitFrame();
    // Run once at startup so the columns match the combo's first item before any change.
    edtLBChange();
}

void TfrmFhTjb::edtLBChange()
{
    const QString by = edtLB->currentText();
    static const QStringList kProduct{u"CPBM"_s, u"CPMC"_s, u"ZCZH"_s, u"DL"_s, u"XL"_s, u"CPLB"_s, u"GG"_s, u"XH"_s};
    for (ui::GridColumn& c : grd->Columns()) {
        const QString f = c.FieldName.toUpper();
        // For 按客户, KHMC is shown while RYMC and the product columns are hidden; SL and JE are
        // always shown, and other columns keep their visibility.
        if (f == u"KHMC"_s) c.Visible = by == u"按客户"_s;
        else if (f == u"RYMC"_s) c.Visible = by == u"按业务员"_s;
        else if (kProduct.contains(f)) c.Visible = by == u"按产品"_s;
        else if (f == u"SL"_s || f == u"JE"_s) c.Visible = true;
        // Every visible column is set to width 120, including ones the checks above leave alone.
        if (c.Visible) c.Width = 120;
    }
    grd->ColumnsChanged();
}

QString TfrmFhTjb::ReportSql(const QString& filters) const
{
    const QString by = edtLB->currentText();
    // Any text other than the two named groupings falls to Product.
    const ShipmentGrouping g = by == u"按客户"_s     ? ShipmentGrouping::Customer
                               : by == u"按业务员"_s ? ShipmentGrouping::Salesman
                                                     : ShipmentGrouping::Product;
    return ShipmentSummarySql(DealerId, g, filters);
}

TfrmShTjb::TfrmShTjb(QWidget* owner) : TfrmDocReport(owner, u"SHTJB"_s, u"收货统计表"_s, u"shd.rq"_s)
{
    edtLB = GroupingCombo({u"按产品"_s});
    PlaceFilter(u"统计类别"_s, edtLB);
    edtCk = AddPicked(u"仓库"_s, u" and shdmx.ckid="_s, Pick::Warehouse);
    edtCp = AddPicked(u"产品"_s, u" and shdmx.cpbm="_s, Pick::Product);
}

QString TfrmShTjb::ReportSql(const QString& filters) const
{
    return ReceiptSummarySql(DealerId, filters);
}

TfrmFhdFyhzb::TfrmFhdFyhzb(QWidget* owner)
    : TfrmDocReport(owner, u"FHD_FYHZB"_s, u"发货费用汇总表"_s, u"fhd.rq"_s)
{
    edtKh = AddPicked(u"客户"_s, u" and fhd.did2="_s, Pick::Dealer);
}

QString TfrmFhdFyhzb::ReportSql(const QString& filters) const
{
    return ShipmentFeeLinesSql(DealerId, filters);
}
