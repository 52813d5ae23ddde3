/*
 * Lists the ABC price entries with CpAbcJgListSql and adds or changes them through
 * TfrmCPABCJGEdit. Each change builds one statement from the dialog's record, runs it on rs
 * through WebDbTool and then calls QueryData so the grid reloads. rsData holds the list and
 * supplies the current row, while rs carries only the write statements.
 */
#include "masterdata/ufrmCPABCJG_LIST.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/CpAbcSql.h"
#include "masterdata/ufrmABCList.h"
#include "masterdata/ufrmCPABCJGEdit.h"
#include "common/upublic.h"

#include <QLabel>

using namespace Qt::StringLiterals;

TfrmCPABCJG_LIST::TfrmCPABCJG_LIST(QWidget* owner) : TfrmBaseList(owner)
{
    DictKey = u"CPABCJG_LIST"_s;
    lblTitle->setText(u"产品ABC价格管理"_s);
    // The entries have no dates, so the inherited date range is hidden.
    HideDateRange(*this);
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
}

void TfrmCPABCJG_LIST::QueryData()
{
    // The base query runs first; its SQL is then replaced and the list reopened.
    TfrmBaseList::QueryData();
    rsData->Close();
    rsData->SQL = QStringList{CpAbcJgListSql()};
    WebDbTool->OpenSql(*rsData);
}

void TfrmCPABCJG_LIST::btnNewClick()
{
    TfrmCPABCJGEdit dlg(this);
    if (ShowModal(dlg) != QDialog::Accepted)
        return;
    rs->Close();
    // The dialog's record has an empty Id, and SaveCpAbcJgSql receives it that way for a new
    // entry.
    rs->SQL = QStringList{SaveCpAbcJgSql(dlg.Record())};
    WebDbTool->ExecSql(*rs);
    QueryData();
}

void TfrmCPABCJG_LIST::btnEditClick()
{
    // There is nothing to edit on a closed or empty list.
    if (!rsData->Active() || rsData->RecordCount() == 0)
        return;
    TfrmCPABCJGEdit dlg(this);
    // The id is read before the dialog opens, because the record the dialog returns never carries
    // it.
    const QString id = rsData->FieldByName(u"id").AsString();
    dlg.SetRecord({id, rsData->FieldByName(u"bm").AsString(), rsData->FieldByName(u"mc").AsString(),
                   rsData->FieldByName(u"abc").AsString(), rsData->FieldByName(u"zk").AsFloat()});
    if (ShowModal(dlg) != QDialog::Accepted)
        return;
    CpAbcJgRecord r = dlg.Record();
    // Putting the id back makes the save address the existing row instead of a new one.
    r.Id = id;
    rs->Close();
    rs->SQL = QStringList{SaveCpAbcJgSql(r)};
    WebDbTool->ExecSql(*rs);
    QueryData();
}

void TfrmCPABCJG_LIST::btnDeleteClick()
{
    if (!rsData->Active() || rsData->RecordCount() == 0)
        return;
    if (!AskYesNo(u"是否确认要删除该价格？"_s))
        return;
    rs->Close();
    rs->SQL = QStringList{DeleteCpAbcJgSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->ExecSql(*rs);
    QueryData();
}
