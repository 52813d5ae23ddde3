/*
 * Lists one stock document kind for the company over the chosen date range and opens its editor
 * for new, changed or viewed documents. "修改" and "删除" both reread the selected header first, then
 * run it through the shared edit-window check. Edit turns a refusal into view mode, while delete
 * stops on it. Every action ends by querying the list again.
 */
#include "stock/ufrmStockDocList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"

#include <QLabel>

TfrmStockDocList::TfrmStockDocList(QWidget* owner, const StockDocKind& Kind, const QString& Title, const QString& Key,
                                   const LockTexts& Texts)
    : TfrmBaseList(owner), kind_(Kind), texts_(Texts)
{
    // The kind's dictionary key and title come from the subclass, so one list class serves every
    // stock document kind.
    DictKey = Key;
    lblTitle->setText(Title);
    // Each handler runs inside Guarded, so an error raised while handling a click is caught by the
    // base list rather than leaving the slot.
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
}

void TfrmStockDocList::QueryData()
{
    rsData->Close();
    // The query covers only the logged-in company's documents of this kind, with dates taken from
    // the two date editors.
    rsData->SQL = QStringList{StockListSql(kind_, DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmStockDocList::btnNewClick()
{
    // Mode 0 with an empty id means a new document; the list is queried again after the modal
    // editor closes so the new one appears.
    OpenEditor(0, QString());
    QueryData();
}

bool TfrmStockDocList::ReadHeader(QString& Id)
{
    // With no active or non-empty list there is no current row, so nothing is opened or deleted.
    if (!rsData->Active() || rsData->IsEmpty()) return false;
    Id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{StockHeaderSql(kind_, Id)};
    WebDbTool->OpenSql(*rs);
    // The row has vanished since the list was loaded, for example because it was deleted
    // elsewhere, so the list is refreshed instead of acting on a stale id.
    if (rs->IsEmpty()) {
        QueryData();
        return false;
    }
    return true;
}

QString TfrmStockDocList::LockReasons(const QString& Late, const QString& Synced) const
{
    EditWindowCheck check;
    check.ServerTime = ServerTime;
    check.DocDate = rs->FieldByName(u"rq").AsDateTime();
    check.OutWarehouse = IsOutWarehouse;
    // Kinds whose header has no tbk3 field count as 0 here.
    check.Tbk3 = rs->FindField(u"tbk3") ? rs->FieldByName(u"tbk3").AsInteger() : 0;
    return EditWindowReasons(check, Late, Synced);
}

void TfrmStockDocList::btnEditClick()
{
    QString id;
    if (!ReadHeader(id)) return;
    const QString reasons = LockReasons(texts_.EditLate, texts_.EditSynced);
    if (!reasons.isEmpty()) ShowWarning(reasons);
    // Any lock reason downgrades the editor to view mode 2 after the warning; without reasons it
    // opens in edit mode 1.
    OpenEditor(reasons.isEmpty() ? 1 : 2, id);
    QueryData();
}

void TfrmStockDocList::btnDelClick()
{
    QString id;
    if (!ReadHeader(id)) return;
    const QString reasons = LockReasons(texts_.DeleteLate, texts_.DeleteSynced);
    // A lock reason refuses deletion outright, unlike editing, which only warns.
    if (!reasons.isEmpty()) return ShowError(reasons);
    if (!AskYesNo(QStringLiteral("确认要删除该单据吗？"))) return;
    // The number is read before rs is closed, because closing drops the header row; kinds without
    // LogNumber log an empty number.
    const QString number = kind_.LogNumber ? rs->FieldByName(u"bm").AsString() : QString();
    rs->Close();
    // The delete statements, the log line and the stock request go into one batch on rs and run in
    // a single ExecSql.
    rs->SQL = StockDeleteSql(kind_, DealerId, id);
    AddSysLog(*rs, QStringLiteral("删除") + kind_.Name, id, number, kind_.Table);
    AddStockRequest(*rs, DealerId);
    WebDbTool->ExecSql(*rs);
    btnQry->click();
}
