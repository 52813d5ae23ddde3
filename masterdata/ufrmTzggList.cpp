/*
 * Lists every notice and opens the notice editor for adding and editing, reloading the list after
 * either. Deleting confirms, runs one delete statement on the helper query rs for the current
 * row's id, and reloads as well.
 */
#include "masterdata/ufrmTzggList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/TzggSql.h"
#include "masterdata/uPageTools.h"
#include "masterdata/ufrmTzggEdit.h"

#include <QLabel>

TfrmTzggList::TfrmTzggList(QWidget* owner) : TfrmBaseList(owner)
{
    lblTitle->setText(QStringLiteral("通知公告"));
    for (QWidget* w : {static_cast<QWidget*>(PrintPreview.data()), static_cast<QWidget*>(Print.data()),
                       static_cast<QWidget*>(UpOneLevel.data())})
        w->hide();
    // The date range is not used by this list.
    KeepOnlyTitle(*Panel1, lblTitle);
    AddFixedColumn(*grd, QStringLiteral("bt"), QStringLiteral("标题"), 220);
    AddFixedColumn(*grd, QStringLiteral("nr"), QStringLiteral("内容"), 420);
    AddFixedColumn(*grd, QStringLiteral("fbrq"), QStringLiteral("发布时间"), 150);
    AddFixedColumn(*grd, QStringLiteral("sfyx"), QStringLiteral("是否有效"), 70);
    grd->SetFooterVisible(false);
    grd->ColumnsChanged();
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
}

void TfrmTzggList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{SelectNoticesSql()};
    WebDbTool->OpenSql(*rsData);
}

void TfrmTzggList::btnNewClick()
{
    TfrmTzggEdit dlg(this);
    dlg.Mode = 0;
    // Title and text lengths are limited by the bt and nr columns of the list's recordset.
    dlg.BindColumnLimits(*rsData);
    ShowModal(dlg);
    // The list reloads whether the dialog saved or was closed.
    QueryData();
}

void TfrmTzggList::btnEditClick()
{
    // With no open list or no row there is nothing to edit.
    if (!rsData->Active() || rsData->RecordCount() == 0) return;
    TfrmTzggEdit dlg(this);
    dlg.Mode = 1;
    dlg.Id = rsData->FieldByName(u"id").AsString();
    dlg.BindColumnLimits(*rsData);
    ShowModal(dlg);
    QueryData();
}

void TfrmTzggList::btnDelClick()
{
    if (!rsData->Active() || rsData->RecordCount() == 0) return;
    if (!AskYesNo(QStringLiteral("确认要删除该记录吗？"))) return;
    rs->Close();
    // The delete statement carries a session log entry with empty fields.
    rs->SQL = DeleteNoticeSql(rsData->FieldByName(u"id").AsString(), SessionLogEntry({}, {}, {}));
    WebDbTool->ExecSql(*rs);
    QueryData();
}
