/*
 * The stock ledger page. QueryData builds a JxcFilter from the month span, the end date and the
 * product, batch and warehouse filters, then opens StockLedgerSql into rsData. LoadStockLedger
 * copies those rows into tblmain, the grid's own data set, with running balances per product.
 * TfrmJxsJxcMxb reuses the page for a chosen dealer: it shows the dealer edit, hides the warehouse
 * edit and requires a dealer and a product. A double click opens a row's document by its djlx.
 */
#include "reports/ufrmJxcMxb.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "reports/JxcSql.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

// The grid is bound to tblmain, not rsData, so it shows the rows computed after each query.
TfrmJxcMxb::TfrmJxcMxb(QWidget* owner) : TfrmBaseCx(owner), tblmain(new data::DataSet(this))
{
    lblTitle->setText(u"存货明细账"_s);
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"日期"_s) l->setText(u"日    期"_s);
    AddMonthSpan(edtnd1, edtyf1, edtnd2, edtyf2);
    edtKh = new TRzButtonEdit;
    lblKh = AddFilter(u"经销商"_s, edtKh);
    edtKh->SetButtonVisible(false);
    edtCp = new TRzButtonEdit;
    AddFilter(u"产  品"_s, edtCp);
    edtPH = new TRzEdit;
    AddFilter(u"批  号"_s, edtPH);
    edtCk = new TRzButtonEdit;
    lblCk = AddFilter(u"仓库"_s, edtCk);
    // The dealer edit is hidden here and shown only by the dealer subclass.
    lblKh->setVisible(false);
    edtKh->setVisible(false);
    connect(edtCp, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCpButtonClick(); }); });
    connect(edtCk, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCkButtonClick(); }); });
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
    grd->SetDataSet(tblmain);
}

void TfrmJxcMxb::InitFrame()
{
    TfrmBaseCx::InitFrame();
    SetupGridFromDict(u"JXCMXB"_s, *tblmain, *grd, *PopupMenu1);
    tblmain->Close();  // no rows until the first query, so printing asks for one
    DictKey = u"JXCMXB"_s;
    // Every column hides its zero values.
    for (auto& c : grd->Columns()) c.HideZero = true;
    grd->ColumnsChanged();
    grd->SetTitleSortMode(ui::TitleSortMode::None);  // the ledger's order is its meaning
    // Both date edits start empty.
    edtRq1->ClearEditorValue();
    edtRq2->ClearEditorValue();
    for (QComboBox* year : {edtnd1, edtnd2}) FillYearCombo(*year);
    for (QComboBox* month : {edtyf1, edtyf2}) FillMonthCombo(*month);
}

QString TfrmJxcMxb::ledgerCompany() const
{
    // A head-office login reads the company it was given, else its own stock.
    return IsBackOffice && !CompanyId.isEmpty() ? CompanyId : DealerId;
}

void TfrmJxcMxb::QueryData()
{
    // The dealer page's mayQuery refuses to query without a dealer or a product.
    if (!mayQuery()) return;
    JxcFilter f;
    f.Company = ledgerCompany();
    f.StartMonth = SpanStartMonth(ComboValue(*edtnd1), ComboValue(*edtyf1));
    f.EndMonth = SpanEndMonth(ComboValue(*edtnd2), ComboValue(*edtyf2));
    f.EndDate = edtRq2->Date();
    f.Product = edtCp->SID();
    f.Batch = edtPH->text();
    f.Warehouse = edtCk->SID();
    rsData->Close();
    rsData->SQL = QStringList{StockLedgerSql(f)};
    WebDbTool->OpenSql(*rsData);

    // The ledger rows are copied and balanced only after rsData has opened.
    LoadStockLedger(*rsData, *tblmain);
    grd->ColumnsChanged();
}

// Rows must arrive grouped by product code, because each code change restarts the balance.
// Example: an A row of type 期初 with qmsl 10 gives 10; then A with rksl 5 gives 15, and A with cksl
// 3 gives 12. A first A row that is not 期初 starts from 0.
void LoadStockLedger(data::DataSet& rows, data::DataSet& table)
{
    const int iCp = table.FieldIndex(u"cpbm"), iLx = table.FieldIndex(u"lx");
    const int iQmsl = table.FieldIndex(u"qmsl"), iQmje = table.FieldIndex(u"qmje");
    const int iRksl = table.FieldIndex(u"rksl"), iRkje = table.FieldIndex(u"rkje");
    const int iCksl = table.FieldIndex(u"cksl"), iCkje = table.FieldIndex(u"ckje");
    const int blanks[] = {iCp, table.FieldIndex(u"cpmc"), table.FieldIndex(u"gg"), table.FieldIndex(u"xh")};
    QString product;
    double qty = 0, amount = 0;
    LoadRowsByName(rows, table, [&](LoadedRow& row) {
        const QString code = row.Text(iCp);
        if (code != product) {
            const bool opening = row.Text(iLx) == u"期初"_s;
            qty = opening ? row.Number(iQmsl) : 0;
            amount = opening ? row.Number(iQmje) : 0;
            product = code;
        } else {
            // Later rows of a product blank its code, name and spec columns, so each product is
            // named once.
            for (int i : blanks) row.Set(i, QString());
        }
        // The opening row also adds its own in and out amounts.
        qty += row.Number(iRksl) - row.Number(iCksl);
        amount += row.Number(iRkje) - row.Number(iCkje);
        row.Set(iQmsl, qty);
        row.Set(iQmje, amount);
    });
}

void TfrmJxcMxb::grdDblClick()
{
    if (!tblmain->Active() || tblmain->IsEmpty()) return;
    const QString kind = tblmain->FieldByName(u"djlx").AsString();
    const QString id = tblmain->FieldByName(u"id").AsString();
    const int sub = tblmain->FieldByName(u"djzlx").AsInteger();
    // Shipment and receipt notes also get their sub-kind from djzlx; stocktake and transfer
    // documents open by id alone.
    if (kind == u"fhd"_s) return OpenSourceDocument(u"TfrmFhdEdit"_s, id, sub);
    if (kind == u"shd"_s) return OpenSourceDocument(u"TfrmShdEdit"_s, id, sub);
    if (kind == u"pdd"_s) return OpenSourceDocument(u"TfrmPddEdit"_s, id);
    if (kind == u"dbd"_s) return OpenSourceDocument(u"TfrmDbdEdit"_s, id);
    // Return requests and opening rows open nothing.
}

void TfrmJxcMxb::edtCpButtonClick()
{
    PickProduct(*edtCp);
}

void TfrmJxcMxb::edtCkButtonClick()
{
    PickRecord(WarehousePicker, u"CK"_s, u"仓库"_s, 2, *edtCk);
}

TfrmJxsJxcMxb::TfrmJxsJxcMxb(QWidget* owner) : TfrmJxcMxb(owner)
{
    lblTitle->setText(u"经销商存货明细账"_s);
    lblKh->setVisible(true);
    edtKh->setVisible(true);
    lblCk->setVisible(false);
    edtCk->setVisible(false);
}

QString TfrmJxsJxcMxb::ledgerCompany() const
{
    // The ledger reads only the dealer in edtKh and never falls back to DealerId.
    return edtKh->SID();
}

bool TfrmJxsJxcMxb::mayQuery()
{
    // The dealer is checked before the product, so one warning is shown at a time.
    if (edtKh->SID().isEmpty()) {
        ShowWarning(u"经销商不能为空"_s);
        return false;
    }
    if (edtCp->SID().isEmpty()) {
        ShowWarning(u"请选择产品再查询"_s);
        return false;
    }
    return true;
}
