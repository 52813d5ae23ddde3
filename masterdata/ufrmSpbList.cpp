/*
 * Lists review sheets filtered by dealer code and name, opens the current sheet in the sheet
 * editor, and submits it for review. Both actions read the current row of rsData; submitting runs
 * one statement together with a system-log entry and then reloads the list so the new status
 * shows.
 */
#include "masterdata/ufrmSpbList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/KhInfoSql.h"
#include "masterdata/ufrmKh_infoEdit.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmSpbList::TfrmSpbList(QWidget* owner) : TfrmBaseList(owner)
{
    lblTitle->setText(u"经销商评审表"_s);
    // The inherited date editors and every filter label except the title are hidden, leaving the
    // two line edits added below as the only filters.
    for (QWidget* w : {static_cast<QWidget*>(edtRq1), static_cast<QWidget*>(edtRq2)})
        w->hide();
    for (QLabel* l : Panel1->findChildren<QLabel*>())
        if (l != lblTitle)
            l->hide();
    btnNew->hide();
    btnDel->hide();
    btnEdit->setText(u"录入"_s);
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    btnss = addButton(u"送审"_s);
    connect(btnss, &QToolButton::clicked, this, [this] { Guarded([this] { btnssClick(); }); });
    auto addFilter = [this](const QString& caption) {
        FilterLayout->addWidget(new QLabel(caption, Panel1));
        auto* e = new QLineEdit(Panel1);
        FilterLayout->addWidget(e);
        return e;
    };
    edtJxsbm = addFilter(u"经销商编码"_s);
    edtJxsmc = addFilter(u"经销商名称"_s);
    // Columns come from a table of field, caption and width; field names are read as Latin-1 and
    // captions as UTF-8.
    for (auto [field, title, width] : {std::tuple{"dbm", "经销商编码", 100}, {"dmc", "经销商名称", 220},
                                       {"ND", "年度", 70}, {"ztmc", "状态", 90}}) {
        ui::GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = QString::fromUtf8(title);
        c.Width = width;
        grd->AddColumn(c);
    }
    grd->ColumnsChanged();
}

void TfrmSpbList::QueryData()
{
    rsData->Close();
    // Both filter texts go to the SQL builder as typed, together with the login company.
    rsData->SQL = QStringList{SheetListSql({DealerId, edtJxsbm->text(), edtJxsmc->text()})};
    WebDbTool->OpenSql(*rsData);
}

void TfrmSpbList::btnEditClick()
{
    if (!rsData->Active() || rsData->RecordCount() == 0)
        return;
    TfrmKh_infoEdit dlg(this);
    dlg.SheetId = rsData->FieldByName(u"id").AsString();
    // Mode 1 opens the sheet for entry; the list is not reloaded when the editor closes.
    dlg.Mode = 1;
    ShowModal(dlg);
}

void TfrmSpbList::btnssClick()
{
    if (!rsData->Active() || rsData->RecordCount() == 0)
        return;
    // A status zt of 2 or more counts as already submitted, so a second submission is refused.
    if (rsData->FieldByName(u"zt").AsInteger() >= 2) {
        ShowWarning(u"已经送审"_s);
        return;
    }
    if (!AskYesNo(u"是否确认送审"_s))
        return;
    const QString id = rsData->FieldByName(u"id").AsString();
    data::Query q;
    q.SQL = SubmitSheetSql(id, rsData->FieldByName(u"did").AsString());
    // The log entry is attached to the same query, so one ExecSql call runs it with the
    // submission.
    AddSysLog(q, SessionLogEntry(u"评审表送审"_s, id, u"dealer_info"_s));
    WebDbTool->ExecSql(q);
    QueryData();
}
