/*
 * Dealer page of the company's surgery-registration lines. The constructor adds the filter edits,
 * each contributing a SQL fragment, and ReportSql hands the composed filters to the company's
 * statement.
 */
#include "reports/ufrmBtMxb.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uReportConditions.h"
#include "reports/BtReportSql.h"

using namespace Qt::StringLiterals;

TfrmBtMxb::TfrmBtMxb(QWidget* owner) : TfrmDocReport(owner, u"BTMXB"_s, u"手术报台明细表"_s, u"btb.rq"_s)
{
    // Registrations keep the hospital's and doctor's names as text: the picked name is matched.
    edtKh = AddPickedEdit(u"医院"_s, Pick::Hospital);
    AddCondition([this] { return ReportConditions().Contains(u" and btb.yy like "_s, edtKh->text()).text(); });
    edtYS = AddPickedEdit(u"医生"_s, Pick::Doctor);
    AddCondition([this] { return ReportConditions().Contains(u" and btb.ys like "_s, edtYS->text()).text(); });
    edtBr = AddContains(u"病人"_s, u" and btb.br like "_s);
    edtZyh = AddExact(u"住 院 号"_s, u" and btb.zyh="_s);
    edtFphm = AddExact(u"发票号码"_s, u" and btb.fphm="_s);
    edtBm = AddPicked(u"部门"_s, u" and btb.bmid="_s, Pick::Department);
    edtRy = AddPicked(u"业务员"_s, u" and btb.Ryid="_s, Pick::Salesman);
    edtCp = AddPicked(u"产品"_s, u" and btbmx.cpbm="_s, Pick::Product);
}

QString TfrmBtMxb::ReportSql(const QString& filters) const
{
    // DealerId limits the lines to the logged-in company's registrations.
    return CompanySurgeryLinesSql(DealerId, filters);
}
