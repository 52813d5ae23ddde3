/*
 * Reassigns salesmen across the dealers of one region in a single logged statement. The conditions
 * group picks the region and the current salesman, regional manager and sales director. The update
 * group picks the new ones, and every staff box opens the same "RY" picker through PickStaff.
 * RzButton1Click asks for confirmation, requires a region, and stops when BatchUpdateSql returns
 * no statement.
 */
#include "masterdata/ufrmKhBatchUpdate.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "forms/base/ufrmBaseCodeEdit.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "masterdata/KhListSql.h"
#include "platform/ui/MessageBoxes.h"
#include "server/uWebDbTool.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmKhBatchUpdate::TfrmKhBatchUpdate(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"数据更新"_s);
    auto* layout = new QVBoxLayout(this);
    auto addGroup = [this, layout](const QString& title) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        layout->addWidget(box);
        return form;
    };
    auto staff = [this](QFormLayout* form, const QString& caption) {
        auto* e = new TRzButtonEdit(this);
        SwallowKeys(e);
        form->addRow(caption, e);
        connect(e, &TRzButtonEdit::ButtonClick, this, [this, e] { Guarded([this, e] { edtXsjlButtonClick(e); }); });
        return e;
    };
    QFormLayout* cond = addGroup(u"更新条件"_s);
    edtQy = new TRzButtonEdit(this);
    SwallowKeys(edtQy);
    cond->addRow(u"所属区域"_s, edtQy);
    connect(edtQy, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtQyButtonClick(); }); });
    edtXsjl = staff(cond, u"销售经理"_s);
    edtDqjl = staff(cond, u"大区经理"_s);
    edtXszj = staff(cond, u"销售总监"_s);
    QFormLayout* data = addGroup(u"更新数据"_s);
    edtxsjl2 = staff(data, u"销售经理"_s);
    edtDqjl2 = staff(data, u"大区经理"_s);
    edtXszj2 = staff(data, u"销售总监"_s);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* ok = new QPushButton(u"确定更新"_s, this);
    auto* close = new QPushButton(u"关闭"_s, this);
    bottom->addWidget(ok);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, [this] { Guarded([this] { RzButton1Click(); }); });
    // Closing rejects the dialog, while a completed update leaves it open for another run.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmKhBatchUpdate::edtQyButtonClick()
{
    // The picked region keeps its id in SID, its path in BM and its name in MC.
    const auto picked = PickCategory(u"QY"_s, u"区域"_s);
    if (!picked)
        return;
    edtQy->SetSID(picked->Id);
    edtQy->SetBM(picked->Path);
    edtQy->SetMC(picked->Mc);
}

void PickStaff(TRzButtonEdit& Edit)
{
    TfrmSelectBaseCode picker;
    picker.TableKey = u"RY"_s;
    picker.ItemCaption = u"人员"_s;
    picker.SelectMode = 2;
    picker.PickInto(Edit);
}

void TfrmKhBatchUpdate::edtXsjlButtonClick(TRzButtonEdit* Edit)
{
    PickStaff(*Edit);
}

void TfrmKhBatchUpdate::RzButton1Click()
{
    // Confirmation comes before any input check.
    if (!AskYesNo(u"请确定更新条件!!!是否确定更新?"_s))
        return;
    if (edtQy->SID().isEmpty()) {
        ShowError(u"区域不能为空"_s);
        edtxsjl2->setFocus();
        return;
    }
    BatchUpdate u;
    // The condition boxes pass only ids, while each update box passes its name as well as its id.
    u.RegionId = edtQy->SID();
    u.XsjlId = edtXsjl->SID();
    u.DqjlId = edtDqjl->SID();
    u.XszjId = edtXszj->SID();
    u.XsjlId2 = edtxsjl2->SID();
    u.XsjlMc2 = edtxsjl2->MC();
    u.DqjlId2 = edtDqjl2->SID();
    u.DqjlMc2 = edtDqjl2->MC();
    u.XszjId2 = edtXszj2->SID();
    u.XszjMc2 = edtXszj2->MC();
    const QString sql = BatchUpdateSql(u);
    // An empty statement means there is nothing to set, so nothing is sent.
    if (sql.isEmpty()) {
        ShowError(u"更新数据不能为空"_s);
        edtxsjl2->setFocus();
        return;
    }
    data::Query q;
    q.SQL = QStringList{sql};
    // The log entry carries no record id or table.
    AddSysLog(q, SessionLogEntry(u"批量更新经销商数据"_s, QString(), QString()));
    WebDbTool->ExecSql(q);
    ShowInfo(u"更新成功"_s);
}
