/*
 * Two small dialogs that edit a class's code and name: the ABC class, which has a note and a
 * uniqueness check, and the price category, which has neither. Both share the dialog layout and
 * the empty-field check. Both save through statements from PriceClassSql and close with Accepted
 * after the success message.
 */
#include "masterdata/ufrmABCEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/PriceClassSql.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The form rows, then OK and Cancel under them; OK runs Ok guarded.
QFormLayout* BuildDialog(QDialog& Dialog, QPushButton*& OkButton, const std::function<void()>& Ok)
{
    auto* layout = new QVBoxLayout(&Dialog);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkButton = new QPushButton(u"确定(&O)"_s, &Dialog);
    auto* cancel = new QPushButton(u"取消(&C)"_s, &Dialog);
    buttons->addWidget(OkButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // OK does not close the dialog: btnOkClick calls accept only after a successful save, so a
    // failed check leaves the dialog open. Cancel rejects directly.
    QObject::connect(OkButton, &QPushButton::clicked, &Dialog, [Ok] { Guarded(Ok); });
    QObject::connect(cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
    return form;
}

TRzEdit* AddEdit(QFormLayout* Form, QWidget* Parent, const QString& Caption, int Limit)
{
    auto* e = new TRzEdit(Parent);
    e->SetTypingLimit(Limit);
    Form->addRow(Caption, e);
    return e;
}

}  // namespace

QString ClassCodeNameError(const QString& Code, const QString& Name)
{
    // The code is checked first, so at most one message returns; only an empty text fails, and
    // spaces pass.
    if (Code.isEmpty())
        return u"编码不能为空"_s;
    if (Name.isEmpty())
        return u"名称不能为空"_s;
    return {};
}

TfrmABCEdit::TfrmABCEdit(QWidget* parent) : QDialog(parent), rs(new data::Query(this))
{
    setWindowTitle(u"ABC分类"_s);
    QFormLayout* form = BuildDialog(*this, btnOk, [this] { btnOkClick(); });
    edtBm = AddEdit(form, this, u"编码"_s, 20);
    edtMc = AddEdit(form, this, u"名称"_s, 100);
    edtBz = AddEdit(form, this, u"备注"_s, 100);
}

void TfrmABCEdit::btnOkClick()
{
    const QString error = ClassCodeNameError(edtBm->text(), edtMc->text());
    if (!error.isEmpty()) {
        ShowError(error);
        return;
    }
    // A new record passes an empty old code and an edit passes OldCode; the same value goes to
    // both the clash query and the save.
    const QString old = Mode == 1 ? OldCode : QString();
    // Classes are joined by name and found by code everywhere: both stay unique.
    rs->Close();
    rs->SQL = QStringList{AbcClashSql(edtBm->text(), edtMc->text(), old)};
    WebDbTool->OpenSql(*rs);
    // The query returns counts in columns bm and mc, and any count above zero means the value is
    // taken.
    const bool codeHeld = rs->FieldByName(u"bm").AsInteger() > 0;
    const bool nameHeld = rs->FieldByName(u"mc").AsInteger() > 0;
    rs->Close();
    if (codeHeld || nameHeld) {
        // When both the code and the name clash, the code is reported.
        ShowError(codeHeld ? u"该编码已经存在"_s : u"该名称已经存在"_s);
        return;
    }
    // rs was closed above and is reused here for the write.
    rs->SQL = SaveAbcSql(edtBm->text(), edtMc->text(), edtBz->text(), old);
    WebDbTool->ExecSql(*rs);
    ShowInfo(u"保存成功"_s);
    accept();
}

TfrmDcjgEdit::TfrmDcjgEdit(QWidget* parent) : QDialog(parent), rs(new data::Query(this))
{
    setWindowTitle(u"带采价格类别"_s);
    QFormLayout* form = BuildDialog(*this, btnOk, [this] { btnOkClick(); });
    edtBm = AddEdit(form, this, u"编码"_s, 20);
    edtMc = AddEdit(form, this, u"名称"_s, 100);
}

void TfrmDcjgEdit::btnOkClick()
{
    const QString error = ClassCodeNameError(edtBm->text(), edtMc->text());
    if (!error.isEmpty()) {
        ShowError(error);
        return;
    }
    rs->Close();
    // There is no clash check here. TableName, and for an edit RecordId, must be set by the caller
    // before OK; a new record passes an empty id.
    rs->SQL = QStringList{SaveDcjgSql(TableName, Mode == 1 ? RecordId : QString(), edtBm->text(), edtMc->text())};
    WebDbTool->ExecSql(*rs);
    ShowInfo(u"保存成功"_s);
    accept();
}
