/*
 * Lists the company's maintenance records for the date range and runs new, change and delete
 * through TfrmYhjlEdit. Each change is one statement built from a YhjlRecord, and the list is
 * requeried after it. Edit and delete act on the current row of rsData.
 */
#include "stock/ufrmYhjlList.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "common/upublic.h"
#include "server/uWebDbTool.h"
#include "stock/QualitySql.h"
#include "stock/ufrmYhjlEdit.h"

#include <QLabel>

TfrmYhjlList::TfrmYhjlList(QWidget* owner) : TfrmBaseCx(owner)
{
    DictKey = QStringLiteral("YHJLMXB");
    lblTitle->setText(QStringLiteral("养护记录"));
    // The buttons are added at positions 0, 1 and 2 of the base page's toolbar.
    BtnNew = addButton(QStringLiteral("新增"), 0);
    BtnEdit = addButton(QStringLiteral("修改"), 1);
    BtnCancel = addButton(QStringLiteral("删除"), 2);
    connect(BtnNew, &QToolButton::clicked, this, [this] { Guarded([this] { BtnNewClick(); }); });
    connect(BtnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { BtnEditClick(); }); });
    connect(BtnCancel, &QToolButton::clicked, this, [this] { Guarded([this] { BtnCancelClick(); }); });
    // A double-click on the grid behaves like "修改".
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

void TfrmYhjlList::InitFrame()
{
    TfrmBaseCx::InitFrame();
    // The list is filled as soon as the frame is set up, through the query button.
    btnQry->click();
}

void TfrmYhjlList::QueryData()
{
    rsData->Close();
    // Only the logged-in company's records between the two dates are listed.
    rsData->SQL = QStringList{YhjlListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

YhjlRecord TfrmYhjlList::RecordOf(const TfrmYhjlEdit& Dialog) const
{
    YhjlRecord r;
    // The record always belongs to the logged-in company, whatever the row being edited.
    r.DealerId = DealerId;
    r.Date = Dialog.edtsj->Date();
    r.Content = Dialog.edtNr->toPlainText();
    r.Method = Dialog.edtFs->toPlainText();
    r.Result = Dialog.edtJg->toPlainText();
    r.Person = Dialog.edtRy->text();
    return r;
}

void TfrmYhjlList::BtnNewClick()
{
    TfrmYhjlEdit dialog(this);
    // A cancelled dialog writes nothing.
    if (ShowModal(dialog) != QDialog::Accepted) return;
    rs->Close();
    rs->SQL = QStringList{YhjlInsertSql(RecordOf(dialog))};
    WebDbTool->ExecSql(*rs);
    ShowInfo(QStringLiteral("保存成功"));
    btnQry->click();
}

void TfrmYhjlList::BtnEditClick()
{
    // Without an active list that has rows there is no current record to edit.
    if (!HasRows()) return;
    TfrmYhjlEdit dialog(this);
    // The dialog starts from the current row's stored values, so saving unchanged fields keeps
    // them.
    dialog.edtsj->SetDate(rsData->FieldByName(u"rq").AsDateTime().date());
    dialog.edtNr->setPlainText(rsData->FieldByName(u"nr").AsString());
    dialog.edtFs->setPlainText(rsData->FieldByName(u"fs").AsString());
    dialog.edtJg->setPlainText(rsData->FieldByName(u"jg").AsString());
    dialog.edtRy->setText(rsData->FieldByName(u"ry").AsString());
    if (ShowModal(dialog) != QDialog::Accepted) return;
    YhjlRecord r = RecordOf(dialog);
    // The id comes from the list's current row, so the update replaces that record.
    r.Id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{YhjlUpdateSql(r)};
    WebDbTool->ExecSql(*rs);
    ShowInfo(QStringLiteral("修改成功"));
    btnQry->click();
}

void TfrmYhjlList::BtnCancelClick()
{
    if (!HasRows()) return;
    if (!AskYesNo(QStringLiteral("确认要删除该记录？"))) return;
    rs->Close();
    // Deletes the current row's record by id, only after the confirmation.
    rs->SQL = QStringList{YhjlDeleteSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->ExecSql(*rs);
    btnQry->click();
}
