/*
 * Lists the company's quality acceptance records between the two dates and opens the editor either
 * empty to make one (Mode 0) or on the chosen row's id to view it (Mode 2). Deleting runs one
 * batch that sends the record id to YsdDeleteSql, along with whether the record names a shipment,
 * and writes a system-log line. Each action that can change the data queries the list again
 * afterwards, so the grid reflects the server once the editor or the batch is done.
 */
#include "stock/ufrmYsdList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"
#include "stock/QualitySql.h"
#include "stock/ufrmYsdEdit.h"

#include <QLabel>

TfrmYsdList::TfrmYsdList(QWidget* owner) : TfrmBaseList(owner)
{
    DictKey = QStringLiteral("YSD_LIST");
    lblTitle->setText(QStringLiteral("质量验收单管理"));
    // The base panel's label is matched by its exact text, so a label already respaced or named
    // differently is left as it is.
    for (QLabel* l : Panel1->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("日期")) l->setText(QStringLiteral("日  期"));
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
}

void TfrmYsdList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{YsdListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmYsdList::btnNewClick()
{
    {
        // The editor lives in its own block so it is destroyed before the list is queried again.
        TfrmYsdEdit form(this);
        form.Mode = 0;
        ShowModal(form);
    }
    // Runs whether the editor saved or was cancelled, so a new record appears without a manual
    // query.
    QueryData();
}

void TfrmYsdList::btnEditClick()
{
    // With the data closed or empty there is no current row whose id could be read.
    if (!HasRows()) return;
    {
        // A saved record is never changed: it opens for viewing, printing or nothing else.
        TfrmYsdEdit form(this);
        form.Mode = 2;
        form.VoucherId = rsData->FieldByName(u"id").AsString();
        ShowModal(form);
    }
    QueryData();
}

void TfrmYsdList::btnDelClick()
{
    if (!HasRows()) return;
    if (!AskYesNo(QStringLiteral("确认要删除该单据吗？"))) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    // An empty fhdid makes this false, so the delete statement is built without the shipment part.
    const bool withShipment = !rsData->FieldByName(u"fhdid").AsString().isEmpty();
    // The button stays disabled while the batch runs and is enabled again once SaveBatch returns.
    btnDel->setEnabled(false);
    SaveBatch(nullptr, [&] {
        rs->Close();
        rs->SQL = YsdDeleteSql(DealerId, id, withShipment);
        AddSysLog(*rs, QStringLiteral("删除验收单"), id, QString(), QStringLiteral("ysd"));
        WebDbTool->ExecSql(*rs);
    });
    btnDel->setEnabled(true);
    // Re-queries through the query button rather than by calling QueryData directly.
    btnQry->click();
}
