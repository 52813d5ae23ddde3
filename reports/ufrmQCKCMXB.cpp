/*
 * Builds stock document line reports on a shared base, TfrmStockLinesReport, which adds text
 * filters on product code, name, batch and barcode, plus a company picker when an outside
 * condition is given. Each page fixes its dictionary key, title, date column and line-table alias.
 * Its ReportSql hands the filters to one SQL builder, together with the login's DealerId on the
 * pages without a company picker. TfrmKcTjb only sets its title and adds a warehouse class combo.
 */
#include "reports/ufrmQCKCMXB.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "reports/DocReportSql.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

TfrmStockLinesReport::TfrmStockLinesReport(QWidget* owner, const QString& dictKey, const QString& title,
                                           const QString& dateColumn, const QString& lineAlias,
                                           const QString& outsideCaption, const QString& outsideHead)
    : TfrmDocReport(owner, dictKey, title, dateColumn)
{
    SetDateCaption(u"日    期"_s);
    // With an empty outsideHead no picker is added and edtKh is not set here.
    if (!outsideHead.isEmpty()) edtKh = AddPicked(outsideCaption, outsideHead, Pick::Dealer);
    // The alias prefixes the line columns: "dbdmx" gives " and dbdmx.cpbm like ".
    edtCpbm = AddContains(u"产品编码"_s, u" and "_s + lineAlias + u".cpbm like "_s);
    // The product name always matches cp.mc, whatever the alias.
    edtCPMC = AddContains(u"产品名称"_s, u" and cp.mc like "_s);
    edtPH = AddContains(u"产品批号"_s, u" and "_s + lineAlias + u".ph like "_s);
    edtTXM = AddContains(u"条形码"_s, u" and "_s + lineAlias + u".txm like "_s);
}

// Without an outside caption and condition this page has no company picker, and its SQL takes the
// login's DealerId.
TfrmQckcMxb::TfrmQckcMxb(QWidget* owner)
    : TfrmStockLinesReport(owner, u"QCKCMXB"_s, u"期初库存明细表"_s, u"zb.rq"_s, u"mx"_s)
{
}

QString TfrmQckcMxb::ReportSql(const QString& filters) const
{
    return OpeningStockLinesSql(DealerId, filters);
}

TfrmQckcMxb_HZCX::TfrmQckcMxb_HZCX(QWidget* owner)
    : TfrmStockLinesReport(owner, u"WKQCKCMXB_HZCX"_s, u"外库期初库存汇总查询"_s, u"zb.rq"_s, u"mx"_s,
                           u"外   库"_s, u" and zb.did="_s)
{
}

QString TfrmQckcMxb_HZCX::ReportSql(const QString& filters) const
{
    return OutsideOpeningStockLinesSql(filters);
}

TfrmPddMxb::TfrmPddMxb(QWidget* owner)
    : TfrmStockLinesReport(owner, u"PDDMXB"_s, u"盘点单明细表"_s, u"pdd.rq"_s, u"mx"_s)
{
}

QString TfrmPddMxb::ReportSql(const QString& filters) const
{
    return StocktakeLinesSql(DealerId, filters);
}

TfrmPddMxb_HZCX::TfrmPddMxb_HZCX(QWidget* owner)
    : TfrmStockLinesReport(owner, u"WKPDDMXB_HZCX"_s, u"外库盘点单汇总查询"_s, u"pdd.rq"_s, u"mx"_s,
                           u"外    库"_s, u" and pdd.did="_s)
{
}

QString TfrmPddMxb_HZCX::ReportSql(const QString& filters) const
{
    return OutsideStocktakeLinesSql(filters);
}

TfrmDbdMxb::TfrmDbdMxb(QWidget* owner)
    : TfrmStockLinesReport(owner, u"DBDMXB"_s, u"调拨单明细表"_s, u"dbd.rq"_s, u"dbdmx"_s)
{
}

QString TfrmDbdMxb::ReportSql(const QString& filters) const
{
    return TransferLinesSql(DealerId, filters);
}

TfrmWkDhMxb::TfrmWkDhMxb(QWidget* owner)
    : TfrmStockLinesReport(owner, u"DHDMXB"_s, u"外库调出明细表"_s, u"fhd.rq"_s, u"mx"_s)
{
}

QString TfrmWkDhMxb::ReportSql(const QString& filters) const
{
    return OutsideTransferLinesSql(DealerId, filters);
}

// The class combo is created in the initializer list and starts at index 0, "全部".
TfrmKcTjb::TfrmKcTjb(QWidget* owner) : TfrmBaseCx(owner), edtck2(new QComboBox)
{
    lblTitle->setText(u"库存统计表"_s);
    edtck2->addItems({u"全部"_s, u"不含器械库"_s, u"仅器械库"_s, u"仅代销库"_s});
    edtck2->setCurrentIndex(0);
    AddFilter(u" 仓库"_s, edtck2);
}
