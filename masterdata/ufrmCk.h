// Warehouses of the company ("仓库管理"): a flat list with the warehouse editor; system warehouses (ids with
// "QX" or "JCKC") are listed but neither edited nor deleted.
#pragma once

#include "forms/base/ufrmBaseCode.h"

class TfrmCk : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmCk(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::Ck; }
    // The default column marks the default warehouse alone (zeros hidden).
    void InitFrame() override;
    TfrmBaseCodeEdit* NewRecordEditor() override;
    void btnEditClick() override;
    void btnDelClick() override;

private:
    // The current row is a system warehouse; false on an empty list.
    bool currentIsSystem();
};
