/*
 * The logged-in operator's password change: btnOkClick reads the stored cipher of OperatorId,
 * compares it with the typed old password encrypted under the same settings key, checks the new
 * password twice, then writes the new cipher together with a session log line. The three checks
 * run in order and stop at the first failure, returning focus to the field to retype.
 */
#include "masterdata/ufrmModiPassword.h"

#include "app/session/Session.h"
#include "common/Des.h"
#include "common/Settings.h"
#include "masterdata/CzySql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uCodeTableSql.h"
#include "masterdata/uDialogLayout.h"
#include "platform/ui/MessageBoxes.h"

#include <QLineEdit>
#include <QPushButton>

TfrmModiPassword::TfrmModiPassword(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("修改登录密码"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    DialogForm form(this);
    edtOldPass = form.passwordRow(QStringLiteral("输入旧密码"));
    edtNewPass = form.passwordRow(QStringLiteral("新密码"));
    edtNewPass2 = form.passwordRow(QStringLiteral("重复新密码"));
    btnOk = form.button(QStringLiteral("确定"));
    btnCancel = form.button(QStringLiteral("关闭"));
    form.chainEnter({edtOldPass, edtNewPass, edtNewPass2});
    connect(btnOk, &QPushButton::clicked, this, [this] { Guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    edtOldPass->setFocus();
}

void TfrmModiPassword::btnOkClick()
{
    // One key serves both ciphers, so the old password is checked cipher against cipher and the
    // new one is stored in the same form.
    const QString key = Settings().PasswordKey;
    ADOQuery1.Close();
    ADOQuery1.SQL = QStringList{SelectOperatorSql(OperatorId)};
    WebDbTool->OpenSql(ADOQuery1);
    // With no operator row, stored stays an empty string and the comparison below runs against it.
    const QString stored = ADOQuery1.IsEmpty() ? QString() : ADOQuery1.FieldByName(u"mm").AsString();
    if (DesEncryptHex(edtOldPass->text(), key) != stored) {
        ui::ShowError(QStringLiteral("旧密码不正确"));
        edtOldPass->setFocus();
        return;
    }
    if (edtNewPass->text().isEmpty()) {
        ui::ShowError(QStringLiteral("新密码不能为空"));
        edtNewPass->setFocus();
        return;
    }
    // On a mismatch the focus goes back to the first new-password field, so both are typed again
    // in order.
    if (edtNewPass->text() != edtNewPass2->text()) {
        ui::ShowError(QStringLiteral("两次输入的密码不一致"));
        edtNewPass->setFocus();
        return;
    }
    ADOQuery1.Close();
    // The SQL is a whole statement list with the log entry built in, not a single statement.
    ADOQuery1.SQL = ChangePasswordSql(OperatorId, DesEncryptHex(edtNewPass->text(), key), SessionLogEntry({}, {}, {}));
    // The dialog closes only when SaveBatch reports success; otherwise it stays open with the
    // typed values.
    if (!SaveBatch(btnOk, [this] { WebDbTool->ExecSql(ADOQuery1); })) return;
    ui::ShowInfo(QStringLiteral("密码修改成功"));
    accept();
}
