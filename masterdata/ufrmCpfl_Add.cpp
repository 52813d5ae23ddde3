/*
 * Shared dialog for app-catalogue classes; the two subclasses supply only the read, insert and
 * update SQL. The caller sets Mode, RecordId and the parent class fields before showing it.
 * FormShow reads the class in edit mode, and 保存 builds an AppClassRecord from the editors and
 * those fields and runs the subclass statement. A new class leaves the dialog open, with code and
 * name cleared for the next one.
 */
#include "masterdata/ufrmCpfl_Add.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "controls/RzMemo.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/uDialogLayout.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmCpfl_Add::TfrmCpfl_Add(QWidget* parent, const QString& Caption, bool SmallClass) : QDialog(parent)
{
    setWindowTitle(Caption);
    DialogForm form(this);
    edtbm = form.lineRow(u"序号"_s);
    edtmc = form.lineRow(u"名称"_s);
    edtdl = form.lineRow(u"大类"_s);
    edtdl->setReadOnly(true);
    // Only the small-class dialog gets the mid-class row and the description memo; in the
    // mid-class dialog edtzl and edtsm stay null, and every use of edtsm checks for that.
    if (SmallClass) {
        edtzl = form.lineRow(u"中类"_s);
        edtzl->setReadOnly(true);
        edtsm = form.memoRow(u"说明"_s);
    }
    Button1 = form.button(u"保存"_s);
    Button2 = form.button(u"关闭"_s);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TfrmCpfl_Add::FormShow()
{
    // In new mode the fields keep whatever the caller put in.
    if (Mode == 1) Guarded([this] { loadRecord(); });
}

void TfrmCpfl_Add::loadRecord()
{
    data::Query q;
    q.SQL = QStringList{readSql()};
    WebDbTool->OpenSql(q);
    // An empty reply leaves every field as it was.
    if (q.RecordCount() == 0) return;
    edtbm->setText(q.FieldByName(u"bm").AsString());
    edtmc->setText(q.FieldByName(u"mc").AsString());
    if (edtsm) edtsm->setPlainText(q.FieldByName(u"cpsm").AsString());
    // The large class shows as a caption built from its code and name.
    edtdl->setText(AppClassCaption(q.FieldByName(u"dlbm").AsString(), q.FieldByName(u"dlmc").AsString()));
}

AppClassRecord TfrmCpfl_Add::record() const
{
    AppClassRecord r;
    // Parent ids, codes and names come from the caller's fields, not from the read-only editors.
    r.Id = RecordId;
    r.Bm = edtbm->text();
    r.Mc = edtmc->text();
    r.DlId = DlId;
    r.DlBm = DlBm;
    r.DlMc = DlMc;
    r.ZlId = ZlId;
    r.ZlBm = ZlBm;
    r.ZlMc = ZlMc;
    // The description is set only where the memo exists; the mid-class record leaves it empty.
    if (edtsm) r.Cpsm = edtsm->toPlainText();
    return r;
}

void TfrmCpfl_Add::Button1Click()
{
    data::Query q;
    q.SQL = QStringList{Mode == 1 ? updateSql(record()) : insertSql(record())};
    WebDbTool->ExecSql(q);
    if (Mode == 1) {
        ShowInfo(u"修改成功"_s);
        accept();
        return;
    }
    ShowInfo(u"保存成功"_s);
    // The description stays for the next class.
    edtbm->clear();
    edtmc->clear();
}

void TfrmCpfl_Add::Button2Click()
{
    reject();
}

// Mid class: no description row, SQL from the mid-class builders.
TfrmCpfl_Add_zl::TfrmCpfl_Add_zl(QWidget* parent) : TfrmCpfl_Add(parent, u"增加产品分类_中类"_s, false) {}

QString TfrmCpfl_Add_zl::readSql() const
{
    return AppMidClassSql(RecordId);
}

QString TfrmCpfl_Add_zl::insertSql(const AppClassRecord& r) const
{
    return AppInsertMidClassSql(r);
}

QString TfrmCpfl_Add_zl::updateSql(const AppClassRecord& r) const
{
    return AppUpdateMidClassSql(r);
}

// Small class: adds the mid-class row and the description, SQL from the small-class builders.
TfrmCpfl_Add_xl::TfrmCpfl_Add_xl(QWidget* parent) : TfrmCpfl_Add(parent, u"增加产品分类_小类"_s, true) {}

QString TfrmCpfl_Add_xl::readSql() const
{
    return AppSmallClassSql(RecordId);
}

QString TfrmCpfl_Add_xl::insertSql(const AppClassRecord& r) const
{
    return AppInsertSmallClassSql(r);
}

QString TfrmCpfl_Add_xl::updateSql(const AppClassRecord& r) const
{
    return AppUpdateSmallClassSql(r);
}
