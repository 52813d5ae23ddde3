/*
 * Builds the sales-note lists. A shared base adds a customer filter, a "view shipment" menu action
 * and red text for rows whose hzbz is 1. The company's list adds the query, edit and
 * invoice-request actions. Edit and invoice request first reread the current note from the server
 * through readNote, so their checks use its current state rather than the grid's copy. Each of
 * those two then requeries the list.
 */
#include "documents/ufrmXsqrdList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/ufrmXsdEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/uVouchSql.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

TfrmXsdNotesList::TfrmXsdNotesList(const QString& Key, const QString& Title, const QString& PartyCaption,
                                   QWidget* owner)
    : TfrmBaseList(owner)
{
    DictKey = Key;
    lblTitle->setText(Title);
    // Only labels that are direct children of Panel1 with the exact text 日期 are respaced, which
    // lines them up with the two-character-plus-space captions.
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"日期"_s) l->setText(u"日  期"_s);
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setReadOnly(true);
    edtKh->SetButtonShortCut(QKeySequence(Qt::Key_F3));
    // Inserting at count()-1 puts the caption, and then the picker, just ahead of the layout's
    // last item.
    FilterLayout->insertWidget(FilterLayout->count() - 1, new QLabel(PartyCaption, Panel1));
    FilterLayout->insertWidget(FilterLayout->count() - 1, edtKh);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    N2 = new QAction(u"查看发货单"_s, this);
    connect(N2, &QAction::triggered, this, [this] { Guarded([this] { N2Click(); }); });
}

void TfrmXsdNotesList::InitFrame()
{
    TfrmBaseList::InitFrame();
    // N2 goes before the first existing action. On an empty menu, value(0) yields a null pointer
    // and insertAction appends it instead.
    PopupMenu1->insertAction(PopupMenu1->actions().value(0), N2);
    grd->SetRowColours([this](int row) {
        ui::RowColours c;
        const int f = rsData->FieldIndex(u"hzbz");
        // If hzbz is missing, or the row is past the record count, the row keeps the default
        // colours.
        if (f >= 0 && row < rsData->RecordCount() && data::valueToInt(rsData->ValueAt(row, f)) == 1) c.Text = Qt::red;
        return c;
    });
}

void TfrmXsdNotesList::edtKhButtonClick()
{
    PickDealerInto(*edtKh);
}

XsdListFilter TfrmXsdNotesList::Filter() const
{
    return {edtRq1->Date(), edtRq2->Date(), edtKh->SID()};
}

bool TfrmXsdNotesList::CurrentId(QString& Id) const
{
    if (!rsData->Active() || rsData->IsEmpty()) return false;
    Id = rsData->FieldByName(u"id").AsString();
    return !Id.isEmpty();
}

void TfrmXsdNotesList::N2Click()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString fhdid = rsData->FieldByName(u"fhdid").AsString();
    if (fhdid.isEmpty()) return;
    // The shipment editor opens in mode 2 (view), under the note's own lx kind.
    OpenDocumentEditor(u"TfrmFhdEdit"_s, rsData->FieldByName(u"lx").AsInteger(), 2, fhdid);
}

TfrmXsqrdList::TfrmXsqrdList(QWidget* owner)
    : TfrmXsdNotesList(u"XSD_LIST"_s, u"销售确认单管理"_s, u"客  户"_s, owner)
{
    BtnOK = addButton(u"开票申请"_s);
    // A note is made from its shipment; its delete would also take every other note's quantities off it.
    btnNew->hide();
    btnDel->hide();
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(BtnOK, &QToolButton::clicked, this, [this] { Guarded([this] { BtnOKClick(); }); });
}

void TfrmXsqrdList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{XsqrdListSql(DealerId, Filter())};
    WebDbTool->OpenSql(*rsData);
}

bool TfrmXsqrdList::readNote(QString& Id)
{
    if (!CurrentId(Id)) return false;
    rs->Close();
    rs->SQL = QStringList{XsdRowSql(Id)};
    WebDbTool->OpenSql(*rs);
    if (!rs->IsEmpty()) return true;
    QueryData();  // deleted meanwhile
    return false;
}

void TfrmXsqrdList::btnEditClick()
{
    QString id;
    if (!readNote(id)) return;
    EditWindowCheck check;
    check.ServerTime = ServerTime;
    check.DocDate = rs->FieldByName(u"rq").AsDateTime();
    check.OutWarehouse = IsOutWarehouse;
    // All reasons are collected first. Any reason at all still opens the note, but in mode 2
    // (view) instead of mode 1.
    QString reasons = EditWindowReasons(check, u"超过修改时限不能修改"_s);
    if (rs->FieldByName(u"fpsqzt").AsInteger() > 0) reasons += u"已经申请开票，不能修改\r\n"_s;
    if (!reasons.isEmpty()) ShowWarning(reasons.trimmed());
    OpenXsdEdit(rsData->FieldByName(u"lx").AsInteger(), reasons.isEmpty() ? 1 : 2, id);
    QueryData();
}

void TfrmXsqrdList::BtnOKClick()
{
    QString id;
    if (!readNote(id)) return;
    // Already invoiced is checked before already requested, and only then is the user asked.
    if (!rs->FieldByName(u"fphm").AsString().isEmpty()) return ShowWarning(u"已经开票"_s);
    if (rs->FieldByName(u"fpsqzt").AsInteger() > 0) return ShowWarning(u"已经申请开票"_s);
    if (!AskYesNo(u"确认要申请开票吗？"_s)) return;
    data::Query batch;
    batch.SQL = QStringList{InvoiceRequestSql(id)};
    AddSysLog(batch, u"销售单申请开票"_s, id, QString(), u"xsd"_s);
    // The request and its log entry go in one batch; afterwards the list is requeried so the row
    // shows its new state.
    WebDbTool->ExecSql(batch);
    QueryData();
}
