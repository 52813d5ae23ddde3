/*
 * Builds a dialog for a bulk edit of follow-up rows with four optional fields: surgery date,
 * hospital, patient and inpatient number, each with a check box beside it. The hospital comes from
 * a picker. OK closes the dialog as accepted only when every ticked field has a value, and the
 * caller then reads the boxes and editors.
 */
#include "finance/ufrmGtmxEdit.h"

#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "controls/RzEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmGtmxEdit::TfrmGtmxEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"跟台数据修改"_s);
    auto* grid = new QGridLayout(this);
    chk_ssrq = new QCheckBox(u"手术日期"_s, this);
    chk_yy = new QCheckBox(u"医院"_s, this);
    chk_br = new QCheckBox(u"病人"_s, this);
    chk_zyh = new QCheckBox(u"住院号"_s, this);
    edtSsrq = new TRzDateTimeEdit(this);
    edtYY = new TRzButtonEdit(this);
    edtYY->setReadOnly(true);
    edtBr = new QLineEdit(this);
    edtZyh = new QLineEdit(this);
    // Each pair fills one grid row, with the check box in column 0 and the editor in column 1, so
    // r ends at 4 and the buttons take row 4 across both columns.
    const std::pair<QCheckBox*, QWidget*> rows[] = {{chk_ssrq, edtSsrq}, {chk_yy, edtYY}, {chk_br, edtBr}, {chk_zyh, edtZyh}};
    int r = 0;
    for (auto [chk, edit] : rows) {
        grid->addWidget(chk, r, 0);
        grid->addWidget(edit, r++, 1);
    }
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(u"保存"_s, this);
    auto* cancel = new QPushButton(u"取消"_s, this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, r, 0, 1, 2);
    connect(edtYY->Button(), &QToolButton::clicked, this, [this] { Guarded([this] { edtYYButtonClick(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { Guarded([this] { btnOkClick(); }); });
    // Cancel goes straight to reject and skips the checks.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmGtmxEdit::edtYYButtonClick()
{
    // EnsurePicker hands back the picker held in HospitalPicker, which is set up for hospitals
    // before each pick; PickInto is the only way the read-only edtYY gets a value.
    TfrmSelectBaseCode& p = EnsurePicker(HospitalPicker);
    p.TableKey = u"YY"_s;
    p.ItemCaption = u"医院"_s;
    p.SelectMode = 2;
    p.PickInto(*edtYY);
}

void TfrmGtmxEdit::btnOkClick()
{
    const struct {
        QCheckBox* chk;
        bool empty;
        QWidget* edit;
        const char16_t* message;
    } checks[] = {
        {chk_ssrq, !edtSsrq->Date().isValid(), edtSsrq, u"请录入手术日期"},
        {chk_yy, edtYY->SID().isEmpty(), edtYY, u"请选择医院"},
        {chk_br, edtBr->text().trimmed().isEmpty(), edtBr, u"请录入病人"},
        {chk_zyh, edtZyh->text().trimmed().isEmpty(), edtZyh, u"请录入住院号"},
    };
    // The checks run in table order, so with date and patient both ticked and empty, only the date
    // warning shows and focus goes to the date edit.
    for (const auto& c : checks)
        if (c.chk->isChecked() && c.empty) {
            ShowWarning(QString::fromUtf16(c.message));
            c.edit->setFocus();
            return;
        }
    accept();
}
