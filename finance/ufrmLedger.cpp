/*
 * Builds the receivable and payable ledgers of one party and the summaries that open them. A
 * ledger first loads the party's opening rows into tblmain, or a single zero opening row when none
 * come back. It then appends one row per movement of the date range, carrying the running balance
 * from the last opening row. A summary lists the parties of the range, and its subclasses open the
 * matching ledger on a double click and fill it through FillLedger.
 */
#include "finance/ufrmLedger.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "finance/ufrmMoneyEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/main/uDrillDown.h"
#include "server/uWebDbTool.h"

#include <QLabel>

using namespace Qt::StringLiterals;

TfrmLedgerMxb::TfrmLedgerMxb(const QString& Key, const QString& Title, const QString& PartyCaption, LedgerKind Kind,
                             QWidget* owner)
    : TfrmBaseCx(owner), tblmain(new data::DataSet(this)), Kind_(std::move(Kind)), partyCaption_(PartyCaption)
{
    DictKey = Key;
    lblTitle->setText(Title);
    edtKh = AddEdit<TRzButtonEdit>(PartyCaption);
    edtKh->setReadOnly(true);
    edtKh->SetButtonShortCut(QKeySequence(Qt::Key_F3));
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    grd->SetDataSet(tblmain);
}

void TfrmLedgerMxb::InitFrame()
{
    TfrmBaseCx::InitFrame();
    SetupGridFromDict(DictKey, *tblmain, *grd, *PopupMenu1);
    tblmain->Close();
    // A balance of 0 is shown; empty increases and decreases stay blank.
    for (auto& c : grd->Columns()) c.HideZero = c.FieldName.compare(u"YE"_s, Qt::CaseInsensitive) != 0;
    grd->ColumnsChanged();
    grd->SetTitleSortMode(ui::TitleSortMode::None);  // the running balance keeps its order
}

void TfrmLedgerMxb::edtKhButtonClick()
{
    PickDealerInto(*edtKh);
}

void TfrmLedgerMxb::QueryData()
{
    // Without a party there is no query; the warning uses the caption with spaces removed, for
    // example 请先选择经销商再查询.
    if (edtKh->SID().isEmpty()) return ShowWarning(u"请先选择"_s + partyCaption_.simplified().remove(u' ') + u"再查询"_s);
    const QDate start = edtRq1->Date(), end = edtRq2->Date();
    rsData->Close();
    rsData->SQL = QStringList{LedgerOpeningSql(Kind_, DealerId, edtKh->SID(), start)};
    WebDbTool->OpenSql(*rsData);
    // tblmain takes the opening rows by field name; when nothing came back it may still be closed,
    // so it is created before the empty check.
    LoadRowsByName(*rsData, *tblmain);
    if (!tblmain->Active()) tblmain->CreateDataSet();
    if (tblmain->IsEmpty()) {
        tblmain->Append();
        tblmain->FieldByName(u"ZY").SetString(u"期初余额"_s);
        tblmain->FieldByName(u"YE").SetFloat(0);
        tblmain->Post();
    }
    // The running balance starts from YE of the last opening row.
    tblmain->Last();
    double balance = tblmain->FieldByName(u"YE").AsFloat();

    data::Query moves;
    moves.SQL = QStringList{LedgerMovementSql(Kind_, DealerId, edtKh->SID(), start, end)};
    WebDbTool->OpenSql(moves);
    for (moves.First(); !moves.Eof(); moves.Next()) {
        const double up = moves.FieldByName(u"bqzj").AsFloat(), down = moves.FieldByName(u"bqjs").AsFloat();
        // For example, an opening balance of 100 followed by a row with bqzj 50 and bqjs 20 gives
        // YE 130, and a next row with only bqjs 30 gives 100.
        balance += up - down;
        tblmain->Append();
        tblmain->FieldByName(u"RQ").SetValue(moves.FieldByName(u"rq").AsDateTime());
        tblmain->FieldByName(u"ZY").SetString(moves.FieldByName(u"bz").AsString());
        tblmain->FieldByName(u"BQZJ").SetFloat(up);
        tblmain->FieldByName(u"BQJS").SetFloat(down);
        tblmain->FieldByName(u"YE").SetFloat(balance);
        tblmain->Post();
    }
    // The cursor goes back to the first row so the grid opens at the opening balance.
    tblmain->First();
    grd->ColumnsChanged();
}

TfrmYskMxb::TfrmYskMxb(QWidget* owner)
    : TfrmLedgerMxb(u"YSKMXB"_s, u"应收款明细表"_s, u"经销商"_s, ReceivablesLedger(), owner)
{
}

TfrmYfkMxb::TfrmYfkMxb(QWidget* owner)
    : TfrmLedgerMxb(u"YFKMXB"_s, u"应付款明细表"_s, u"供应商"_s, PayablesLedger(), owner)
{
    // The supplier can't be picked here; it stays the head office unless a summary's FillLedger
    // sets another.
    edtKh->SetButtonVisible(false);
    PresetHeadOffice(*edtKh);
}

TfrmLedgerTjb::TfrmLedgerTjb(const QString& Key, const QString& Title, LedgerKind Kind, QWidget* owner)
    : TfrmBaseCx(owner), Kind_(std::move(Kind))
{
    DictKey = Key;
    lblTitle->setText(Title);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

void TfrmLedgerTjb::QueryData()
{
    rsData->Close();
    // Summarises the company's parties for the chosen range under the same Kind_ as the ledgers it
    // opens.
    rsData->SQL = QStringList{LedgerSummarySql(Kind_, DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmLedgerTjb::FillLedger(TfrmLedgerMxb& Ledger)
{
    Ledger.edtKh->SetSID(rsData->FieldByName(u"did2").AsString());
    Ledger.edtKh->SetMC(rsData->FieldByName(u"dealermc").AsString());
    Ledger.edtRq1->SetDate(edtRq1->Date());
    Ledger.edtRq2->SetDate(edtRq2->Date());
    Ledger.btnQryClick();
}

TfrmYskTjb::TfrmYskTjb(QWidget* owner) : TfrmLedgerTjb(u"YSKTJB"_s, u"应收款统计表"_s, ReceivablesLedger(), owner) {}

void TfrmYskTjb::grdDblClick()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // Only a current summary row opens a ledger, and FillLedger runs only when DrillDownPage
    // returns a page; the row's did2 is passed along to it.
    if (auto* ledger = DrillDownPage<TfrmYskMxb>(u"应收款明细"_s, rsData->FieldByName(u"did2").AsString()))
        FillLedger(*ledger);
}

TfrmYfkTjb::TfrmYfkTjb(QWidget* owner) : TfrmLedgerTjb(u"YFKTJB"_s, u"应付款统计表"_s, PayablesLedger(), owner) {}

void TfrmYfkTjb::grdDblClick()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    if (auto* ledger = DrillDownPage<TfrmYfkMxb>(u"应付款明细"_s, rsData->FieldByName(u"did2").AsString()))
        FillLedger(*ledger);
}
