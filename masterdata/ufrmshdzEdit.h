// The delivery-address dialog ("收货地址"): consignee, address, telephone, mobile and post code, all five
// required.
#pragma once

#include "controls/RzEdit.h"
#include "masterdata/ShdzSql.h"
#include "platform/data/DataSet.h"

#include <QDialog>
#include <functional>

class QPushButton;

class TfrmShdzEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmShdzEdit(QWidget* parent = nullptr);

    TRzEdit* edtShrxm;
    TRzEdit* edtShdz;
    TRzEdit* edtDh;
    TRzEdit* edtSj;
    TRzEdit* edtYb;
    QPushButton* Button1;
    QPushButton* Button2;

    ConsigneeRecord Record() const;
    void SetRecord(const ConsigneeRecord& r);
    // The opener's save of the record, sent while the dialog is open; empty: the dialog only collects.
    std::function<void(const ConsigneeRecord&)> Save;
    // Narrows the five edits to the sizes of their shrxx columns in Source (the page's recordset).
    void BindColumnLimits(const data::DataSet& Source);
    // Every empty field named in one error box and the dialog stays open; else the record is saved (the save
    // rule: a failure is shown and the dialog stays with what was typed) and it closes with Accepted.
    void Button1Click();
};
