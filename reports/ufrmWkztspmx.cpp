/*
 * In-transit shipment lines at a cut-off date. InitFrame sets the cut-off to the last day of the
 * server's current month. QueryData packs the cut-off, dealer, product and two flags into
 * InTransitLinesFilter and opens InTransitLinesSql on rsData.
 */
#include "reports/ufrmWkztspmx.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "reports/StockReportSql.h"

#include <QLabel>
#include <QCheckBox>

using namespace Qt::StringLiterals;

Tfrmwkztspmx::Tfrmwkztspmx(QWidget* owner) : TfrmBaseCx(owner)
{
    DictKey = u"JXSZTSPMXB"_s;
    lblTitle->setText(u"在途商品明细表"_s);
    KeepOneDate(edtRq2, u"截止日期"_s);
    edtKh = AddEdit<TRzButtonEdit>(u"经销商"_s);
    edtCp = AddEdit<TRzEdit>(u"产  品"_s);
    check0 = new QCheckBox(u"不显示在途数量为0的商品"_s);
    check0->setChecked(true);
    AddFilter(QString(), check0);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
}

void Tfrmwkztspmx::InitFrame()
{
    TfrmBaseCx::InitFrame();
    const QDate today = ServerTime.date();
    // Takes the first of the month, adds one month, then subtracts one day. A server date of 15
    // Feb 2024 gives 1 Mar 2024 and then 29 Feb 2024.
    edtRq2->SetDate(QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1));
}

void Tfrmwkztspmx::QueryData()
{
    if (!edtRq2->Date().isValid()) return ShowWarning(u"截止日期不能为空"_s);
    InTransitLinesFilter f;
    f.CutOff = edtRq2->Date();
    f.Company = edtKh->SID();
    // A picked product's id wins; otherwise the typed text, trimmed, is used.
    f.Product = edtCp->SID().isEmpty() ? edtCp->text().trimmed() : edtCp->SID();
    // Set only when the logged-in company's id is 1 or 0.
    f.HeadOutsideWarehouses = DealerId == u"1"_s || DealerId == u"0"_s;
    f.OpenOnly = check0->isChecked();
    rsData->Close();
    rsData->SQL = QStringList{InTransitLinesSql(f)};
    WebDbTool->OpenSql(*rsData);
}

void Tfrmwkztspmx::edtKhButtonClick()
{
    PickRecord(DealerPicker, u"DEALER"_s, u"经销商"_s, 2, *edtKh);
}
