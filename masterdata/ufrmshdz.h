// Delivery addresses of the company ("收货地址"): consignees in a flat list, added and changed in the
// address dialog, deleted for good.
#pragma once

#include "forms/base/ufrmBaseCode.h"

class TfrmShdz : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmShdz(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::Shdz; }
    void btnNewDtlClick() override;
    void btnEditClick() override;
    void btnDelClick() override;

private:
    // One statement of the dialog's save, sent while the dialog is open.
    void save(const QString& sql);
    // After the dialog closed saved: the confirmation, then the list again.
    void saved();
};
