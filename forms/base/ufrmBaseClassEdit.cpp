/*
 * Edits one category row of a code table in mode 0 (new) or 1 (edit). FormShow titles the dialog
 * and, in mode 1, loads the row's code, name, stored path and parent name. edtflButtonClick sets
 * the parent, and btnOkClick checks the fields, then inserts or updates through SendSave, logging
 * in the same request. In mode 1, FormShow must run before the save, because the storedPath_ it
 * loads decides whether the descendants move along with the category.
 */
#include "forms/base/ufrmBaseClassEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "forms/base/uSubtree.h"
#include "forms/base/ufrmBaseCodeEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmBaseClassEdit::TfrmBaseClassEdit(QWidget* parent) : TCodeRowDialog(parent, u"类别编辑"_s)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlTitle);
    layout->addLayout(addFields(this, u"上级"_s));  // the edits stay direct children of the dialog
    lblfl->hide();
    edtfl->hide();
    addButtons(layout);
}

void TfrmBaseClassEdit::FormShow()
{
    // storedPath_ is cleared on each show, so a path loaded for an earlier category never drives a
    // move. Mode 0 stops here with the fields as they are.
    const QString title = CategoryCaption + (Mode == 0 ? u"新增"_s : u"修改"_s);
    pnlTitle->setText(title);
    setWindowTitle(title);
    storedPath_.clear();
    if (Mode != 1)
        return;
    rs->Close();
    // The request returns more than one result. The first carries the row's bm, mc and sjids.
    // Result 2, chosen through SelectResult, gives the parent's name.
    rs->SQL = RowWithCategorySql(TableName, TableName, RecordId);
    WebDbTool->OpenSql(*rs);
    if (!rs->Active() || rs->RecordCount() == 0) {
        ShowError(u"未找到"_s + CategoryCaption + u"数据,id="_s + RecordId);
        return;
    }
    edtBm->setText(rs->FieldByName(u"bm").AsString());
    edtMc->setText(rs->FieldByName(u"mc").AsString());
    storedPath_ = ChildPath(RecordId, rs->FieldByName(u"sjids").AsString());
    WebDbTool->SelectResult(2, *rs);
    edtfl->setText(rs->Active() && rs->RecordCount() > 0 ? rs->FieldByName(u"mc").AsString() : QString());
    rs->Close();
}

void TfrmBaseClassEdit::edtflButtonClick()
{
    const auto picked = PickCategory(TableName, CategoryCaption);
    if (!picked)
        return;
    // Placing a category under itself or a descendant would form a cycle. btnOkClick repeats the
    // check on ParentId and ParentPath, however those were set.
    if (Mode == 1 && IsSelfOrBelow(RecordId, picked->Id, picked->Path)) {
        ShowWarning(u"不能修改为它的下级"_s);
        return;
    }
    ParentId = picked->Id;
    ParentPath = picked->Path;
    edtfl->setText(picked->Mc);
}

void TfrmBaseClassEdit::btnOkClick()
{
    if (edtBm->text().trimmed().isEmpty()) {
        ShowWarning(CategoryCaption + u"编码不能为空"_s);
        return;
    }
    if (edtMc->text().trimmed().isEmpty()) {
        ShowWarning(CategoryCaption + u"名称不能为空"_s);
        return;
    }
    if (Mode == 1 && IsSelfOrBelow(RecordId, ParentId, ParentPath)) {
        ShowWarning(u"不能修改为它的下级"_s);
        return;
    }
    // Blanks only make a code or name missing; what is stored is the text as typed.
    const CodeRow row{edtBm->text(), edtMc->text(), ParentId, ParentPath};
    rs->Close();
    if (Mode == 0) {
        rs->SQL = QStringList{InsertCodeRowSql(TableName, DealerId, row, true)};
        AddSysLog(*rs, SessionLogEntry(u"新增"_s + CategoryCaption, QString(), TableName));
    } else {
        // The descendants follow the category before its own row moves, so none drops out of the subtree.
        rs->SQL.clear();
        // With no stored path, when the row was never loaded, only the row itself is updated. The
        // new path is the category's own path under ParentPath.
        if (!storedPath_.isEmpty()) {
            const QString moved = MoveSubtreeSql(TableName, storedPath_, ChildPath(RecordId, ParentPath));
            if (!moved.isEmpty())
                rs->SQL << moved;
        }
        rs->SQL << UpdateCodeRowSql(TableName, RecordId, row);
        AddSysLog(*rs, SessionLogEntry(u"修改"_s + CategoryCaption, RecordId, TableName));
    }
    if (!SendSave())
        return;
    ClearEditors(this);
    for (QWidget* w : {static_cast<QWidget*>(edtBm), static_cast<QWidget*>(edtMc), static_cast<QWidget*>(edtfl),
                       static_cast<QWidget*>(btnOk)})
        w->setEnabled(Mode != 2);
    ShowInfo(u"保存成功"_s);
    // Mode 1 closes the dialog. Mode 0 stays open for the next category, which keeps ParentId and
    // ParentPath and so lands under the same parent.
    if (Mode == 1) {
        accept();
        return;
    }
    edtBm->setFocus();
}
