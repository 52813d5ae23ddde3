/*
 * Builds the yearly business-policy dialog: a year spin box and four numeric edits, one each for
 * the shipment, collection and surgery targets and the rebate. OK only accepts, so the caller
 * reads the public editors after exec returns.
 */
#include "masterdata/ufrmKh_ZcEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmKh_ZcEdit::TfrmKh_ZcEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"商业政策"_s);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtND = new QSpinBox(this);
    // The year can only be set between 2010 and 2300.
    edtND->setRange(2010, 2300);
    form->addRow(u"年度"_s, edtND);
    // Each pair holds the address of a member pointer, so the loop creates the editor straight
    // into that member.
    for (auto [edit, caption] : {std::pair{&edtFHZB, u"年度发货指标"_s}, std::pair{&edtHKZB, u"年度回款指标"_s},
                                 std::pair{&edtSSZB, u"年度手术指标"_s}, std::pair{&edtFL, u"年度业绩返利"_s}}) {
        *edit = new TRzNumericEdit(this);
        form->addRow(caption, *edit);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(u"确定(&O)"_s, QDialogButtonBox::AcceptRole);
    auto* cancel = buttons->addButton(u"取消(&C)"_s, QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TfrmKh_ZcEdit::btnOkClick()
{
    accept();
}
