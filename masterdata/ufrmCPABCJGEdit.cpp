/*
 * Builds the ABC price dialog from DialogForm rows, returns its values as a CpAbcJgRecord and
 * fills it back from one. OK runs CpAbcJgErrors on the current values and calls accept only when
 * that returns no text. The record Id belongs to the caller, because Record never sets it.
 */
#include "masterdata/ufrmCPABCJGEdit.h"

#include "forms/base/uBaseForms.h"
#include "masterdata/uDialogLayout.h"
#include "common/upublic.h"

#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmCPABCJGEdit::TfrmCPABCJGEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"ABC价格编辑"_s);
    DialogForm form(this);
    edtBM = form.lineRow(u"价格编码"_s);
    edtBM->SetTypingLimit(20);
    edtMc = form.lineRow(u"价格名称"_s);
    edtMc->SetTypingLimit(100);
    edtABC = form.row(u"ABC分类"_s, new QComboBox(this));
    edtABC->addItems({u"A"_s, u"B"_s, u"C"_s});
    // Index -1 leaves no class chosen, so a new entry starts blank instead of silently taking A.
    edtABC->setCurrentIndex(-1);
    edtZK = form.row(u"折    扣"_s, new TRzNumericEdit(this));
    edtZK->SetValue(0);
    btnOk = form.button(u"确定"_s);
    btnCancel = form.button(u"取消"_s);
    connect(btnOk, &QPushButton::clicked, this, [this] { Guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CpAbcJgRecord TfrmCPABCJGEdit::Record() const
{
    // The Id slot is left empty here; an editing caller has to put the row's id back before it
    // saves.
    return {QString(), edtBM->text(), edtMc->text(), edtABC->currentText(), edtZK->Value()};
}

void TfrmCPABCJGEdit::SetRecord(const CpAbcJgRecord& r)
{
    edtBM->setText(r.Bm);
    edtMc->setText(r.Mc);
    // findText gives -1 for anything other than A, B or C, which clears the box instead of keeping
    // the previous choice.
    edtABC->setCurrentIndex(edtABC->findText(r.Abc));
    // The discount is written as text with two decimals, e.g. 0.9 shows as "0.90".
    edtZK->setText(QString::number(r.Zk, 'f', 2));
}

void TfrmCPABCJGEdit::btnOkClick()
{
    const QString errors = CpAbcJgErrors(Record());
    if (!errors.isEmpty()) {
        ShowWarning(errors);
        return;
    }
    accept();
}
