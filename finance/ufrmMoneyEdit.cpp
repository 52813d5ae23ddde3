/*
 * Builds the shared money-row dialog: a toolbar, a bold centred title and a two-column grid of
 * captions and editors, with the remark row added by subclasses through AddRemarkRow. On the first
 * show the editors are emptied and the presets applied, and in modes 1 and 2 the row is loaded.
 * Save checks the fields through Checks and MoneyCheckText, builds a MoneyDoc with Record, and
 * sends an insert in mode 0 or an update otherwise.
 */
#include "finance/ufrmMoneyEdit.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectGrid.h"
#include "server/uWebDbTool.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TfrmMoneyEdit::PickWith(TfrmSelectBaseCode*& cache, const QString& key, const QString& caption, uint8_t mode,
                             TRzCustomEdit& edit)
{
    // Key, caption and mode are set again on every pick, before PickInto writes the choice into
    // the edit.
    TfrmSelectBaseCode& p = EnsurePicker(cache);
    p.TableKey = key;
    p.ItemCaption = caption;
    p.SelectMode = mode;
    p.PickInto(edit);
}

void PresetHeadOffice(TRzCustomEdit& Edit)
{
    Edit.SetSID(u"0"_s);
    Edit.SetMC(Settings().CentralWarehouseCaption);
}

TfrmMoneyEdit::TfrmMoneyEdit(MoneyTable Table, const Captions& t, QWidget* parent) : QDialog(parent), Table_(Table)
{
    setWindowTitle(t.Caption);
    auto* outer = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    btnSave = new QPushButton(u"保存"_s, this);
    btnExit = new QPushButton(u"关闭"_s, this);
    toolbar->addWidget(btnSave);
    toolbar->addWidget(btnExit);
    toolbar->addStretch();
    outer->addLayout(toolbar);
    lblTitle = new QLabel(t.Title, this);
    QFont f = lblTitle->font();
    f.setPointSize(16);
    f.setBold(true);
    lblTitle->setFont(f);
    lblTitle->setAlignment(Qt::AlignCenter);
    outer->addWidget(lblTitle);
    Body = new QWidget(this);
    rows_ = new QGridLayout(Body);
    outer->addWidget(Body);

    edtRq = new TRzDateTimeEdit(Body);
    edtBm = new TRzEdit(Body);
    edtKh = new TRzButtonEdit(Body);
    edtJe = new TRzNumericEdit(Body);
    edtBum = new TRzButtonEdit(Body);
    edtRy = new TRzButtonEdit(Body);
    edtBZ = new TRzEdit(Body);
    AddRow(t.Date, edtRq);
    // Both invoice tables label the number row as the invoice number, while receipts and payments
    // label it as the document number.
    AddRow(Table == MoneyTable::Xsfp || Table == MoneyTable::Cgfp ? u"发票号码"_s : u"单据号码"_s, edtBm);
    AddRow(t.Party, edtKh);
    // The party's caption label is the one AddRow has just placed in column 0 of the last row.
    lblKh = qobject_cast<QLabel*>(rows_->itemAtPosition(rows_->rowCount() - 1, 0)->widget());
    AddRow(t.Amount, edtJe);
    AddRow(u"部  门"_s, edtBum);
    AddRow(u"经办人"_s, edtRy);
    // The three picker edits are read-only, so their values come only from the pickers opened by
    // the button or F3.
    for (TRzButtonEdit* e : {edtKh, edtBum, edtRy}) {
        e->setReadOnly(true);
        e->SetButtonShortCut(QKeySequence(Qt::Key_F3));
    }
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    connect(edtBum, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtBumButtonClick(); }); });
    connect(edtRy, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtRyButtonClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { Guarded([this] { btnSaveClick(); }); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
    resize(420, 360);
}

void TfrmMoneyEdit::AddRow(const QString& Caption, QWidget* Control)
{
    const int r = rows_->rowCount();
    rows_->addWidget(new QLabel(Caption, Body), r, 0);
    rows_->addWidget(Control, r, 1);
}

void TfrmMoneyEdit::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // FormShow runs only on the first show, so hiding and showing the dialog again keeps what was
    // typed.
    if (shown_) return;
    shown_ = true;
    Guarded([this] { FormShow(); });
}

void TfrmMoneyEdit::FormShow()
{
    shown_ = true;
    ClearForNew();
    if (Mode == 1 || Mode == 2) LoadDoc();
}

void TfrmMoneyEdit::ClearForNew()
{
    ClearEditors(Body);
    edtJe->SetValue(0);
    // In modes 1 and 2 the date is left here for LoadDoc to fill.
    if (Mode == 0) edtRq->SetDate(ServerTime.date());  // a new row is dated the server's day
    ApplyPresets();
}

void TfrmMoneyEdit::FillCommon(data::DataSet& q)
{
    edtBm->setText(q.FieldByName(u"bm").AsString());
    edtRq->SetDate(q.FieldByName(u"rq").AsDate());
    edtKh->SetSID(q.FieldByName(u"did2").AsString());
    edtKh->SetMC(q.FieldByName(u"dealermc").AsString());
    edtJe->SetValue(q.FieldByName(u"je").AsFloat());
    edtBum->SetSID(q.FieldByName(u"bmid").AsString());
    edtBum->SetMC(q.FieldByName(u"bmmc").AsString());
    edtRy->SetSID(q.FieldByName(u"ryid").AsString());
    edtRy->SetMC(q.FieldByName(u"rymc").AsString());
    edtBZ->setText(q.FieldByName(u"bz").AsString());
}

bool TfrmMoneyEdit::LoadDoc()
{
    rs.Close();
    rs.SQL = QStringList{MoneyDocLoadSql(Table_, Id)};
    WebDbTool->OpenSql(rs);
    if (rs.IsEmpty()) {
        ShowError(u"没有找到数据"_s);
        return false;
    }
    FillCommon(rs);
    return true;
}

MoneyCheck TfrmMoneyEdit::Checks() const
{
    MoneyCheck c;
    c.Rq = edtRq->Date();
    // The empty-date message follows the table: Sk and Fk name the receipt and payment date, and
    // both invoice tables name the invoicing date.
    c.DateText = Table_ == MoneyTable::Sk   ? u"收款日期不能为空"_s
                 : Table_ == MoneyTable::Fk ? u"付款日期不能为空"_s
                                            : u"开票日期不能为空"_s;
    // A number is required only for the two invoice tables, and a party only for receipts and
    // sales invoices.
    c.NeedsNumber = Table_ == MoneyTable::Xsfp || Table_ == MoneyTable::Cgfp;
    c.Bm = edtBm->text();
    c.NeedsParty = Table_ == MoneyTable::Sk || Table_ == MoneyTable::Xsfp;
    c.PartyId = edtKh->SID();
    c.Je = edtJe->Value();
    return c;
}

MoneyDoc TfrmMoneyEdit::Record() const
{
    MoneyDoc d;
    // In mode 0 the Id is empty and goes with the insert in SaveDoc; modes 1 and 2 keep the loaded
    // row's id for the update.
    d.Id = Mode == 0 ? QString() : Id;
    d.Bm = edtBm->text().trimmed();
    d.Rq = edtRq->Date();
    d.DealerId = DealerId;
    d.PartyId = edtKh->SID();
    d.Je = edtJe->Value();
    d.Bmid = edtBum->SID();
    d.Ryid = edtRy->SID();
    d.Bz = edtBZ->text();
    return d;
}

bool TfrmMoneyEdit::SaveDoc(MoneyDoc& Doc)
{
    data::Query q;
    q.SQL = QStringList{Mode == 0 ? MoneyDocInsertSql(Table_, Doc) : MoneyDocUpdateSql(Table_, Doc)};
    WebDbTool->ExecSql(q);
    return true;
}

void TfrmMoneyEdit::btnSaveClick()
{
    const QString refused = MoneyCheckText(Checks());
    if (!refused.isEmpty()) return ShowWarning(refused);
    MoneyDoc doc = Record();
    bool saved = false;
    // The save stops without a message of its own when SaveBatch returns false or SaveDoc reports
    // a refusal.
    if (!SaveBatch(btnSave, [&] { saved = SaveDoc(doc); }) || !saved) return;
    ShowInfo(u"保存成功"_s);
    // A new row empties the form for the next entry, while an edited row stays as saved.
    if (Mode == 0) ClearForNew();
}

void TfrmMoneyEdit::PickParty()
{
    PickDealerInto(*edtKh);
}

void TfrmMoneyEdit::edtKhButtonClick() { PickParty(); }
void TfrmMoneyEdit::edtBumButtonClick() { PickWith(DepartmentPicker, u"RY"_s, u"部门"_s, 0, *edtBum); }
void TfrmMoneyEdit::edtRyButtonClick() { PickWith(SalesmanPicker, u"RY"_s, u"业务员"_s, 2, *edtRy); }

void TfrmMoneyEdit::reject()
{
    // Both Esc in a QDialog and btnExit reach this method, so each way out asks first, and a No
    // keeps the dialog open.
    if (AskYesNo(u"确认要关闭?"_s)) QDialog::reject();
}
