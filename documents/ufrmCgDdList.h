// The dealer's purchase orders ("采购订单管理"): create, edit or view an order in the order editor, delete
// orders still new.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmCgDdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmCgDdList(QWidget* owner = nullptr);
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();

protected:
    // The editor 新增 and 修改 open (the device-order list opens its own).
    QString EditorClass = QStringLiteral("TfrmDdEdit");
};
