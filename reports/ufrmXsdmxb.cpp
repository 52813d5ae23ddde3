/*
 * Sales-note lines on the document-report base. Seven filters each carry their SQL fragment, and
 * InitFrame fills only the large-class combo. ReportSql passes the logged-in DealerId along with
 * the assembled filters, and OpenRow opens the row's sales note.
 */
#include "reports/ufrmXsdmxb.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "reports/DocReportSql.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

TfrmXsdmxb::TfrmXsdmxb(QWidget* owner) : TfrmDocReport(owner, u"XSMXB"_s, u"销售明细表"_s, u"xsd.rq"_s)
{
    edtKh = AddPicked(u"客户"_s, u" and xsd.did2="_s, Pick::Dealer);
    edtCk = AddPicked(u"仓库"_s, u" and xsdmx.ckid="_s, Pick::Warehouse);
    edtBm = AddPicked(u"部门"_s, u" and xsd.bmid="_s, Pick::Department);
    edtRy = AddPicked(u"业务员"_s, u" and xsd.Ryid="_s, Pick::Salesman);
    edtCp = AddPicked(u"产品"_s, u" and xsdmx.cpbm="_s, Pick::Product);
    edtXsdbm = AddContains(u"销售单号"_s, u" and xsd.bm like "_s);
    edtDl = AddClassCombo(u"产品大类"_s, u" and cp.dl="_s);
}

void TfrmXsdmxb::InitFrame()
{
    TfrmDocReport::InitFrame();
    // nullptr: this page has no small-class combo.
    FillClassCombos(nullptr, edtDl);
}

QString TfrmXsdmxb::ReportSql(const QString& filters) const
{
    // The company always comes from the session.
    return SalesNoteLinesSql(DealerId, filters);
}

void TfrmXsdmxb::OpenRow()
{
    OpenSourceDocument(u"TfrmXsdEdit"_s, rsData->FieldByName(u"id").AsString(), rsData->FieldByName(u"lx").AsInteger());
}
