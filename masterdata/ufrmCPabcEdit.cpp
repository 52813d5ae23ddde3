/*
 * Shows one product's classes, code, name, size and model read-only, and offers its ABC class from
 * table abc. OK refuses while no class with a non-empty name is chosen. The caller fills the
 * read-only fields and reads the choice from the combo's item data.
 */
#include "masterdata/ufrmCPabcEdit.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/uDialogLayout.h"
#include "platform/data/Query.h"
#include "common/upublic.h"

#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmCPabcEdit::TfrmCPabcEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"产品ABC分类"_s);
    DialogForm form(this);
    // Every displayed product field is a read-only line row; only the class combo can be changed.
    auto shown = [&form](const QString& caption) {
        TRzEdit* e = form.lineRow(caption);
        e->setReadOnly(true);
        return e;
    };
    edtDl = shown(u"大类"_s);
    edtXL = shown(u"小类"_s);
    edtCPBM = shown(u"产品编码"_s);
    edtCPMC = shown(u"产品名称"_s);
    edtGG = shown(u"规格"_s);
    edtXH = shown(u"型号"_s);
    edtABC = form.row(u"所属分类"_s, new QComboBox(this));
    Button1 = form.button(u"确定"_s);
    Button2 = form.button(u"取消"_s);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TfrmCPabcEdit::FormCreate()
{
    data::Query rs;
    // Classes come in code order. The name serves as both the shown text and the item data, so a
    // caller stores the name.
    rs.SQL = QStringList{u"select * from abc order by bm"_s};
    WebDbTool->OpenSql(rs);
    const int iMc = rs.FieldIndex(u"mc");
    for (int r = 0; r < rs.RecordCount(); ++r)
        edtABC->addItem(rs.StringAt(r, iMc), rs.StringAt(r, iMc));
    // No class is chosen until the caller selects one, e.g. through findData.
    edtABC->setCurrentIndex(-1);
}

void TfrmCPabcEdit::Button1Click()
{
    // Both checks matter: index -1 means nothing is chosen, and a class row with an empty name
    // yields empty data.
    if (edtABC->currentIndex() < 0 || edtABC->currentData().toString().isEmpty()) {
        ShowWarning(u"ABC类别不能为空"_s);
        return;
    }
    accept();
}
