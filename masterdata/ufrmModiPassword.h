// The logged-in operator changes their own password ("修改登录密码"): old password, new password twice.
#pragma once

#include "platform/data/Query.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmModiPassword : public QDialog {
    Q_OBJECT
public:
    explicit TfrmModiPassword(QWidget* parent = nullptr);

    QLineEdit* edtOldPass;
    QLineEdit* edtNewPass;
    QLineEdit* edtNewPass2;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    data::Query ADOQuery1;

    // Checks the old password against the stored cipher, then the new one; saves with its log line.
    // Server failures raise DbError and leave the dialog open.
    void btnOkClick();
};
