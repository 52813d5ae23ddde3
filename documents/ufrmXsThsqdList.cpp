/*
 * Lists sales return requests for the page's DealerId, filtered by dates and by trimmed dealer
 * code, dealer name and number. Viewing opens TfrmThsqdEdit. Accept, undo and re-date each reread
 * the request into rs with ReadReturnRequest and reload the list if it has vanished. They then ask
 * ThsqdStateRefusal whether the action fits the request's state, and finally run a logged batch or
 * open the date dialog. Each action that completes ends with QueryData.
 */
#include "documents/ufrmXsThsqdList.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "documents/ufrmThsqdEdit.h"
#include "documents/ufrmThsqdEdit_slrq.h"
#include "documents/uThsqdRead.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmXsThsqdList::TfrmXsThsqdList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("XSTHD_LIST");
    lblTitle->setText(QStringLiteral("销售退货申请单"));
    btnEdit->setText(QStringLiteral("查看"));
    btnNew->setVisible(false);
    btnDel->setVisible(false);
    btnOk = addButton(QStringLiteral("设为同意退货"));
    btnUndo = addButton(QStringLiteral("撤消同意退货"));
    btnEditslrq = addButton(QStringLiteral("修改受理日期"));
    int at = FilterLayout->count() - 1;  // before the stretch
    // The lambda captures at by reference, so each call places its label and edit after the
    // previous pair.
    auto filter = [&](const QString& caption, const QString& name) {
        FilterLayout->insertWidget(at++, new QLabel(caption, Panel1));
        auto* e = new TRzEdit(Panel1);
        e->setObjectName(name);
        FilterLayout->insertWidget(at++, e);
        return e;
    };
    edtDbm = filter(QStringLiteral("经销商编码"), QStringLiteral("edtDbm"));
    edtDmc = filter(QStringLiteral("经销商名称"), QStringLiteral("edtDmc"));
    edtDh = filter(QStringLiteral("单号"), QStringLiteral("edtDh"));
    auto bind = [this](QToolButton* b, void (TfrmXsThsqdList::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    bind(btnEdit, &TfrmXsThsqdList::btnEditClick);
    bind(btnOk, &TfrmXsThsqdList::btnOkClick);
    bind(btnUndo, &TfrmXsThsqdList::btnUndoClick);
    bind(btnEditslrq, &TfrmXsThsqdList::btnEditslrqClick);
}

void TfrmXsThsqdList::InitFrame() {
    TfrmBaseList::InitFrame();
    DrawRedRequests(*grd, *rsData);
    // The re-date button is shown only when MayRedate accepts the back-office flag, the operator
    // name and the configured operator list. This is decided each time InitFrame runs.
    btnEditslrq->setVisible(MayRedate(IsBackOffice, OperatorName, Settings().AcceptanceDateOperators));
}

void TfrmXsThsqdList::QueryData() {
    XsThsqdFilter f;
    f.From = edtRq1->Date();
    f.To = edtRq2->Date();
    f.DealerCode = edtDbm->text().trimmed();
    f.DealerName = edtDmc->text().trimmed();
    f.Number = edtDh->text().trimmed();
    rsData->Close();
    rsData->SQL = QStringList{XsThsqdListSql(DealerId, f)};
    WebDbTool->OpenSql(*rsData);
}

// An empty id counts as no row, so no handler ever acts on a blank key.
bool TfrmXsThsqdList::currentId(QString& Id) const {
    if (!rsData->Active() || rsData->IsEmpty()) return false;
    Id = rsData->FieldByName(u"id").AsString();
    return !Id.isEmpty();
}

void TfrmXsThsqdList::btnEditClick() {
    QString id;
    if (!currentId(id)) return;
    TfrmThsqdEdit f;
    f.Mode = 1;
    f.Lx = 2;
    f.VoucherId = id;
    ShowModal(f);
    // The list is reloaded after the editor closes, whatever happened inside it.
    QueryData();
}

// Accept and undo decide on the request as it stands now, not as the list showed it.
void TfrmXsThsqdList::btnOkClick() {
    QString id;
    if (!currentId(id)) return;
    // The server time is refreshed first, so ThsqdDateAcceptable compares rq against a current
    // ServerTime rather than an older one.
    RefreshServerTime();
    ThsqdState state;
    ReadReturnRequest(id, *rs, state);
    // If the request no longer reads back, the list is reloaded instead of showing a warning.
    if (rs->IsEmpty()) return QueryData();
    if (!ThsqdDateAcceptable(rs->FieldByName(u"rq").AsDateTime(), ServerTime))
        return ShowWarning(QStringLiteral("单据日期不正确,不能受理"));
    const ThsqdRefusal refusal = ThsqdStateRefusal(ThsqdAction::Accept, state);
    // An empty refusal text means the action is allowed. Any other text is shown as the reason,
    // and nothing is written.
    if (!refusal.Text.isEmpty()) return ShowWarning(refusal.Text);
    if (!AskYesNo(QStringLiteral("确认同意退货吗？"))) return;
    data::Query batch;
    batch.SQL = ThsqdAcceptSql(id);
    // AddSysLog receives the same batch as the accept statements, before ExecSql.
    AddSysLog(batch, QStringLiteral("同意退货申请单"), id, QString(), QStringLiteral("thd"));
    WebDbTool->ExecSql(batch);
    QueryData();
}

void TfrmXsThsqdList::btnUndoClick() {
    QString id;
    if (!currentId(id)) return;
    ThsqdState state;
    ReadReturnRequest(id, *rs, state);
    if (rs->IsEmpty()) return QueryData();
    // Unlike accept, undo makes no date check before the state check.
    const ThsqdRefusal refusal = ThsqdStateRefusal(ThsqdAction::Undo, state);
    if (!refusal.Text.isEmpty()) return ShowWarning(refusal.Text);
    if (!AskYesNo(QStringLiteral("确认撤消同意退货吗？"))) return;
    data::Query batch;
    batch.SQL = ThsqdUndoSql(id);
    AddSysLog(batch, QStringLiteral("取消同意退货申请单"), id, QString(), QStringLiteral("thd"));
    WebDbTool->ExecSql(batch);
    QueryData();
}

void TfrmXsThsqdList::btnEditslrqClick() {
    QString id;
    if (!currentId(id)) return;
    ThsqdState state;
    ReadReturnRequest(id, *rs, state);
    if (rs->IsEmpty()) return QueryData();
    const QDate rq = rs->FieldByName(u"rq").AsDate();
    const QDate slsj = rs->FieldByName(u"slsj").AsDate();
    // Closed months are read for this request. The document date, and the acceptance date when it
    // is set, must both fall in a month MonthOpen allows; a null slsj skips its check.
    const ClosedMonths m = ReadClosedMonths(id);
    if (!MonthOpen(rq, m.Closed, m.Stock)) return ShowError(QStringLiteral("单据日期所属月份已经记账"));
    if (slsj.isValid() && !MonthOpen(slsj, m.Closed, m.Stock)) return ShowError(QStringLiteral("受理时间所属月份已经记账"));
    // The state refusal is checked only after both month checks, so a closed month is reported
    // first.
    const ThsqdRefusal refusal = ThsqdStateRefusal(ThsqdAction::Redate, state);
    if (!refusal.Text.isEmpty()) return ShowWarning(refusal.Text);
    TfrmThsqdEdit_slrq f;
    // The dialog is preloaded with rq, slsj and bm from rs, the fresh read, not from the grid row.
    f.edtRq->SetDate(rq);
    f.edtSlsj->SetDate(slsj);
    f.edtBm->setText(rs->FieldByName(u"bm").AsString());
    f.RequestId = id;
    ShowModal(f);
    QueryData();
}
