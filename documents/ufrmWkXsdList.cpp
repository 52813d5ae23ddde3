/*
 * Specialises the shared sales-note list for outside warehouses. The constructor adds three radio
 * filters, hides new, edit and delete, and adds an invoice button and a cancel-invoice button.
 * QueryData turns the checked radio into an InvoiceFilter and reopens rsData with WkXsdListSql.
 * Both invoice actions first check the current row's fphm, then reload the list.
 */
#include "documents/ufrmWkXsdList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "documents/ufrmXsdEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uInvoiceMark.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TfrmWkXsdList::TfrmWkXsdList(QWidget* owner)
    : TfrmXsdNotesList(u"WKXSD_LIST"_s, u"外库销售单查询"_s, u"外库"_s, owner)
{
    edtAll = new QRadioButton(u"全部"_s, Panel1);
    edtWkp = new QRadioButton(u"未开票"_s, Panel1);
    edtYkp = new QRadioButton(u"已开票"_s, Panel1);
    edtAll->setChecked(true);
    // Inserting at count() - 1 keeps the filter row's last item after the radios. Each insert
    // pushes that item one place further along.
    for (QRadioButton* r : {edtAll, edtWkp, edtYkp}) FilterLayout->insertWidget(FilterLayout->count() - 1, r);
    btnKp = addButton(u"开票"_s);
    btnCxkp = addButton(u"撤消开票"_s);
    for (QToolButton* b : {btnNew.data(), btnEdit.data(), btnDel.data()}) b->hide();
    connect(btnKp, &QToolButton::clicked, this, [this] { Guarded([this] { btnKpClick(); }); });
    connect(btnCxkp, &QToolButton::clicked, this, [this] { Guarded([this] { btnCxkpClick(); }); });
    // The base's double click edits; this page only views.
    QObject::disconnect(grd, SIGNAL(CellDblClick(int)), this, nullptr);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
}

void TfrmWkXsdList::QueryData()
{
    // When neither 未开票 nor 已开票 is checked, the filter falls through to All, which is also the
    // constructor's default.
    const InvoiceFilter f = edtWkp->isChecked()   ? InvoiceFilter::NotInvoiced
                            : edtYkp->isChecked() ? InvoiceFilter::Invoiced
                                                  : InvoiceFilter::All;
    rsData->Close();
    rsData->SQL = QStringList{WkXsdListSql(Filter(), f)};
    WebDbTool->OpenSql(*rsData);
}

void TfrmWkXsdList::btnKpClick()
{
    QString id;
    if (!CurrentId(id)) return;
    if (!rsData->FieldByName(u"fphm").AsString().isEmpty()) return ShowWarning(u"已经开票"_s);
    NoteInvoicePreset p;
    // Any lx other than 2 gives invoice kind 1. For example, lx 0 and lx 3 both become 1.
    p.Kind = rsData->FieldByName(u"lx").AsInteger() == 2 ? 2 : 1;
    p.CustomerId = rsData->FieldByName(u"did2").AsString();
    p.CustomerName = rsData->FieldByName(u"khmc").AsString();
    p.NoteId = id;
    p.NoteNo = rsData->FieldByName(u"bm").AsString();
    p.Amount = rsData->FieldByName(u"jehj").AsFloat();
    // A false return is reported as the invoice feature not being available, and the list is not
    // reloaded.
    if (!OpenNoteInvoiceEditor(p)) return ShowWarning(u"发票功能尚未开放"_s);
    QueryData();
}

void TfrmWkXsdList::btnCxkpClick()
{
    QString id;
    if (!CurrentId(id)) return;
    if (rsData->FieldByName(u"fphm").AsString().isEmpty()) return ShowWarning(u"没有开票"_s);
    // The invoice id is read from the row as listed, and it is read before the confirmation
    // prompt.
    const QString invoice = rsData->FieldByName(u"fpid").AsString();
    if (!AskYesNo(u"是否取消开票价？"_s)) return;
    data::Query batch;
    batch.SQL = CancelInvoiceSql(id, invoice);
    WebDbTool->ExecSql(batch);
    QueryData();
}

void TfrmWkXsdList::grdDblClick()
{
    QString id;
    if (!CurrentId(id)) return;
    OpenXsdEdit(rsData->FieldByName(u"lx").AsInteger(), 2, id);
}
