/*
 * Lists the company's delivery addresses as a flat list. New and edit open TfrmShdzEdit with a
 * Save callback that runs the insert or update through save() while the dialog is still open. On
 * Accepted, saved() confirms and reloads, and a cancelled dialog changes nothing. Delete asks
 * first, runs its statement, then reloads.
 */
#include "masterdata/ufrmshdz.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/ShdzSql.h"
#include "masterdata/ufrmshdzEdit.h"

#include <QLabel>
#include <QTreeWidget>

TfrmShdz::TfrmShdz(QWidget* owner) : TfrmBaseCode(owner)
{
    tvCls->hide();
    delete btnNewCls.data();
    btnNewDtl->setText(QStringLiteral("新增地址"));
    lblTitle->setText(QStringLiteral("收货地址"));
}

void TfrmShdz::btnNewDtlClick()
{
    TfrmShdzEdit dlg(this);
    // The edits are limited to the sizes of the page's recordset columns before the dialog shows.
    dlg.BindColumnLimits(*rsData);
    // New addresses are inserted under the session's DealerId.
    dlg.Save = [this](const ConsigneeRecord& r) { save(InsertConsigneeSql(DealerId, r)); };
    if (ShowModal(dlg) == QDialog::Accepted) saved();
}

void TfrmShdz::btnEditClick()
{
    if (!rsData->Active() || rsData->RecordCount() == 0) return;
    TfrmShdzEdit dlg(this);
    dlg.SetRecord({rsData->FieldByName(u"shrxm").AsString(), rsData->FieldByName(u"shdz").AsString(),
                   rsData->FieldByName(u"dh").AsString(), rsData->FieldByName(u"sj").AsString(),
                   rsData->FieldByName(u"yb").AsString()});
    // The id is read before the dialog runs and captured by value, so the callback updates the row
    // that was selected when editing began.
    const QString id = rsData->FieldByName(u"id").AsString();
    dlg.BindColumnLimits(*rsData);
    dlg.Save = [this, id](const ConsigneeRecord& r) { save(UpdateConsigneeSql(id, r)); };
    // A cancelled dialog neither confirms nor reloads.
    if (ShowModal(dlg) == QDialog::Accepted) saved();
}

void TfrmShdz::save(const QString& sql)
{
    rs->Close();
    rs->SQL = QStringList{sql};
    WebDbTool->ExecSql(*rs);
}

void TfrmShdz::saved()
{
    ShowInfo(QStringLiteral("保存成功"));
    btnCxClick();
}

void TfrmShdz::btnDelClick()
{
    if (!rsData->Active() || rsData->RecordCount() == 0) return;
    if (!AskYesNo(QStringLiteral("确实要删除该收货人信息吗？"))) return;
    rs->Close();
    rs->SQL = QStringList{DeleteConsigneeSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->ExecSql(*rs);
    btnCxClick();
}
