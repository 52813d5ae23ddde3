/*
 * Lists a dealer's data-collection tasks in the upper grid and, after a double click, the rows
 * uploaded for the current task in the lower grid. The current row of rsData drives everything: it
 * supplies the kind, task id, year, month and description handed to the upload dialog, and its cnt
 * column decides whether a repeat upload must be confirmed. An accepted upload reloads the task
 * list so its totals refresh. The two template buttons fetch a workbook from the server's template
 * folder and write it where the user chooses.
 */
#include "masterdata/ufrmSjscList.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uGridExport.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "masterdata/SjcjSql.h"
#include "masterdata/uPageTools.h"
#include "masterdata/ufrmSjscEdit.h"

#include <QFile>
#include <QLabel>
#include <memory>

using namespace Qt::StringLiterals;

TfrmSjscList::TfrmSjscList(QWidget* owner) : TfrmBaseList(owner), rsData2(new data::Query(this))
{
    lblTitle->setText(u"数据上传"_s);
    // The inherited new, edit, delete and print buttons are hidden, so the page only offers
    // uploads and template downloads.
    for (QWidget* w : {static_cast<QWidget*>(btnNew.data()), static_cast<QWidget*>(btnEdit.data()),
                       static_cast<QWidget*>(btnDel.data()), static_cast<QWidget*>(Print.data()),
                       static_cast<QWidget*>(PrintPreview.data())})
        w->hide();
    KeepOnlyTitle(*Panel1, lblTitle);
    // bind takes a pointer to member so the four added buttons share one connection pattern, each
    // handler running inside Guarded.
    const auto bind = [this](QToolButton* b, void (TfrmSjscList::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] { Guarded([this, h] { (this->*h)(); }); });
    };
    BtnUp = addButton(u"上传数据"_s);
    BtnUp1 = addButton(u"上传数据(带批号)"_s);
    BtnDown = addButton(u"下载库存数据模板"_s);
    BtnDown1 = addButton(u"下载销售数据模板"_s);
    bind(BtnUp, &TfrmSjscList::BtnUpClick);
    bind(BtnUp1, &TfrmSjscList::BtnUp1Click);
    bind(BtnDown, &TfrmSjscList::BtnDownClick);
    bind(BtnDown1, &TfrmSjscList::BtnDown1Click);

    AddFixedColumn(*grd, u"lxmc"_s, u"类型"_s, 70);
    AddFixedColumn(*grd, u"bz"_s, u"采集说明"_s, 240);
    AddFixedColumn(*grd, u"nd"_s, u"年度/截止年度"_s, 90);
    AddFixedColumn(*grd, u"yf"_s, u"月份/截止月份"_s, 90);
    AddFixedColumn(*grd, u"cnt"_s, u"数据总数(条)"_s, 90);
    AddFixedColumn(*grd, u"sl"_s, u"数量合计"_s, 80);
    grd->SetFooterVisible(false);
    grd->ColumnsChanged();

    // The detail grid is read-only and fed by its own recordset rsData2, so loading rows never
    // moves the task list's position.
    grdmx = new ui::DBGrid(this);
    grdmx->SetReadOnly(true);
    grdmx->SetDataSet(rsData2);
    BindTitleClick(*grdmx);
    AddFixedColumn(*grdmx, u"cpbm"_s, u"产品编码"_s, 100);
    AddFixedColumn(*grdmx, u"ph"_s, u"批号"_s, 100);
    AddFixedColumn(*grdmx, u"kh"_s, u"客户"_s, 160);
    AddFixedColumn(*grdmx, u"sl"_s, u"数量"_s, 60);
    AddFixedColumn(*grdmx, u"xsrq"_s, u"销售日期"_s, 90);
    AddFixedColumn(*grdmx, u"jg"_s, u"价格"_s, 80);
    AddFixedColumn(*grdmx, u"je"_s, u"金额"_s, 90);
    grdmx->SetFooterVisible(false);
    grdmx->ColumnsChanged();
    SplitBesideGrid(*this, grd, grdmx, Qt::Vertical);
    // A double click on either grid reloads the detail of the task row currently selected in
    // rsData.
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
    connect(grdmx, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

void TfrmSjscList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{DealerTasksSql(DealerId)};
    WebDbTool->OpenSql(*rsData);
}

void TfrmSjscList::UpOneLevelClick()
{
    // Only exports once a double click has opened the detail; before that the click does nothing.
    if (rsData2->Active()) ExportToExcel(grdmx);
}

void TfrmSjscList::grdDblClick()
{
    // Customer and sale-date columns only apply to sales tasks, so they are hidden for any other
    // kind and when there is no task row; visibility is set before the empty check so an empty
    // list hides them too.
    const bool sales = rsData->Active() && rsData->RecordCount() > 0
        && rsData->FieldByName(u"lx").AsInteger() == int(CollectionKind::Sales);
    for (auto& c : grdmx->Columns())
        if (c.FieldName == u"kh" || c.FieldName == u"xsrq") c.Visible = sales;
    grdmx->ColumnsChanged();
    if (!rsData->Active() || rsData->RecordCount() == 0) return;
    rsData2->Close();
    // The rows are chosen by the task's kind, the login company and the task id sjcjid.
    rsData2->SQL = QStringList{DealerTaskRowsSql(rsData->FieldByName(u"lx").AsInteger(), DealerId,
                                                 rsData->FieldByName(u"sjcjid").AsString())};
    WebDbTool->OpenSql(*rsData2);
}

void TfrmSjscList::upload(bool WithBatch)
{
    if (!rsData->Active() || rsData->RecordCount() == 0) {
        ShowWarning(u"请选择要上传的数据行。"_s);
        return;
    }
    // A cnt above zero means earlier rows exist and will be replaced, so the user confirms first;
    // a task with cnt 0 goes straight to the dialog.
    if (rsData->FieldByName(u"cnt").AsInteger() > 0
        && !AskYesNo(u"该任务已经上传数据，重复上传会覆盖前一次上传的数据。\n是否继续？"_s))
        return;
    // The unique_ptr destroys the dialog when upload returns, whatever ShowModal returns; the
    // batch variant differs only in WithBatch.
    std::unique_ptr<TfrmSjscEdit> dlg(WithBatch ? new TfrmSjscEdit_ph(this) : new TfrmSjscEdit(this));
    dlg->Kind = rsData->FieldByName(u"lx").AsInteger();
    dlg->TaskId = rsData->FieldByName(u"sjcjid").AsString();
    dlg->Year = rsData->FieldByName(u"nd").AsInteger();
    dlg->Month = rsData->FieldByName(u"yf").AsInteger();
    dlg->Description = rsData->FieldByName(u"bz").AsString();
    // Only an accepted dialog reloads the task list, so cnt and the quantity total show the new
    // upload.
    if (ShowModal(*dlg) == QDialog::Accepted) QueryData();
}

void TfrmSjscList::BtnUpClick()
{
    upload(false);
}

void TfrmSjscList::BtnUp1Click()
{
    upload(true);
}

void TfrmSjscList::downloadTemplate(const QString& ServerFile, const QString& Proposed)
{
    // An empty target means the save dialog was cancelled, and nothing is fetched.
    const QString target = FileDialogs().SaveFile(Proposed, u"EXCEL文件|*.xlsx"_s);
    if (target.isEmpty()) return;
    QByteArray bytes;
    WebDbTool->GetFile(Settings().TemplateFolder + ServerFile, bytes);
    QFile f(target);
    // A failed open or a write shorter than the downloaded bytes reports the file's error string.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) ShowError(u"写文件错误："_s + f.errorString());
}

void TfrmSjscList::BtnDownClick()
{
    downloadTemplate(u"库存上传模板.xlsx"_s, u"库存数据上传模板.xlsx"_s);
}

void TfrmSjscList::BtnDown1Click()
{
    downloadTemplate(u"销售数据模板.xlsx"_s, u"销售数据上传模板.xlsx"_s);
}
