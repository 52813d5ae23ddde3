// The delivery-address dialog ("收货地址"): consignee, address, telephone, mobile and post code, all five
// required.
#pragma once

#include "masterdata/ShdzSql.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmShdzEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmShdzEdit(QWidget* parent = nullptr);

    QLineEdit* edtShrxm;
    QLineEdit* edtShdz;
    QLineEdit* edtDh;
    QLineEdit* edtSj;
    QLineEdit* edtYb;
    QPushButton* Button1;
    QPushButton* Button2;

    ConsigneeRecord Record() const;
    void SetRecord(const ConsigneeRecord& r);
    // Every empty field named in one error box and the dialog stays open; else it closes with Accepted.
    void Button1Click();
};
