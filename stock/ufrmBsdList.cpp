/*
 * The loss report list reads the company's reports for the date range. Before acting, edit and
 * delete re-read the current row's report into rs through ReadHeader, so their checks use the
 * stored date and flags rather than the list row. New and edit open the goods-out editor
 * registered as TfrmFhdEdit with kind 4. Delete checks the edit window and the finance sync, asks,
 * then sends the delete, log line and stock request as one batch and queries again.
 */
#include "stock/ufrmBsdList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/uVouchSql.h"
#include "server/uWebDbTool.h"
#include "stock/QualitySql.h"

#include <QLabel>

namespace {
const QString kEditor = QStringLiteral("TfrmFhdEdit");
constexpr int kLossKind = 4;
}  // namespace

TfrmBsdList::TfrmBsdList(QWidget* owner) : TfrmBaseList(owner)
{
    DictKey = QStringLiteral("BSD_LIST");
    lblTitle->setText(QStringLiteral("报损单"));
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
}

void TfrmBsdList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{LossReportListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmBsdList::btnNewClick()
{
    OpenDocumentEditor(kEditor, kLossKind, 0, QString());
    // The list is queried again after OpenDocumentEditor returns, so a newly saved report shows
    // up.
    QueryData();
}

bool TfrmBsdList::ReadHeader(QString& Id)
{
    if (!rsData->Active() || rsData->IsEmpty()) return false;
    Id = rsData->FieldByName(u"id").AsString();
    // rs is closed and given new SQL so that its fields belong to this report and not to an
    // earlier action.
    rs->Close();
    rs->SQL = QStringList{LossReportHeaderSql(Id)};
    WebDbTool->OpenSql(*rs);
    // The row's report no longer exists: the list is refreshed and the caller stops.
    if (rs->IsEmpty()) {
        QueryData();
        return false;
    }
    // ServerTime is refreshed here so that the edit-window check in the caller compares the
    // document date with the server's current time.
    RefreshServerTime();
    return true;
}

void TfrmBsdList::btnEditClick()
{
    QString id;
    if (!ReadHeader(id)) return;
    // The window alone decides here: outside warehouses get no same-day rule on this list.
    EditWindowCheck check;
    check.ServerTime = ServerTime;
    check.DocDate = rs->FieldByName(u"rq").AsDateTime();
    const QString reasons = EditWindowReasons(check, QStringLiteral("超过修改时限不能修改"));
    if (!reasons.isEmpty()) ShowError(reasons);
    // Mode 1 edits; with any reason the same editor opens in mode 2, after the error was shown.
    OpenDocumentEditor(kEditor, kLossKind, reasons.isEmpty() ? 1 : 2, id);
    QueryData();
}

void TfrmBsdList::btnDelClick()
{
    QString id;
    if (!ReadHeader(id)) return;
    EditWindowCheck check;
    check.ServerTime = ServerTime;
    check.DocDate = rs->FieldByName(u"rq").AsDateTime();
    // A report already synced to finance stays, as on the other goods-out lists.
    check.Tbk3 = rs->FieldByName(u"tbk3").AsInteger();
    const QString reasons = EditWindowReasons(check, QStringLiteral("超过修改时限不能删除"),
                                              QStringLiteral("单据已经同步到财务系统，不能删除。"));
    if (!reasons.isEmpty()) return ShowError(reasons);
    if (!AskYesNo(QStringLiteral("确认要删除该单据吗？"))) return;
    // The number is taken before rs is closed and reused for the delete batch, whose log line
    // carries it.
    const QString number = rs->FieldByName(u"bm").AsString();
    rs->Close();
    rs->SQL = LossReportDeleteSql(id);
    AddSysLog(*rs, QStringLiteral("删除报损单"), id, number, QStringLiteral("fhd"));
    AddStockRequest(*rs, DealerId);
    WebDbTool->ExecSql(*rs);
    btnQry->click();
}
