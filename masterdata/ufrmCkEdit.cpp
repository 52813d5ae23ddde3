/*
 * Warehouse editor built on the base code editor, with the class row hidden and a default checkbox
 * added. LoadRecord lets the base read the record and then takes the default flag from the same
 * reply. btnOkClick checks code and name, builds a WarehouseRecord from the editor's state, sends
 * it through SendSave and then runs the base's finishing steps.
 */
#include "masterdata/ufrmCkEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/CkSql.h"
#include "masterdata/uPageTools.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

TfrmCkEdit::TfrmCkEdit(QWidget* parent) : TfrmBaseCodeEdit(parent)
{
    lblfl->hide();
    edtfl->hide();
    edtmr = new QCheckBox(QStringLiteral("设为默认"), TabSheet1);
    // The cast needs TabSheet1's layout to be a QFormLayout; the empty label places the checkbox
    // under the field column.
    static_cast<QFormLayout*>(TabSheet1->layout())->addRow(QString(), edtmr);
}

void TfrmCkEdit::LoadRecord()
{
    TfrmBaseCodeEdit::LoadRecord();
    // Only edit mode has a stored record, so a new warehouse starts unchecked.
    if (Mode != 1) return;
    // The record is block 1 of the reply the base has just read.
    WebDbTool->SelectResult(1, *rs);
    // A missing block or row leaves the box unchecked; only an mrbz of 1 checks it.
    edtmr->setChecked(rs->Active() && rs->RecordCount() > 0 && rs->FieldByName(u"mrbz").AsInteger() == 1);
    // Closing frees rs for the save statement.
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
    // When SendSave reports failure, the editors keep what was typed.
    if (!SendSave()) return;
    ResetEditors();
    edtmr->setChecked(r.Default);  // the default switch survives the reset
    FinishRecordSave(*this);
}
