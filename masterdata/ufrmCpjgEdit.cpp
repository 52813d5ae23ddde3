/*
 * The dealer's product-price dialog: the product is chosen through the shared product picker, and
 * OK writes the price for DealerId and that product. New mode first counts the existing prices for
 * the pair and refuses a duplicate, while edit mode updates the pair's row. The caller sets Mode
 * and DealerId before showing it.
 */
#include "masterdata/ufrmCpjgEdit.h"

#include "masterdata/KhSql.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseCodeEdit.h"
#include "forms/base/ufrmSelectCp.h"
#include "server/uWebDbTool.h"
#include "app/session/Session.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmCpjgEdit::TfrmCpjgEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"明细产品价格"_s);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtCP = new TRzButtonEdit(this);
    SwallowKeys(edtCP);
    edtJg = new TRzNumericEdit(this);
    form->addRow(u"产    品"_s, edtCP);
    form->addRow(u"价    格"_s, edtJg);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(u"确定(&O)"_s, QDialogButtonBox::AcceptRole);
    auto* cancel = buttons->addButton(u"取消(&C)"_s, QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, [this] { Guarded([this] { btnOkClick(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtCP, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCPButtonClick(); }); });
    layout->addWidget(buttons);
}

void TfrmCpjgEdit::edtCPButtonClick()
{
    // The picker is made once and reused; the chosen product's code and name go into the button
    // edit.
    TfrmSelectCp& picker = EnsurePicker(ProductPicker);
    if (ShowModal(picker) != QDialog::Accepted)
        return;
    edtCP->SetSID(picker.ResultBm);
    edtCP->SetMC(picker.ResultMc);
}

void TfrmCpjgEdit::btnOkClick()
{
    // The product code is the key, so an empty one stops before any query.
    if (edtCP->SID().isEmpty()) {
        ShowWarning(u"产品不能为空"_s);
        return;
    }
    const QString code = edtCP->SID();
    data::Query q;
    if (Mode == 0) {
        q.SQL = QStringList{PriceCountSql(DealerId, code)};
        WebDbTool->OpenSql(q);
        // Any existing price for this dealer and product blocks a second one.
        if (q.FieldByName(u"cnt").AsInteger() > 0) {
            ShowError(u"此产品价格已经存在"_s);
            return;
        }
        // Closing the count query frees q for the insert.
        q.Close();
        q.SQL = QStringList{InsertPriceSql(DealerId, code, edtJg->Value())};
    } else {
        q.SQL = QStringList{UpdatePriceSql(DealerId, code, edtJg->Value())};
    }
    WebDbTool->ExecSql(q);
    ShowInfo(u"保存成功"_s);
    accept();
}
