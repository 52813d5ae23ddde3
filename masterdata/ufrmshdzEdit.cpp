/*
 * Collects one consignee record in five line edits. The opener can fill them with SetRecord and
 * limit their lengths with BindColumnLimits. Button1Click validates with CheckConsignee, hands the
 * record to the opener's Save inside SaveBatch, and accepts only when that succeeds. Button2
 * rejects without checking anything.
 */
#include "masterdata/ufrmshdzEdit.h"

#include "controls/RzEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uColumnLimits.h"
#include "masterdata/uDialogLayout.h"
#include "platform/ui/MessageBoxes.h"

#include <QPushButton>

TfrmShdzEdit::TfrmShdzEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("收货地址"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    DialogForm form(this);
    edtShrxm = form.lineRow(QStringLiteral("收货人"));
    edtShdz = form.lineRow(QStringLiteral("收货地址"));
    edtDh = form.lineRow(QStringLiteral("电话"));
    edtSj = form.lineRow(QStringLiteral("手机"));
    edtYb = form.lineRow(QStringLiteral("邮编"));
    edtShdz->setMinimumWidth(320);
    Button1 = form.button(QStringLiteral("保存"));
    Button2 = form.button(QStringLiteral("取消"));
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

ConsigneeRecord TfrmShdzEdit::Record() const
{
    // The field order matches what SetRecord reads: name, address, telephone, mobile, post code.
    return {edtShrxm->text(), edtShdz->text(), edtDh->text(), edtSj->text(), edtYb->text()};
}

void TfrmShdzEdit::SetRecord(const ConsigneeRecord& r)
{
    edtShrxm->setText(r.Name);
    edtShdz->setText(r.Address);
    edtDh->setText(r.Phone);
    edtSj->setText(r.Mobile);
    edtYb->setText(r.PostCode);
}

void TfrmShdzEdit::BindColumnLimits(const data::DataSet& Source)
{
    LimitToColumn(edtShrxm, Source, u"shrxm");
    LimitToColumn(edtShdz, Source, u"shdz");
    LimitToColumn(edtDh, Source, u"dh");
    LimitToColumn(edtSj, Source, u"sj");
    LimitToColumn(edtYb, Source, u"yb");
}

void TfrmShdzEdit::Button1Click()
{
    // The check runs before any save, so an incomplete record never reaches Save.
    const QString msg = CheckConsignee(Record());
    if (!msg.isEmpty()) {
        ui::ShowError(msg);
        return;
    }
    // A false result from SaveBatch keeps the dialog open with what was typed. Without a Save
    // callback, the dialog accepts right after the check.
    if (Save && !SaveBatch(Button1, [this] { Save(Record()); }))
        return;
    accept();
}
