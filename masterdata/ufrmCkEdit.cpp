#include "masterdata/ufrmCkEdit.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/CkSql.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

TfrmCkEdit::TfrmCkEdit(QWidget* parent) : TfrmBaseCodeEdit(parent)
{
    lblfl->hide();
    edtfl->hide();
    edtmr = new QCheckBox(QStringLiteral("设为默认"), TabSheet1);
    static_cast<QFormLayout*>(TabSheet1->layout())->addRow(QString(), edtmr);
}

void TfrmCkEdit::LoadRecord()
{
    if (Mode != 1) {
        TfrmBaseCodeEdit::LoadRecord();
        return;
    }
    rs->Close();
    rs->SQL = RowWithCategorySql(TableName, CategoryTable, RecordId);
    WebDbTool->OpenSql(*rs);
    if (!rs->Active() || rs->RecordCount() == 0) {
        ShowError(QStringLiteral("未找到") + RecordCaption + QStringLiteral("数据,id=") + QuotedStr(RecordId));
        return;
    }
    edtBm->setText(rs->FieldByName(u"bm").AsString());
    edtMc->setText(rs->FieldByName(u"mc").AsString());
    edtmr->setChecked(rs->FieldByName(u"mrbz").AsInteger() == 1);
    CategoryId = rs->FieldByName(u"sjid").AsString();
    CategoryPath = rs->FieldByName(u"sjids").AsString();
    WebDbTool->SelectResult(2, *rs);
    if (rs->Active() && rs->RecordCount() > 0) {
        CategoryId = rs->FieldByName(u"id").AsString();
        CategoryPath = rs->FieldByName(u"sjids").AsString() + u'.' + CategoryId;
    }
    rs->Close();
}

void TfrmCkEdit::btnOkClick()
{
    const QString refusal = CheckWarehouse(RecordCaption, edtBm->text(), edtMc->text());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    WarehouseRecord r;
    r.Mode = Mode;
    r.TableName = TableName;
    r.RecordId = RecordId;
    r.DealerId = DealerId;
    r.Code = edtBm->text();
    r.Name = edtMc->text();
    r.CategoryId = CategoryId;
    r.CategoryPath = CategoryPath;
    r.Default = edtmr->isChecked();
    rs->Close();
    rs->SQL = SaveWarehouseSql(r, SessionLogEntry({}, {}, {}));
    WebDbTool->ExecSql(*rs);
    ResetEditors();
    edtmr->setChecked(r.Default);  // the default switch survives the reset
    ShowInfo(QStringLiteral("保存成功"));
    if (Mode == 1) {
        accept();
        return;
    }
    if (edtBm->isEnabled()) edtBm->setFocus();
}
