/*
 * Builds the head-office return-request line report on the document-report base. The constructor
 * registers each filter together with the SQL fragment it contributes, and ReportSql passes the
 * assembled filter text to the shared return-request query. The outside-warehouse box starts
 * ticked, so the first query keeps only rows whose dealer has wkbz=1.
 */
#include "reports/ufrmThdMxb_HZCX.h"

#include "controls/RzBtnEdt.h"
#include "reports/DocReportSql.h"

#include <QCheckBox>
#include <QComboBox>

using namespace Qt::StringLiterals;

TfrmThdMxb_HZCX::TfrmThdMxb_HZCX(QWidget* owner)
    : TfrmDocReport(owner, QString(), u"退货申请单总查询"_s, u"THD.rq"_s), chkwk(new QCheckBox(u"仅显示外库"_s))
{
    edtKh = AddPicked(u"外    库"_s, u" and THD.did="_s, Pick::Dealer);
    edtCpbm = AddContains(u"产品编码"_s, u" and mx.cpbm like "_s);
    edtCpmc = AddContains(u"产品名称"_s, u" and cp.mc like "_s);
    edtPh = AddContains(u"产品批号"_s, u" and mx.ph like "_s);
    edtTxm = AddContains(u"条形码"_s, u" and mx.txm like "_s);
    edtzt = AddValueCombo(u"申请状态"_s, u" and thd.zt="_s, {{u"全部"_s, 0}, {u"申请"_s, 1}, {u"已受理"_s, 2}}, 0);
    chkwk->setChecked(true);
    PlaceFilter(QString(), chkwk);
    // The lambda is evaluated each time the conditions are gathered, so toggling the box takes
    // effect on the next query without rebuilding the form. An unticked box adds no condition at
    // all.
    AddCondition([this] { return chkwk->isChecked() ? u" and jxs.wkbz=1 "_s : QString(); });
    AddDesignedColumns(*grd, {{u"jxsbm", u"经销商编码", 100}, {u"jxsmc", u"经销商名称", 100}, {u"bm", u"单号", 100},
                              {u"rq", u"日期", 100},         {u"ztmc", u"状态", 100},       {u"zdrq", u"制单日期", 100},
                              {u"bz", u"备注", 100},         {u"cpbm", u"产品编码", 100},   {u"cpmc", u"产品名称", 100},
                              {u"cplb", u"产品类别", 100},   {u"ph", u"批号", 100},         {u"txm", u"条码", 100},
                              {u"xlh", u"序列号", 100},      {u"yxq", u"有效期", 100},      {u"scrq", u"生产日期", 100},
                              {u"sl", u"数量", 100, true},   {u"jg", u"价格", 100}});
}

QString TfrmThdMxb_HZCX::ReportSql(const QString& filters) const
{
    // Only the filter text differs per query; the query body comes from DocReportSql.
    return HeadReturnRequestLinesSql(filters);
}
