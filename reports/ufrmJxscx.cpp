/*
 * Builds two back-office queries on TfrmDocReport, both with the date filters hidden and fixed
 * grid columns. The dealer master query filters by a region subtree and by code and name text. The
 * quota query filters by code and passes the login's DealerId to its SQL builder.
 */
#include "reports/ufrmJxscx.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "controls/RzEdit.h"
#include "reports/DocReportSql.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Hides both date edits and the panel's direct child labels "日期" and "至"; other labels stay.
void HideDates(QWidget* panel, TRzDateTimeEdit* from, TRzDateTimeEdit* to)
{
    from->setVisible(false);
    to->setVisible(false);
    for (QLabel* l : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"日期"_s || l->text() == u"至"_s) l->setVisible(false);
}

}  // namespace

// Neither a dictionary key nor a date column is given.
TfrmJxscx::TfrmJxscx(QWidget* owner) : TfrmDocReport(owner, QString(), u"经销商查询"_s, QString())
{
    HideDates(Panel1, edtRq1, edtRq2);
    edtQY = AddPickedEdit(u"所属区域"_s, Pick::Region);
    // The region condition is built at query time from the picked region's id and code.
    AddCondition([this] { return RegionSubtreeCondition(edtQY->SID(), edtQY->BM()); });
    edtjxsbm = AddContains(u"经销商编码"_s, u" and d.bm like "_s);
    edtJxsmc = AddContains(u"经销商名称"_s, u" and d.mc like "_s);
    // Each entry pairs a field name with a caption and a width.
    AddDesignedColumns(*grd, {{u"dbm", u"经销商编码", 100},     {u"XBM", u"新编码", 100},
                              {u"dmc", u"经销商名称", 200},     {u"sjdbm", u"上级经销商编码", 100},
                              {u"sjdmc", u"上级经销商名称", 200}, {u"gldbm", u"关联主编码", 100},
                              {u"gldmc", u"关联主经销商", 200},   {u"qymc", u"省份", 100},
                              {u"dqmc", u"大区", 100},          {u"dqjlmc", u"大区经理", 100},
                              {u"qyjlmc", u"销售经理", 100},     {u"xszjmc", u"销售总监", 100},
                              {u"zhjl", u"足踝经理", 100},       {u"jzjl", u"脊柱经理", 100},
                              {u"scbz", u"有效标志", 100},       {u"czxz", u"操作限制", 100},
                              {u"wkbz", u"外库标志", 100},       {u"djrq", u"登记日期", 100},
                              {u"wkxz", u"外库性质", 100},       {u"xsms1", u"销售模式一", 100},
                              {u"xsms2", u"销售模式二", 100},    {u"ddjzzt", u"订单限制", 120},
                              {u"dhwkmc", u"调货外库", 120},     {u"dcjgmc", u"带采价格", 100},
                              {u"CPXMC", u"产品线", 100},        {u"FHQR_FXBZ", u"未收货放行", 100},
                              {u"ZDSHBZ", u"逾期自动收货", 100},  {u"JZDCJGMC", u"脊住带采价格", 100},
                              {u"JZDCJGMC2", u"外库脊柱带采价格", 100}});
}

QString TfrmJxscx::ReportSql(const QString& filters) const
{
    return DealerMasterSql(filters);
}

TfrmJxsFhedCx::TfrmJxsFhedCx(QWidget* owner) : TfrmDocReport(owner, QString(), u"经销商发货额度查询"_s, QString())
{
    HideDates(Panel1, edtRq1, edtRq2);
    // This condition uses a bare bm, unlike the d.bm of the master query.
    edtJxsbm = AddContains(u"经销商编码"_s, u" and bm like "_s);
    AddDesignedColumns(*grd, {{u"bm", u"经销商编码", 150},
                              {u"mc", u"经销商", 150},
                              {u"ysk", u"应收款", 150},
                              {u"sffx", u"是否放行", 150},
                              {u"fhed", u"发货额度", 150}});
}

QString TfrmJxsFhedCx::ReportSql(const QString& filters) const
{
    // The login's DealerId goes to the builder along with the filters.
    return ShippingQuotaSql(DealerId, filters);
}
