/*
 * The consumption report pages build a ConsumptionReportFilter from the date span, the product
 * picker and ReportDealer, and open the SQL that ReportSql composes from it. TfrmJXS_DXXHmxb
 * overrides both hooks: it takes the dealer from its own edtKh picker and uses the back-office
 * SQL. The protected constructor does the shared setup: title, DictKey, the renamed date label,
 * the product filter and the grid's double click. The public constructors differ only in title and
 * key.
 */
#include "stock/ufrmDXXHmxb.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QLabel>

TfrmDXXHmxb::TfrmDXXHmxb(QWidget* owner) : TfrmDXXHmxb(owner, QStringLiteral("代销消耗明细表"), QStringLiteral("DXXHMXB")) {}

TfrmDXXHmxb::TfrmDXXHmxb(QWidget* owner, const QString& Title, const QString& Key) : TfrmBaseCx(owner)
{
    DictKey = Key;
    lblTitle->setText(Title);
    // The span filters the document date, which the dealer knows as its upload date.
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QLatin1String("日期")) l->setText(QStringLiteral("上传日期"));
    edtCp = new TRzButtonEdit;
    edtCp->setObjectName(QStringLiteral("edtCp"));
    AddFilter(QStringLiteral("产  品"), edtCp);
    connect(edtCp, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { PickProduct(*edtCp); }); });
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

QString TfrmDXXHmxb::ReportDealer() const { return DealerId; }

void TfrmDXXHmxb::QueryData()
{
    ConsumptionReportFilter f;
    // Virtual: the session's company here, the picked dealer in the back-office page.
    f.DealerId = ReportDealer();
    f.From = edtRq1->Date();
    f.To = edtRq2->Date();
    f.Product = edtCp->SID();
    rsData->Close();
    rsData->SQL = QStringList{ReportSql(f)};
    WebDbTool->OpenSql(*rsData);
}

void TfrmDXXHmxb::grdDblClick()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // The row's own lx is passed as the goods-out kind, so the editor opens the document as the
    // kind it was stored with.
    OpenDocumentEditor(QStringLiteral("TfrmFhdEdit"), rsData->FieldByName(u"lx").AsInteger(), 2,
                       rsData->FieldByName(u"id").AsString());
    QueryData();
}

TfrmJXS_DXXHmxb::TfrmJXS_DXXHmxb(QWidget* owner)
    : TfrmDXXHmxb(owner, QStringLiteral("经销商代销消耗明细表"), QStringLiteral("JXS_DXXHMXB"))
{
    edtKh = new TRzButtonEdit;
    edtKh->setObjectName(QStringLiteral("edtKh"));
    AddFilter(QStringLiteral("经销商"), edtKh);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { PickDealerInto(*edtKh); }); });
}
