/*
 * Queries the system log between two dates, optionally narrowed to one company picked from the
 * dealer register. InitFrame sets both dates to the server date, QueryData builds the filter from
 * the picked company id, the two dates and the login company, and the picker writes its id and
 * name back into the company edit.
 */
#include "masterdata/ufrmXtrzcx.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "masterdata/XtrzSql.h"
#include "masterdata/uPageTools.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmXtrzcx::TfrmXtrzcx(QWidget* owner) : TfrmBaseCx(owner)
{
    lblTitle->setText(QStringLiteral("系统日志"));
    // Only direct child labels of Panel1 reading exactly "日期" are relabelled.
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QStringLiteral("日期")) l->setText(QStringLiteral("日  期"));
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setMinimumWidth(200);
    // The label goes at index at and the edit at at + 1, so both sit in that order just before the
    // row's last item.
    const int at = FilterLayout->count() - 1;  // before the stretch
    FilterLayout->insertWidget(at, new QLabel(QStringLiteral("经销商"), Panel1));
    FilterLayout->insertWidget(at + 1, edtKh);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });

    AddFixedColumn(*grd, QStringLiteral("dbm"), QStringLiteral("经销商编码"), 100);
    AddFixedColumn(*grd, QStringLiteral("dmc"), QStringLiteral("经销商名称"), 180);
    AddFixedColumn(*grd, QStringLiteral("czsj"), QStringLiteral("时间"), 150);
    AddFixedColumn(*grd, QStringLiteral("cz"), QStringLiteral("操作"), 100);
    AddFixedColumn(*grd, QStringLiteral("ip"), QStringLiteral("客户端IP"), 100);
    AddFixedColumn(*grd, QStringLiteral("bmc"), QStringLiteral("对应表"), 100, false);
    AddFixedColumn(*grd, QStringLiteral("dydjbm"), QStringLiteral("单据编号"), 100);
    AddFixedColumn(*grd, QStringLiteral("dyid"), QStringLiteral("对应ID"), 100, false);
    AddFixedColumn(*grd, QStringLiteral("czymc"), QStringLiteral("操作员"), 100);
    // Index 2 is czsj, the third column added, so the format applies to the time; reordering the
    // AddFixedColumn calls above would move it.
    grd->Columns()[2].DisplayFormat = QStringLiteral("YYYY-MM-DD hh:mm:ss");
    grd->ColumnsChanged();
}

void TfrmXtrzcx::InitFrame()
{
    TfrmBaseCx::InitFrame();
    // The base InitFrame runs first and both dates are then overwritten, so the first query covers
    // only the server's current day.
    edtRq1->SetDate(ServerTime.date());
    edtRq2->SetDate(ServerTime.date());
}

void TfrmXtrzcx::QueryData()
{
    SysLogFilter f;
    // With no company picked, SID is whatever the edit holds, and the SQL builder decides how that
    // narrows the filter.
    f.CompanyId = edtKh->SID();
    f.From = edtRq1->Date();
    f.To = edtRq2->Date();
    f.DealerId = DealerId;
    rsData->Close();
    rsData->SQL = QStringList{SelectSysLogSql(f)};
    WebDbTool->OpenSql(*rsData);
}

void TfrmXtrzcx::edtKhButtonClick()
{
    // EnsurePicker keeps one picker in DealerPicker, which is reconfigured on every click.
    TfrmSelectBaseCode& picker = EnsurePicker(DealerPicker);
    picker.TableKey = QStringLiteral("DEALER");
    picker.ItemCaption = QStringLiteral("经销商");
    picker.SelectMode = 2;
    picker.FormShow();
    // Cancelling keeps the company chosen before.
    if (ShowModal(picker) != QDialog::Accepted) return;
    edtKh->SetSID(picker.ResultId);
    edtKh->SetMC(picker.ResultMc);
}
