/*
 * Queries app feedback between the two filter dates into the base grid. The range defaults to the
 * current calendar month by server time.
 */
#include "masterdata/ufrmAppXxfkcx.h"

#include "app/session/Session.h"
#include "controls/RzEdit.h"
#include "masterdata/AppCatalogSql.h"
#include "masterdata/uPageTools.h"

#include <QLabel>

using namespace Qt::StringLiterals;

TfrmAppXxfkcx::TfrmAppXxfkcx(QWidget* owner) : TfrmBaseCx(owner)
{
    lblTitle->setText(u"APP意见建议"_s);
    AddFixedColumn(*grd, u"dbm"_s, u"经销商编码"_s, 90);
    AddFixedColumn(*grd, u"dmc"_s, u"经销商"_s, 180);
    AddFixedColumn(*grd, u"ddbm"_s, u"关联订单号"_s, 120);
    AddFixedColumn(*grd, u"wkbm"_s, u"外库编码"_s, 80);
    AddFixedColumn(*grd, u"wkmc"_s, u"外库"_s, 120);
    AddFixedColumn(*grd, u"fksj"_s, u"反馈时间"_s, 140);
    AddFixedColumn(*grd, u"wt"_s, u"反馈内容"_s, 260);
    AddFixedColumn(*grd, u"df"_s, u"打分"_s, 50);
    AddFixedColumn(*grd, u"lxfs"_s, u"联系方式"_s, 120);
    // Index 5 is fksj, the sixth column added, and it is shown with both date and time.
    grd->Columns()[5].DisplayFormat = u"YYYY-MM-DD hh:mm:ss"_s;
    grd->ColumnsChanged();
}

void TfrmAppXxfkcx::InitFrame()
{
    TfrmBaseCx::InitFrame();
    const QDate today = ServerTime.date();
    edtRq1->SetDate(QDate(today.year(), today.month(), 1));
    // Ends on the month's last day, for example the 1st to the 30th in a 30-day month.
    edtRq2->SetDate(QDate(today.year(), today.month(), today.daysInMonth()));
}

void TfrmAppXxfkcx::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{FeedbackSql(edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}
