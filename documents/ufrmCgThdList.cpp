/*
 * Lists the dealer's purchase returns (goods-out kind 3) for the date range and opens them in
 * TfrmFhdEdit: mode 0 for new, 1 for edit. Deleting first reads the document again from fhd, then
 * needs the edit-window and finance-sync checks to pass and the user to confirm. The header,
 * lines, log and stock request then go in one batch. Every handler reloads the list when done.
 */
#include "documents/ufrmCgThdList.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "documents/FhdListSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFhdFollowUp.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/uVouchSql.h"
#include "server/uWebDbTool.h"

#include <QLabel>

TfrmCgThdList::TfrmCgThdList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("JHTHD_LIST");
    lblTitle->setText(QStringLiteral("采购退货单管理"));
    // Each button runs its member handler through Guarded, the same way for all three.
    auto bind = [this](QToolButton* b, void (TfrmCgThdList::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    bind(btnNew, &TfrmCgThdList::btnNewClick);
    bind(btnEdit, &TfrmCgThdList::btnEditClick);
    bind(btnDel, &TfrmCgThdList::btnDelClick);
}

void TfrmCgThdList::QueryData() {
    rsData->Close();
    rsData->SQL = QStringList{CgThdListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmCgThdList::btnNewClick() {
    OpenDocumentEditor(QStringLiteral("TfrmFhdEdit"), 3, 0, QString());
    QueryData();
}

void TfrmCgThdList::btnEditClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    OpenDocumentEditor(QStringLiteral("TfrmFhdEdit"), 3, 1, rsData->FieldByName(u"id").AsString());
    QueryData();
}

void TfrmCgThdList::btnDelClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    // As for shipments: only within the edit window and before the finance sync.
    rs->Close();
    rs->SQL = QStringList{QStringLiteral("select * from fhd where id=") + QuotedStr(id)};
    WebDbTool->OpenSql(*rs);
    // A return deleted meanwhile only refreshes the list.
    if (rs->IsEmpty()) return QueryData();
    // ServerTime is refreshed just before the check, so the edit window is measured against the
    // server's current time.
    RefreshServerTime();
    const FhdState s = FhdStateOf(*rs);
    EditWindowCheck check;
    check.ServerTime = ServerTime;
    check.DocDate = s.Rq;
    check.OutWarehouse = IsOutWarehouse;
    check.Tbk3 = s.Tbk3;
    // EditWindowReasons returns the refusal text for a late date or a synced document, and an
    // empty string when deleting is allowed.
    const QString reasons =
        EditWindowReasons(check, QStringLiteral("超过修改时限不能删除"), QStringLiteral("单据已经同步到财务系统，不能删除。"));
    if (!reasons.isEmpty()) return ShowError(reasons);
    if (!AskYesNo(QStringLiteral("确认要删除该退货单吗？"))) return;
    // The header and its lines are deleted in the same batch as the log and the stock request.
    data::Query batch;
    batch.SQL = QStringList{QStringLiteral("delete from fhd where id=") + QuotedStr(id),
                            QStringLiteral("delete from fhdmx where fhdid=") + QuotedStr(id)};
    AddSysLog(batch, QStringLiteral("删除采购退货单"), id, QString(), QStringLiteral("fhd"));
    AddStockRequest(batch, DealerId);
    WebDbTool->ExecSql(batch);
    btnQry->click();
}
