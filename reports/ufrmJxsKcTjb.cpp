#include "reports/ufrmJxsKcTjb.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/main/uDrillDown.h"
#include "reports/StockReportSql.h"
#include "reports/ufrmJxsKcmxCx.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

TfrmJxsKcTjb::TfrmJxsKcTjb(QWidget* owner) : TfrmBaseCx(owner)
{
    DictKey = u"DEALER_KCTJB"_s;
    lblTitle->setText(u"经销商库存统计表"_s);
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"日期"_s) l->setText(u"截止日期"_s);
        else if (l->text() == u"至"_s) l->hide();
    edtRq2->hide();
    edtKh = new TRzButtonEdit;
    AddFilter(u"经销商"_s, edtKh);
    edtCp = new TRzButtonEdit;
    AddFilter(u"产  品"_s, edtCp);
    edtCpbm = new TRzEdit;
    AddFilter(u"产品编码"_s, edtCpbm);
    edtCPMC = new TRzEdit;
    AddFilter(u"产品名称"_s, edtCPMC);
    edtPH = new TRzEdit;
    AddFilter(u"产品批号"_s, edtPH);
    edtck2 = new QComboBox;
    edtck2->addItems({u"全部"_s, u"不含器械库"_s, u"仅器械库"_s, u"仅代销库"_s});
    AddFilter(u" 仓库"_s, edtck2);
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
    constexpr WarehouseClass classes[] = {WarehouseClass::All, WarehouseClass::NoInstrument,
                                          WarehouseClass::InstrumentOnly, WarehouseClass::ConsignmentOnly};
    f.Class = classes[std::max(0, edtck2->currentIndex())];
    f.OutsideWarehouses = DealerId == u"1"_s;
    rsData->Close();
    rsData->SQL = QStringList{DealerStockSummarySql(f)};
    WebDbTool->OpenSql(*rsData);
}

void TfrmJxsKcTjb::grdDblClick()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString company = rsData->FieldByName(u"did").AsString();
    auto* detail = DrillDownPage<TfrmJxsKcMxCx>(u"经销商库存明细"_s, company);
    if (!detail) return;
    detail->edtKh->SetSID(company);
    detail->edtKh->SetMC(rsData->FieldByName(u"dealermc").AsString());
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
