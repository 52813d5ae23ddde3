/*
 * Back-office search of surgery registrations by hospital, doctor, patient, invoice, product,
 * dealer, region and small class. The composed filters go to SurgeryLinesSql.
 */
#include "reports/ufrmBtcx.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "reports/BtReportSql.h"
#include "reports/DocReportSql.h"

using namespace Qt::StringLiterals;

TfrmBtcx::TfrmBtcx(QWidget* owner) : TfrmDocReport(owner, u"BTCX"_s, u"手术报台查询"_s, u"btb.rq"_s)
{
    SetDateCaption(u"手术日期"_s);
    edtYY = AddContains(u"医  院"_s, u" and btb.yy like "_s);
    edtYS = AddContains(u"医  生"_s, u" and btb.ys like "_s);
    edtBr = AddContains(u"病  人"_s, u" and btb.br like "_s);
    edtZyh = AddExact(u"住 院 号"_s, u" and btb.zyh="_s);
    edtFphm = AddExact(u"发票号码"_s, u" and btb.fphm="_s);
    edtCp = AddPicked(u"产  品"_s, u" and btbmx.cpbm="_s, Pick::Product);
    edtJxs = AddPicked(u"经销商"_s, u" and btb.did="_s, Pick::Dealer);
    edtQY = AddPickedEdit(u"所属区域"_s, Pick::Region);
    // The picked region's id and path give a condition that covers the region and every region
    // below it.
    AddCondition([this] { return RegionSubtreeCondition(edtQY->SID(), edtQY->BM()); });
    edtXl = AddExact(u"小类"_s, u" and cp.xl="_s);
}

QString TfrmBtcx::ReportSql(const QString& filters) const
{
    // The outside-warehouse administration account sees the outside warehouses' registrations only.
    return SurgeryLinesSql(filters, DealerId == u"1"_s);
}
