// The transfer-out list.
#include "documents/ufrmDhdList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "documents/WkfhdCxSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "server/uWebDbTool.h"

#include <QLabel>

TfrmDhdList::TfrmDhdList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("DHD_LIST");
    lblTitle->setText(QStringLiteral("外库货物调出单"));
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
}

void TfrmDhdList::QueryData() {
    rsData->Close();
    // Lists this dealer's documents between the two dates on the form.
    rsData->SQL = QStringList{DhdListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmDhdList::btnNewClick() {
    // Opens the shared editor as kind 5 in mode 0 (new), then requeries so the list shows the
    // saved document.
    OpenDocumentEditor(QStringLiteral("TfrmFhdEdit"), 5, 0, QString());
    QueryData();
}

void TfrmDhdList::btnEditClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{FhdRowSql(id)};
    WebDbTool->OpenSql(*rs);
    RefreshServerTime();
    // Starts in mode 1 (edit) and drops to mode 2 (view) when the date falls outside
    // InPrevMonthWindow of the server time, when tbk3 marks it synced, or when a receipt
    // references it. Each condition warns separately, so up to three warnings can appear before
    // the editor opens in view mode.
    int mode = 1;
    if (!InPrevMonthWindow(ServerTime, rs->FieldByName(u"rq").AsDateTime())) {
        ShowWarning(QStringLiteral("超过修改时限不能修改\n"));
        mode = 2;
    }
    if (rs->FieldByName(u"tbk3").AsInteger() > 0) {
        ShowWarning(QStringLiteral("单据已经同步到财务系统，不能修改。"));
        mode = 2;
    }
    rs->Close();
    rs->SQL = QStringList{ShdOfFhdCountSql(id)};
    WebDbTool->OpenSql(*rs);
    if (rs->FieldByName(u"cnt").AsInteger() > 0) {
        ShowWarning(QStringLiteral("已经收货"));
        mode = 2;
    }
    OpenDocumentEditor(QStringLiteral("TfrmFhdEdit"), 5, mode, id);
    QueryData();
}

void TfrmDhdList::btnDelClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{FhdRowSql(id)};
    WebDbTool->OpenSql(*rs);
    const QString bm = rs->FieldByName(u"bm").AsString();
    RefreshServerTime();
    // Unlike editing, deletion refuses outright on the same date and sync rules.
    if (!InPrevMonthWindow(ServerTime, rs->FieldByName(u"rq").AsDateTime()))
        return ShowError(QStringLiteral("超过修改时限不能删除。"));
    if (rs->FieldByName(u"tbk3").AsInteger() >= 1) return ShowError(QStringLiteral("单据已经同步到财务系统，不能删除。"));
    if (!AskYesNo(QStringLiteral("确认要删除该单据吗？"))) return;
    rs->Close();
    rs->SQL = QStringList{ShdOfFhdCountSql(id)};
    WebDbTool->OpenSql(*rs);
    // The receipt count is checked after the confirmation, so a received document is refused only
    // then.
    if (rs->FieldByName(u"cnt").AsInteger() >= 1) return ShowWarning(QStringLiteral("已经收货"));
    data::Query batch;
    // Deletion, its system log (with the document number bm read above) and a stock request for
    // this dealer go to the server as one batch.
    batch.SQL = DhdDeleteSql(id);
    AddSysLog(batch, QStringLiteral("删除外库调货单"), id, bm, QStringLiteral("fhd"));
    AddStockRequest(batch, DealerId);
    WebDbTool->ExecSql(batch);
    QueryData();
}
