/*
 * The back office's collection tasks. grd lists them from rsData, and a double click fills the
 * right-hand grdmx from rsData2 with the chosen task's per-dealer totals, topped by a subtitle.
 * Every action reads the current row of rsData, so it applies to the selected task. Edit, delete
 * and publish are refused once the task is published (sffb 1). New, edit, delete and publish
 * reload the list afterwards.
 */
#include "masterdata/ufrmSjcjList.h"

#include "app/session/Session.h"
#include "common/uGridExport.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/uPageTools.h"
#include "masterdata/ufrmSjcjEdit.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmSjcjList::TfrmSjcjList(QWidget* owner) : TfrmBaseList(owner), rsData2(new data::Query(this))
{
    lblTitle->setText(u"数据采集"_s);
    for (QWidget* w : {static_cast<QWidget*>(PrintPreview.data()), static_cast<QWidget*>(Print.data()),
                       static_cast<QWidget*>(UpOneLevel.data())})
        w->hide();
    KeepOnlyTitle(*Panel1, lblTitle);
    // Binds a button to a member handler through a member pointer, so every button runs its
    // handler under Guarded.
    const auto bind = [this](QToolButton* b, void (TfrmSjcjList::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] { Guarded([this, h] { (this->*h)(); }); });
    };
    BtnOK = addButton(u"发布"_s);
    BtnDown = addButton(u"导出单个"_s);
    BtnDown1 = addButton(u"导出全部"_s);
    BtnUndo = addButton(u"隐藏"_s);
    bind(btnNew, &TfrmSjcjList::btnNewClick);
    bind(btnEdit, &TfrmSjcjList::btnEditClick);
    bind(btnDel, &TfrmSjcjList::btnDelClick);
    bind(BtnOK, &TfrmSjcjList::BtnOKClick);
    bind(BtnDown, &TfrmSjcjList::BtnDownClick);
    bind(BtnDown1, &TfrmSjcjList::BtnDown1Click);
    bind(BtnUndo, &TfrmSjcjList::BtnUndoClick);

    AddFixedColumn(*grd, u"lxmc"_s, u"类型"_s, 70);
    AddFixedColumn(*grd, u"bz"_s, u"采集说明"_s, 200);
    AddFixedColumn(*grd, u"nd"_s, u"年度/截止年度"_s, 90);
    AddFixedColumn(*grd, u"yf"_s, u"月份/截止月份"_s, 90);
    AddFixedColumn(*grd, u"czsj"_s, u"添加时间"_s, 140);
    AddFixedColumn(*grd, u"fbsj"_s, u"发布时间"_s, 140);
    AddFixedColumn(*grd, u"id"_s, u"是否有效"_s, 70);
    grd->SetFooterVisible(false);
    grd->ColumnsChanged();

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    lblsubtitle = new QLabel(right);
    lblsubtitle->setStyleSheet(u"color: red; font-weight: bold;"_s);
    lblsubtitle->setAlignment(Qt::AlignCenter);
    rightLayout->addWidget(lblsubtitle);
    grdmx = new ui::DBGrid(right);
    grdmx->SetReadOnly(true);
    grdmx->SetDataSet(rsData2);
    BindTitleClick(*grdmx);
    AddFixedColumn(*grdmx, u"dbm"_s, u"经销商编码"_s, 90);
    AddFixedColumn(*grdmx, u"dmc"_s, u"经销商"_s, 200);
    AddFixedColumn(*grdmx, u"cnt"_s, u"记录数"_s, 70);
    AddFixedColumn(*grdmx, u"sl"_s, u"数量合计"_s, 80);
    grdmx->SetFooterVisible(false);
    grdmx->ColumnsChanged();
    rightLayout->addWidget(grdmx, 1);
    // The totals panel goes beside the task grid in a horizontal split.
    SplitBesideGrid(*this, grd, right, Qt::Horizontal);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
    // Both grids call the same handler, which reads rsData's current task, so a double click on a
    // dealer row reloads the same task's totals.
    connect(grdmx, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

void TfrmSjcjList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{SelectTasksSql()};
    WebDbTool->OpenSql(*rsData);
}

bool TfrmSjcjList::hasTask() const
{
    // Every handler checks this before reading fields of the current row.
    return rsData->Active() && rsData->RecordCount() > 0;
}

bool TfrmSjcjList::published() const
{
    return rsData->FieldByName(u"sffb").AsInteger() == 1;
}

CollectionTask TfrmSjcjList::currentTask()
{
    // Braced in the order Id, Kind, Year, Month, Description, matching the fields TfrmSjcjEdit
    // fills.
    return {rsData->FieldByName(u"id").AsString(), rsData->FieldByName(u"lx").AsInteger(),
            rsData->FieldByName(u"nd").AsInteger(), rsData->FieldByName(u"yf").AsInteger(),
            rsData->FieldByName(u"bz").AsString()};
}

void TfrmSjcjList::btnNewClick()
{
    TfrmSjcjEdit dlg(this);
    dlg.Mode = 0;
    // The list is reloaded whether the dialog was saved or cancelled.
    ShowModal(dlg);
    QueryData();
}

void TfrmSjcjList::btnEditClick()
{
    if (!hasTask()) return;
    if (published()) {
        ShowError(u"已经发布"_s);
        return;
    }
    TfrmSjcjEdit dlg(this);
    dlg.Mode = 1;
    // Only the id is passed; the dialog loads the rest itself when shown.
    dlg.TaskId = rsData->FieldByName(u"id").AsString();
    ShowModal(dlg);
    QueryData();
}

void TfrmSjcjList::btnDelClick()
{
    if (!hasTask()) return;
    if (published()) {
        ShowError(u"已经发布"_s);
        return;
    }
    if (!AskYesNo(u"确认要删除该记录吗？"_s)) return;
    rs->Close();
    // The delete arrives as a statement list carrying the session log entry.
    rs->SQL = DeleteTaskSql(rsData->FieldByName(u"id").AsString(), SessionLogEntry({}, {}, {}));
    WebDbTool->ExecSql(*rs);
    QueryData();
}

void TfrmSjcjList::BtnOKClick()
{
    if (!hasTask()) return;
    if (published()) {
        ShowError(u"已经发布"_s);
        return;
    }
    if (!AskYesNo(u"确认要发布吗？"_s)) return;
    rs->Close();
    // Publishing sends the whole task, its kind, year and month included, along with the operator.
    rs->SQL = PublishTaskSql(currentTask(), OperatorId, SessionLogEntry({}, {}, {}));
    WebDbTool->ExecSql(*rs);
    QueryData();
}

void TfrmSjcjList::BtnUndoClick()
{
    // Unlike edit and delete, hiding is allowed for a published task as well.
    if (!hasTask() || !AskYesNo(u"确认要隐藏该条采集吗？"_s)) return;
    rs->Close();
    rs->SQL = QStringList{HideTaskSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->ExecSql(*rs);
    ShowInfo(u"已经隐藏"_s);
}

void TfrmSjcjList::grdDblClick()
{
    if (!hasTask()) return;
    rsData2->Close();
    rsData2->SQL = QStringList{TaskTotalsSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->OpenSql(*rsData2);
    QString subtitle = rsData->FieldByName(u"bz").AsString();
    const qsizetype at = subtitle.indexOf(u"请上传"_s);
    // Only the first occurrence of the three-character phrase is removed: "请上传3月库存" becomes
    // "3月库存".
    if (at >= 0) subtitle.remove(at, 3);
    lblsubtitle->setText(subtitle);
}

// An empty DealerId exports every dealer's rows; the file is named after the task description plus
// ".xlsx".
void TfrmSjcjList::exportRows(const QString& DealerId)
{
    const CollectionTask t = currentTask();
    rs->Close();
    rs->SQL = QStringList{ExportTaskSql(t.Kind, t.Id, DealerId)};
    WebDbTool->OpenSql(*rs);
    ExportQueryToExcel(rs, t.Description + u".xlsx"_s);
    rs->Close();
}

void TfrmSjcjList::BtnDownClick()
{
    // The dealer comes from rsData2's current row while the task comes from rsData's, so the
    // totals must have been loaded by a double click first.
    if (!hasTask() || !rsData2->Active() || rsData2->RecordCount() == 0) return;
    exportRows(rsData2->FieldByName(u"did").AsString());
}

void TfrmSjcjList::BtnDown1Click()
{
    if (!hasTask()) return;
    // An empty dealer id selects the rows of all dealers.
    exportRows(QString());
}
