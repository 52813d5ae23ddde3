/*
 * Operator editor built on the base code editor, with the class row hidden. OK checks code and
 * name, refuses a code the count query reports as taken, and saves an OperatorRecord. A new
 * operator also gets the DES hex of its code as its initial password value.
 */
#include "masterdata/ufrmCzyEdit.h"

#include "app/session/Session.h"
#include "common/Des.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/CzySql.h"
#include "masterdata/uPageTools.h"

#include <QLabel>

TfrmCzyEdit::TfrmCzyEdit(QWidget* parent) : TfrmBaseCodeEdit(parent)
{
    lblfl->hide();
    edtfl->hide();
}

void TfrmCzyEdit::btnOkClick()
{
    const QString code = edtBm->text();
    const QString name = edtMc->text();
    const QString refusal = CheckOperator(RecordCaption, code, name);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    rs->Close();
    // The count depends on dealer, code, mode and record id; any count above zero refuses the
    // save.
    rs->SQL = QStringList{OperatorCodeCountSql(DealerId, code, Mode, RecordId)};
    WebDbTool->OpenSql(*rs);
    const bool taken = rs->FieldByName(u"cnt").AsInteger() > 0;
    rs->Close();
    if (taken) {
        ShowWarning(QStringLiteral("操作员编码") + code + QStringLiteral("已经存在"));
        return;
    }
    OperatorRecord r;
    r.Mode = Mode;
    r.TableName = TableName;
    r.RecordId = RecordId;
    r.DealerId = DealerId;
    r.Code = code;
    r.Name = name;
    r.CategoryId = CategoryId;
    r.CategoryPath = CategoryPath;
    // Only new operators get the cipher; an edit leaves CodeCipher unset.
    if (Mode == 0) r.CodeCipher = DesEncryptHex(code, Settings().PasswordKey);
    rs->SQL = SaveOperatorSql(r, SessionLogEntry({}, {}, {}));
    // On a failed send, the typed values stay in the editors.
    if (!SendSave()) return;
    ResetEditors();
    FinishRecordSave(*this);
}
