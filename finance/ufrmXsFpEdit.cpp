/*
 * Sales-invoice editor built on TfrmMoneyEdit: it adds the note field and two radio pairs (kind
 * and blue/red) to the body. LoadDoc reads the invoice, choosing the result block by its kind.
 * SaveDoc first refuses a note already invoiced elsewhere, then inserts or updates. The Loading
 * flag is set for the whole load, so the kind change it makes does not empty the customer that was
 * just filled.
 */
#include "finance/ufrmXsFpEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uInvoiceMark.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Both buttons share the group box as their parent, so only one of them can be checked. The first
// is checked, so index 0 is the starting state.
QGroupBox* RadioPair(QWidget* parent, const QString& first, const QString& second, QRadioButton*& a,
                     QRadioButton*& b)
{
    auto* box = new QGroupBox(parent);
    auto* row = new QHBoxLayout(box);
    a = new QRadioButton(first, box);
    b = new QRadioButton(second, box);
    row->addWidget(a);
    row->addWidget(b);
    a->setChecked(true);
    return box;
}

}  // namespace

TfrmXsFpEdit::TfrmXsFpEdit(QWidget* parent)
    : TfrmMoneyEdit(MoneyTable::Xsfp, {u"发票"_s, u"销售发票"_s, u"开票日期"_s, u"客  户"_s, u"发票金额"_s}, parent)
{
    edtxsd = new TRzButtonEdit(Body);
    edtxsd->setReadOnly(true);  // the note comes from the opener or the stored invoice only
    edtxsd->SetButtonShortCut(QKeySequence(Qt::Key_F3));
    edtlx = RadioPair(Body, u"经销商"_s, u"医院"_s, rbDealer, rbHospital);
    edtHzbz = RadioPair(Body, u"蓝字发票"_s, u"红字发票"_s, rbBlue, rbRed);
    AddRow(u"销售单"_s, edtxsd);
    AddRow(u"类    型"_s, edtlx);
    AddRow(QString(), edtHzbz);
    AddRemarkRow();
    // toggled fires when rbHospital is checked and when it is unchecked, so every kind change
    // reaches the handler; rbRed does the same for colour.
    connect(rbHospital, &QRadioButton::toggled, this, [this] { edtlxClick(); });
    connect(rbRed, &QRadioButton::toggled, this, [this] { edtHzbzClick(); });
}

int TfrmXsFpEdit::KindIndex() const { return rbHospital->isChecked() ? 1 : 0; }
// Any index other than 1 selects the first button; for example, a stored lx of 0 gives index -1,
// which selects dealer.
void TfrmXsFpEdit::SetKindIndex(int i) { (i == 1 ? rbHospital : rbDealer)->setChecked(true); }
int TfrmXsFpEdit::RedIndex() const { return rbRed->isChecked() ? 1 : 0; }
void TfrmXsFpEdit::SetRedIndex(int i) { (i == 1 ? rbRed : rbBlue)->setChecked(true); }

void TfrmXsFpEdit::edtlxClick()
{
    if (Loading) return;
    edtKh->ClearEditorValue();
}

void TfrmXsFpEdit::edtHzbzClick()
{
    QPalette p = lblTitle->palette();
    p.setColor(QPalette::WindowText, RedIndex() == 1 ? Qt::red : Qt::black);
    lblTitle->setPalette(p);
}

void TfrmXsFpEdit::PresetSalesNote(int Kind, const QString& CustomerId, const QString& CustomerName,
                                   const QString& NoteId, const QString& NoteNo, double Amount)
{
    // The kind is set before the customer because a kind change outside loading empties edtKh.
    // Kind is 1-based: Kind 2 gives index 1, which is hospital.
    Mode = 0;
    FormShow();
    edtRq->SetDate(ServerTime.date());
    SetKindIndex(Kind - 1);
    edtKh->SetSID(CustomerId);
    edtKh->SetMC(CustomerName);
    edtxsd->SetSID(NoteId);
    edtxsd->SetMC(NoteNo);
    edtJe->SetValue(Amount);
}

bool TfrmXsFpEdit::LoadDoc()
{
    Loading = true;
    // Reset clears Loading on every way out, including the early false return and a thrown server
    // error.
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{Loading};
    rs.Close();
    rs.SQL = SalesInvoiceLoadSql(Id);
    WebDbTool->OpenSql(rs);
    // When the first result has lx 1, the named row is read from block 2; when it has any other
    // lx, or no row, it is read from block 3.
    const int block = !rs.IsEmpty() && rs.FieldByName(u"lx").AsInteger() == 1 ? 2 : 3;
    data::Query named;
    WebDbTool->SelectResult(block, named);
    if (!named.Active() || named.IsEmpty()) {
        ShowError(u"没有找到数据"_s);
        return false;
    }
    FillCommon(named);
    edtxsd->SetSID(named.FieldByName(u"xsdid").AsString());
    edtxsd->SetMC(named.FieldByName(u"xsdbm").AsString());
    // Kind is set while Loading is still true, so the customer FillCommon wrote stays.
    SetRedIndex(named.FieldByName(u"hzbz").AsInteger());
    SetKindIndex(named.FieldByName(u"lx").AsInteger() - 1);
    return true;
}

MoneyDoc TfrmXsFpEdit::Record() const
{
    MoneyDoc d = TfrmMoneyEdit::Record();
    d.XsdId = edtxsd->SID();
    // With no note id the number is left empty, whatever text the field shows.
    d.XsdBm = edtxsd->SID().isEmpty() ? QString() : edtxsd->text();
    // Stored 1-based: dealer 1, hospital 2; Hzbz is 0 for blue and 1 for red.
    d.Lx = KindIndex() + 1;
    d.Hzbz = RedIndex();
    d.Dmc = edtKh->text();
    return d;
}

bool TfrmXsFpEdit::SaveDoc(MoneyDoc& Doc)
{
    // A note invoiced by another invoice keeps that invoice; its own invoice may be saved again.
    if (!Doc.XsdId.isEmpty()) {
        data::Query note;
        note.SQL = QStringList{NoteInvoiceStateSql(Doc.XsdId)};
        WebDbTool->OpenSql(note);
        // An edit passes its own Id so that the note's invoice being this one does not block the
        // save; a new invoice passes an empty id.
        if (!note.IsEmpty() && NoteInvoicedByOther(note.FieldByName(u"fphm").AsString(),
                                                    note.FieldByName(u"fpid").AsString(), Mode == 0 ? QString() : Id)) {
            ShowWarning(u"已经开票"_s);
            return false;
        }
    }
    // Doc is a reference, so the caller sees the new id.
    if (Mode == 0) Doc.Id = GetSeqValue(u"did"_s);
    data::Query q;
    q.SQL = SalesInvoiceSaveSql(Doc, Mode != 0, OperatorId);
    WebDbTool->ExecSql(q);
    return true;
}

void TfrmXsFpEdit::PickParty()
{
    // Index 0 picks a dealer; otherwise a hospital from the YY picker.
    if (KindIndex() == 0)
        PickDealerInto(*edtKh);
    else
        PickWith(HospitalPicker, u"YY"_s, u"医院"_s, 2, *edtKh);
}
