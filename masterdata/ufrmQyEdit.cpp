/*
 * Edits one region: code, name and parent. The constructor puts the parent combo first in the base
 * form and hides the base category field. LoadRecord (mode 1) reads the row and, from a second
 * result set, its parent, then fillParents lists the choices. CategoryId and CategoryPath are
 * shared by all three steps, and btnOkClick rebuilds them from the combo before inserting or
 * updating with a log line.
 */
#include "masterdata/ufrmQyEdit.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/RegionSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

TfrmQyEdit::TfrmQyEdit(QWidget* parent) : TfrmBaseCodeEdit(parent)
{
    edtSjfl = new QComboBox(TabSheet1);
    // The cast relies on TabSheet1's layout being a QFormLayout; row 0 puts the parent above the
    // base fields.
    auto* form = static_cast<QFormLayout*>(TabSheet1->layout());
    form->insertRow(0, u"上级分类"_s, edtSjfl);
    lblfl->hide();
    edtfl->hide();
}

void TfrmQyEdit::LoadRecord()
{
    rs->Close();
    // Cleared first so a new region passes no old path.
    oldSjids_.clear();
    if (Mode == 1) {
        rs->SQL = RowWithCategorySql(TableName, CategoryTable, RecordId);
        WebDbTool->OpenSql(*rs);
        if (!rs->Active() || rs->RecordCount() == 0) {
            ShowError(u"未找到"_s + RecordCaption + u"数据,id="_s + QuotedStr(RecordId));
            return;
        }
        edtBm->setText(rs->FieldByName(u"bm").AsString());
        edtMc->setText(rs->FieldByName(u"mc").AsString());
        oldSjids_ = rs->FieldByName(u"sjids").AsString();
        // The same request's second result set holds the parent: sjids "0.3" and id "7" give
        // CategoryPath "0.3.7", the form the combo data uses, so findData can match it.
        WebDbTool->SelectResult(2, *rs);
        if (rs->Active() && rs->RecordCount() > 0) {
            CategoryId = rs->FieldByName(u"id").AsString();
            CategoryPath = rs->FieldByName(u"sjids").AsString() + u'.' + CategoryId;
        }
        rs->Close();
    }
    fillParents();
}

void TfrmQyEdit::fillParents()
{
    rs->SQL = QStringList{ParentChoicesSql(CategoryId, DealerId)};
    WebDbTool->OpenSql(*rs);
    edtSjfl->clear();
    for (int r = 1; r <= rs->RecordCount(); ++r) {
        rs->SetRecNo(r);
        const QString id = rs->FieldByName(u"id").AsString();
        // Item data is id, '|', then sjids plus '.' plus id: id "7" with sjids "0.3" stores
        // "7|0.3.7".
        edtSjfl->addItem(rs->FieldByName(u"mc").AsString(), id + u'|' + rs->FieldByName(u"sjids").AsString() + u'.' + id);
    }
    rs->Close();
    // With no choices at the root level, a single item with value "0" stands for the root.
    if (edtSjfl->count() == 0 && (CategoryId.isEmpty() || CategoryId == u"0")) {
        edtSjfl->addItem(CategoryCaption, u"0"_s);
        edtSjfl->setCurrentIndex(0);
        return;
    }
    // When no item has this exact data, findData gives -1 and the combo shows no selection.
    edtSjfl->setCurrentIndex(edtSjfl->findData(CategoryId + u'|' + CategoryPath));
}

void TfrmQyEdit::btnOkClick()
{
    QString messages;
    // Both messages are gathered so the user sees every empty field in one warning.
    if (edtBm->text().trimmed().isEmpty())
        messages += RecordCaption + u"编码不能为空"_s + u"\r\n"_s;
    if (edtMc->text().trimmed().isEmpty())
        messages += RecordCaption + u"名称不能为空"_s;
    if (!messages.isEmpty()) {
        ShowWarning(messages);
        return;
    }
    const QString value = edtSjfl->currentData().toString();
    // An empty or "0" value files the region at the root, with path "0".
    if (value.isEmpty() || value == u"0") {
        CategoryId = u"0"_s;
        CategoryPath = u"0"_s;
    } else {
        // The split is at the first '|': "7|0.3.7" gives id "7" and path "0.3.7".
        CategoryId = value.section(u'|', 0, 0);
        CategoryPath = value.section(u'|', 1);
    }
    const CodeRow row{edtBm->text(), edtMc->text(), CategoryId, CategoryPath};
    rs->Close();
    if (Mode == 0) {
        rs->SQL = QStringList{InsertCodeRowSql(TableName, DealerId, row, true)};
        AddSysLog(*rs, SessionLogEntry(u"新增"_s + RecordCaption, QString(), TableName));
    } else {
        // The update receives the path as loaded as well as the new parent and path.
        rs->SQL = UpdateRegionSql({RecordId, row.Bm, row.Mc, CategoryId, CategoryPath}, oldSjids_);
        AddSysLog(*rs, SessionLogEntry(u"修改"_s + RecordCaption, RecordId, TableName));
    }
    WebDbTool->ExecSql(*rs);
    ShowInfo(u"保存成功"_s);
    // An edit closes the dialog; after an insert the dialog stays open with the fields cleared and
    // the parent kept, for the next region.
    if (Mode == 1) {
        accept();
        return;
    }
    edtBm->clear();
    edtMc->clear();
    edtBm->setFocus();
}
