/*
 * Builds the stock movement summary page and its back-office variant, which differ only by the
 * flag given at construction. The constructor lays out the filters, shows those of its own variant
 * and defines the memory table's text and number fields. QueryData turns the widgets into a
 * JxcFilter, opens the summary SQL on rsData and copies its rows by name into tblmain, computing
 * the closing figures on the way. A double click opens or reuses the ledger page, copies this
 * page's filters into it and clicks its query button; the pick buttons fill the product, warehouse
 * and dealer edits.
 */
#include "reports/ufrmJxcTjb.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/main/uDrillDown.h"
#include "reports/JxcSql.h"
#include "reports/ufrmJxcMxb.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Adds one field definition to the data set; the Float fields keep the default size 0.
void addField(data::DataSet& ds, const QString& name, data::FieldType type, int size = 0)
{
    data::FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    ds.AddField(def);
}

}  // namespace

TfrmJxcTjb::TfrmJxcTjb(QWidget* owner) : TfrmJxcTjb(owner, false) {}

// The flag picks the dictionary key and title, decides which filters are visible, and adds eight
// extra number fields to the table.
TfrmJxcTjb::TfrmJxcTjb(QWidget* owner, bool backOffice)
    : TfrmBaseCx(owner), tblmain(new data::DataSet(this)), BackOffice(backOffice)
{
    DictKey = backOffice ? u"JXS_JXCTJB"_s : u"JXCTJB"_s;
    lblTitle->setText(backOffice ? u"经销商进销存统计表"_s : u"进销存统计表"_s);
    // Only direct child labels of Panel1 reading exactly "日期" get the padded caption, matching the
    // spacing of the other captions such as "产  品".
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"日期"_s) l->setText(u"日  期"_s);
    edtKh = new TRzButtonEdit;
    lblKh = AddFilter(u"经销商"_s, edtKh);
    AddMonthSpan(edtnd1, edtyf1, edtnd2, edtyf2);
    edtCp = new TRzButtonEdit;
    AddFilter(u"产  品"_s, edtCp);
    edtPH = new TRzEdit;
    AddFilter(u"批  号"_s, edtPH);
    edtCk = new TRzButtonEdit;
    lblCk = AddFilter(u"仓库"_s, edtCk);
    edtck2 = new QComboBox;
    edtck2->addItems({u"全部"_s, u"不含器械库"_s, u"仅器械库"_s, u"仅代销库"_s});
    lblCk2 = AddFilter(u"仓库"_s, edtck2);
    // The dealer and warehouse-class controls show only on the back-office page, while the
    // warehouse picker shows only on the other, so one warehouse filter is visible at a time.
    for (QWidget* w : std::initializer_list<QWidget*>{lblKh, edtKh, lblCk2, edtck2}) w->setVisible(backOffice);
    lblCk->setVisible(!backOffice);
    edtCk->setVisible(!backOffice);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhClick(); }); });
    connect(edtCp, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCpButtonClick(); }); });
    connect(edtCk, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCkButtonClick(); }); });
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });

    // "cpmc" gets length 100, the other seven text fields 50.
    for (const char16_t* f : {u"cpbm", u"cpmc", u"dl", u"xl", u"gg", u"xh", u"cplb", u"zczh"})
        addField(*tblmain, QString::fromUtf16(f), data::FieldType::String, QStringView(f) == u"cpmc" ? 100 : 50);
    // The number fields follow this order; the back-office page appends eight more after them, 22
    // in all.
    QStringList numbers{u"qcsl"_s, u"qcjg"_s, u"qcje"_s, u"rksl"_s, u"rkjg"_s, u"rkje"_s, u"fksl"_s, u"fkje"_s,
                        u"cksl"_s, u"ckjg"_s, u"ckje"_s, u"qmsl"_s, u"qmjg"_s, u"qmje"_s};
    if (backOffice)
        numbers << u"XSQRSL"_s << u"FHSL"_s << u"SHSL"_s << u"THSL"_s << u"XSQRJE"_s << u"FHJE"_s << u"SHJE"_s
                << u"THJE"_s;
    for (const QString& f : numbers) addField(*tblmain, f, data::FieldType::Float);
    // The grid shows tblmain, the computed copy, not rsData.
    grd->SetDataSet(tblmain);
    BindTitleClick(*grd);
}

void TfrmJxcTjb::InitFrame()
{
    TfrmBaseCx::InitFrame();
    // Both date edits start empty; QueryData still passes edtRq2's date as EndDate.
    edtRq1->ClearEditorValue();
    edtRq2->ClearEditorValue();
    for (QComboBox* year : {edtnd1, edtnd2}) FillYearCombo(*year);
    for (QComboBox* month : {edtyf1, edtyf2}) FillMonthCombo(*month);
}

void TfrmJxcTjb::QueryData()
{
    // On the back-office page a dealer is required; the warning is shown and nothing is queried.
    if (BackOffice && edtKh->SID().isEmpty()) return ShowWarning(u"经销商不能为空"_s);
    JxcFilter f;
    // The company is the picked dealer on the back-office page, otherwise the login's DealerId.
    f.Company = BackOffice ? edtKh->SID() : DealerId;
    f.StartMonth = SpanStartMonth(ComboValue(*edtnd1), ComboValue(*edtyf1));
    f.EndMonth = SpanEndMonth(ComboValue(*edtnd2), ComboValue(*edtyf2));
    f.EndDate = edtRq2->Date();
    f.Product = edtCp->SID();
    f.Batch = edtPH->text();
    if (!BackOffice) f.Warehouse = edtCk->SID();
    if (BackOffice) {
        constexpr WarehouseClass classes[] = {WarehouseClass::All, WarehouseClass::NoInstrument,
                                              WarehouseClass::InstrumentOnly, WarehouseClass::ConsignmentOnly};
        // The index maps to the class in the order the combo's items were added; std::max turns
        // -1, no current item, into 0, All. For example "仅器械库" at index 2 gives InstrumentOnly.
        f.Class = classes[std::max(0, edtck2->currentIndex())];
    }
    // The data set is closed before its SQL is replaced and reopened.
    rsData->Close();
    rsData->SQL = QStringList{StockSummarySql(f, BackOffice)};
    WebDbTool->OpenSql(*rsData);

    // Field indexes are looked up once, before the per-row callback.
    const auto at = [this](QStringView name) { return tblmain->FieldIndex(name); };
    const int qc = at(u"qcsl"), qcje = at(u"qcje"), rk = at(u"rksl"), rkje = at(u"rkje"), ck = at(u"cksl"),
              ckje = at(u"ckje"), qm = at(u"qmsl"), qmje = at(u"qmje"), qmjg = at(u"qmjg");
    // Closing quantity is opening plus in minus out, amount likewise, and price is amount over
    // quantity, or 0 when quantity is 0. Example: 10 + 5 − 3 = 12 and 100 + 60 − 30 = 130 give a
    // price of 130 / 12 ≈ 10.83; the fk figures take no part.
    LoadRowsByName(*rsData, *tblmain, [&](LoadedRow& row) {
        const double q = row.Number(qc) + row.Number(rk) - row.Number(ck);
        const double a = row.Number(qcje) + row.Number(rkje) - row.Number(ckje);
        row.Set(qm, q);
        row.Set(qmje, a);
        row.Set(qmjg, q != 0 ? a / q : 0.0);
    });
    grd->ColumnsChanged();
}

TfrmJxcMxb* TfrmJxcTjb::ledgerPage(const QString& product)
{
    // The product code goes with the title to DrillDownPage; a null result is handled by the
    // caller.
    if (BackOffice) return DrillDownPage<TfrmJxsJxcMxb>(u"经销商存货明细账"_s, product);
    return DrillDownPage<TfrmJxcMxb>(u"存货明细账"_s, product);
}

void TfrmJxcTjb::grdDblClick()
{
    // Nothing opens on an inactive or empty table; the product comes from tblmain's current row.
    if (!tblmain->Active() || tblmain->IsEmpty()) return;
    const QString product = tblmain->FieldByName(u"cpbm").AsString();
    TfrmJxcMxb* ledger = ledgerPage(product);
    if (!ledger) return;
    ledger->edtCp->SetSID(product);
    ledger->edtCp->SetMC(tblmain->FieldByName(u"cpmc").AsString());
    ledger->edtCk->SetSID(edtCk->SID());
    ledger->edtCk->SetMC(edtCk->MC());
    ledger->edtPH->setText(edtPH->text());
    ledger->edtRq1->setText(edtRq1->text());
    ledger->edtRq2->setText(edtRq2->text());
    // The year and month combos are copied by index, so both pages must fill them with the same
    // items in the same order.
    ledger->edtnd1->setCurrentIndex(edtnd1->currentIndex());
    ledger->edtyf1->setCurrentIndex(edtyf1->currentIndex());
    ledger->edtnd2->setCurrentIndex(edtnd2->currentIndex());
    ledger->edtyf2->setCurrentIndex(edtyf2->currentIndex());
    if (BackOffice) {
        ledger->edtKh->SetSID(edtKh->SID());
        ledger->edtKh->SetMC(edtKh->MC());
    }
    // Clicking the ledger's query button runs its query with the copied filters.
    ledger->btnQry->click();
}

void TfrmJxcTjb::edtCpButtonClick()
{
    PickProduct(*edtCp);
}

void TfrmJxcTjb::edtCkButtonClick()
{
    PickRecord(WarehousePicker, u"CK"_s, u"仓库"_s, 2, *edtCk);
}

void TfrmJxcTjb::edtKhClick()
{
    PickRecord(DealerPicker, u"DEALER"_s, u"经销商"_s, 2, *edtKh);
}

TfrmJxsJxcTjb::TfrmJxsJxcTjb(QWidget* owner) : TfrmJxcTjb(owner, true) {}
