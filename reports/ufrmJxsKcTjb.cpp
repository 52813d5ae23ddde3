/*
 * Builds the dealers' stock summary page: a single cut-off date, dealer and product pickers, code,
 * name and batch text filters, and a warehouse class combo. QueryData gathers them into a
 * DealerStockFilter and opens DealerStockSummarySql on rsData, which the grid shows directly. A
 * double click opens the detail page for the row's company, hands it the company and the date, and
 * runs its query.
 */
#include "reports/ufrmJxsKcTjb.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/main/uDrillDown.h"
#include "reports/StockReportSql.h"
#include "reports/ufrmJxsKcmxCx.h"

#include <QLabel>
#include <QComboBox>

using namespace Qt::StringLiterals;

TfrmJxsKcTjb::TfrmJxsKcTjb(QWidget* owner) : TfrmBaseCx(owner)
{
    DictKey = u"DEALER_KCTJB"_s;
    lblTitle->setText(u"经销商库存统计表"_s);
    KeepOneDate(edtRq1, u"截止日期"_s);
    edtKh = AddEdit<TRzButtonEdit>(u"经销商"_s);
    edtCp = AddEdit<TRzButtonEdit>(u"产  品"_s);
    StartFilterRow();
    edtCpbm = AddEdit<TRzEdit>(u"产品编码"_s);
    edtCPMC = AddEdit<TRzEdit>(u"产品名称"_s);
    edtPH = AddEdit<TRzEdit>(u"产品批号"_s);
    edtck2 = AddValueCombo(u" 仓库"_s, WarehouseClassItems(false));
    // The cut-off starts at the server's date.
    edtRq1->SetDate(ServerTime.date());
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    connect(edtCp, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCpButtonClick(); }); });
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

void TfrmJxsKcTjb::QueryData()
{
    DealerStockFilter f;
    // Without a date every movement counts, and the goods in transit are those of today.
    f.CutOff = edtRq1->Date().isValid() ? edtRq1->Date() : ServerTime.date();
    f.Company = edtKh->SID();
    f.Product = edtCp->SID();
    f.ProductLike = edtCpbm->text();
    f.NameLike = edtCPMC->text();
    f.BatchLike = edtPH->text();
    f.Class = WarehouseClassOfItem(edtck2->currentIndex(), false);
    // Only the login "1" turns on OutsideWarehouses.
    f.OutsideWarehouses = DealerId == u"1"_s;
    rsData->Close();
    rsData->SQL = QStringList{DealerStockSummarySql(f)};
    WebDbTool->OpenSql(*rsData);
}

void TfrmJxsKcTjb::grdDblClick()
{
    // Rows come from rsData itself; nothing opens on an inactive or empty result.
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString company = rsData->FieldByName(u"did").AsString();
    auto* detail = DrillDownPage<TfrmJxsKcMxCx>(u"经销商库存明细"_s, company);
    if (!detail) return;
    detail->edtKh->SetSID(company);
    detail->edtKh->SetMC(rsData->FieldByName(u"dealermc").AsString());
    // Only the company and the cut-off date pass to the detail page; the product and class filters
    // stay here.
    detail->edtRq1->setText(edtRq1->text());
    detail->btnQry->click();
}

void TfrmJxsKcTjb::edtKhButtonClick()
{
    PickRecord(DealerPicker, u"DEALER"_s, u"经销商"_s, 2, *edtKh);
}

void TfrmJxsKcTjb::edtCpButtonClick()
{
    PickProduct(*edtCp);
}
