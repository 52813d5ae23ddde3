/*
 * Implements both approval lists on two shared helpers. Each action first rereads the current
 * row's voucher into rs through ReadCurrent. It then passes the voucher's state to a verdict
 * function, shows that verdict's box through Proceeds, and only after that asks the user and sends
 * its SQL through WebDbTool. The entry list handles new, edit, delete and submission. The
 * approver's list hides those buttons, adds return, undo and approve, and filters by dealer and
 * state. Subclasses supply the voucher window, the approval dialog and the delete SQL.
 */
#include "stock/ufrmJckcApprovalList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Shows the verdict's box; true when the action goes on.
bool Proceeds(const ApprovalVerdict& v) {
    // Any kind other than Proceed stops the action; Info, Warning and Error first show the
    // verdict's text in their box.
    if (v.Kind == ApprovalVerdict::Info) ShowInfo(v.Text);
    else if (v.Kind == ApprovalVerdict::Warning) ShowWarning(v.Text);
    else if (v.Kind == ApprovalVerdict::Error) ShowError(v.Text);
    return v.Kind == ApprovalVerdict::Proceed;
}

// Reads the current row's voucher of Kind into Query; false on an empty list or a voucher gone meanwhile.
bool ReadCurrent(data::Query& Rows, data::Query& Query, const ApprovalVoucher& Kind, QString& Id) {
    // On an empty or closed list Query is left as it was, so a caller must not read rs after a
    // false result.
    if (!Rows.Active() || Rows.IsEmpty()) return false;
    Id = Rows.FieldByName(u"id").AsString();
    Query.Close();
    Query.SQL = QStringList{ApprovalReadSql(Kind, Id)};
    WebDbTool->OpenSql(Query);
    // An empty result means the row's voucher no longer exists on the server, though the list
    // still shows it.
    return Query.Active() && !Query.IsEmpty();
}

}  // namespace

// ---- entry list -----------------------------------------------------------------------------------------

TfrmJckcEntryList::TfrmJckcEntryList(QWidget* owner, const ApprovalVoucher& Kind, const QString& Title, const QString& Key)
    : TfrmBaseList(owner), kind_(Kind)
{
    DictKey = Key;
    lblTitle->setText(Title);
    btnSS = addButton(QStringLiteral("送审"));
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
    connect(btnSS, &QToolButton::clicked, this, [this] { Guarded([this] { btnSSClick(); }); });
}

// An empty text means no time refusal at this level, so edit and delete go on to the state
// verdict.
QString TfrmJckcEntryList::OutsideWindowText(bool) const { return {}; }

bool TfrmJckcEntryList::ReadVoucher(QString& Id)
{
    if (ReadCurrent(*rsData, *rs, kind_, Id)) return true;
    // A row whose voucher has vanished makes the list reload so the stale row goes; an empty list
    // needs no reload.
    if (rsData->Active() && !rsData->IsEmpty()) QueryData();
    return false;
}

// Reads from rs, so the value means something only after ReadVoucher has returned true.
int TfrmJckcEntryList::State() const { return rs->FieldByName(u"zt").AsInteger(); }

void TfrmJckcEntryList::btnNewClick()
{
    // Mode 0 opens an empty voucher; the list reloads afterwards whatever the window did.
    OpenVoucher(0, QString());
    QueryData();
}

void TfrmJckcEntryList::btnEditClick()
{
    QString id;
    if (!ReadVoucher(id)) return;
    // Mode 1 edits. A time refusal or a stopping verdict still opens the voucher, but in mode 2,
    // view only: an edit outside the window shows the error and then opens read-only.
    int mode = 1;
    const QString late = OutsideWindowText(false);
    if (!late.isEmpty()) {
        ShowError(late);
        mode = 2;
    }
    if (!Proceeds(EditVerdict(State()))) mode = 2;
    OpenVoucher(mode, id);
    QueryData();
}

void TfrmJckcEntryList::btnDelClick()
{
    QString id;
    if (!ReadVoucher(id)) return;
    const QString late = OutsideWindowText(true);
    // Unlike editing, a refusal here ends the action instead of opening the voucher for viewing.
    if (!late.isEmpty()) return ShowError(late);
    if (!Proceeds(EditVerdict(State()))) return;
    if (!AskYesNo(QStringLiteral("确认要删除该单据吗？"))) return;
    // The id and state were taken from the reread voucher before rs is closed and reused for the
    // delete.
    rs->Close();
    rs->SQL = DeleteSql(id);
    AddSysLog(*rs, DeleteLogText(), id, QString(), kind_.Header);
    WebDbTool->ExecSql(*rs);
    btnQry->click();
}

void TfrmJckcEntryList::btnSSClick()
{
    QString id;
    if (!ReadVoucher(id)) return;
    if (!Proceeds(SubmitVerdict(State()))) return;
    if (!AskYesNo(QStringLiteral("是否确认送审?"))) return;
    rs->Close();
    rs->SQL = QStringList{ApprovalSubmitSql(kind_, id)};
    WebDbTool->ExecSql(*rs);
    QueryData();
}

// ---- approver's list ------------------------------------------------------------------------------------

TfrmJckcApproverList::TfrmJckcApproverList(QWidget* owner, const ApprovalVoucher& Kind, const QString& Title,
                                           const QString& Key)
    : TfrmBaseList(owner), kind_(Kind)
{
    DictKey = Key;
    lblTitle->setText(Title);
    // The approver never creates, edits or deletes vouchers, so the inherited buttons are hidden.
    for (QToolButton* b : {btnNew.data(), btnEdit.data(), btnDel.data()}) b->hide();
    BtnLeft = addButton(QStringLiteral("退回"));
    BtnUndo = addButton(QStringLiteral("撤消审核"));
    BtnOK = addButton(QStringLiteral("审核"));
    const int at = FilterLayout->count() - 1;  // before the stretch
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setObjectName(QStringLiteral("edtKh"));
    edtKh->setReadOnly(true);
    edtzt = new QComboBox(Panel1);
    edtzt->setObjectName(QStringLiteral("edtzt"));
    for (auto [caption, value] : {std::pair{"全部", "9"}, std::pair{"已审核", "3"}, std::pair{"送审", "2"}, std::pair{"填报", "1"}})
        edtzt->addItem(QString::fromUtf8(caption), QString::fromUtf8(value));
    FilterLayout->insertWidget(at, new QLabel(QStringLiteral("经销商"), Panel1));
    FilterLayout->insertWidget(at + 1, edtKh);
    FilterLayout->insertWidget(at + 2, new QLabel(QStringLiteral("审核状态"), Panel1));
    FilterLayout->insertWidget(at + 3, edtzt);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    connect(BtnLeft, &QToolButton::clicked, this, [this] { Guarded([this] { BtnLeftClick(); }); });
    connect(BtnUndo, &QToolButton::clicked, this, [this] { Guarded([this] { BtnUndoClick(); }); });
    connect(BtnOK, &QToolButton::clicked, this, [this] { Guarded([this] { BtnOKClick(); }); });
    // A double click looks at the voucher; the approver never edits it.
    disconnect(grd, &ui::DBGrid::CellDblClick, this, nullptr);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { OpenReadOnly(); }); });
}

QString TfrmJckcApproverList::StateFilter() const { return edtzt->currentData().toString(); }

void TfrmJckcApproverList::edtKhButtonClick() { PickDealerInto(*edtKh); }

bool TfrmJckcApproverList::ReadVoucher(QString& Id)
{
    if (ReadCurrent(*rsData, *rs, kind_, Id)) return true;
    if (rsData->Active() && !rsData->IsEmpty()) QueryData();
    return false;
}

int TfrmJckcApproverList::State() const { return rs->FieldByName(u"zt").AsInteger(); }

void TfrmJckcApproverList::OpenReadOnly()
{
    // Unlike the actions, viewing does not reread the voucher: it opens mode 2 with the row's id
    // and reloads after the window closes.
    if (!rsData->Active() || rsData->IsEmpty()) return;
    OpenVoucher(2, rsData->FieldByName(u"id").AsString());
    QueryData();
}

void TfrmJckcApproverList::BtnOKClick()
{
    QString id;
    if (!ReadVoucher(id)) return;
    if (!Proceeds(ApproveVerdict(State()))) return;
    // The dialog gets the reread voucher's dealer id; the reload afterwards shows whatever the
    // approver decided, even after a plain close.
    OpenDialog(id, rs->FieldByName(u"did").AsString());
    btnQry->click();
}

void TfrmJckcApproverList::BtnUndoClick()
{
    QString id;
    if (!ReadVoucher(id)) return;
    // A voucher whose query has no scwjbz field counts as not uploaded (0).
    const int uploaded = rs->FindField(u"scwjbz") ? rs->FieldByName(u"scwjbz").AsInteger() : 0;
    if (!Proceeds(UndoVerdict(kind_, State(), uploaded))) return;
    if (!AskYesNo(QStringLiteral("确认撤消审核?"))) return;
    // The dealer must be read before rs is closed and reused for the undo SQL.
    const QString dealer = rs->FieldByName(u"did").AsString();
    rs->Close();
    rs->SQL = ApprovalUndoSql(kind_, id);
    // Only kinds whose UndoRequestsStock is set add the dealer's stock request to the undo batch.
    if (kind_.UndoRequestsStock) AddStockRequest(*rs, dealer);
    WebDbTool->ExecSql(*rs);
    ShowInfo(QStringLiteral("撤消成功"));
    btnQry->click();
}

void TfrmJckcApproverList::BtnLeftClick()
{
    QString id;
    if (!ReadVoucher(id)) return;
    if (!Proceeds(ReturnVerdict(State()))) return;
    if (!AskYesNo(QStringLiteral("确认退回?"))) return;
    // The goods-out document of a consumption voucher goes with it, as the fresh voucher names it.
    const QString dealer = rs->FieldByName(u"did").AsString();
    // The goods-out delete and stock request are added only when the fhdbz field exists, its value
    // is above 0 and fhdid is not empty; otherwise the return goes alone.
    const bool hasGoodsOut = rs->FindField(u"fhdbz") && rs->FieldByName(u"fhdbz").AsInteger() > 0 &&
                             !rs->FieldByName(u"fhdid").AsString().isEmpty();
    rs->Close();
    rs->SQL = QStringList{ApprovalReturnSql(kind_, id)};
    if (hasGoodsOut) {
        rs->SQL << ConsumptionGoodsOutDeleteSql(dealer, id);
        AddStockRequest(*rs, dealer);
    }
    WebDbTool->ExecSql(*rs);
    ShowInfo(QStringLiteral("退回成功"));
    btnQry->click();
}
