// The company's device orders ("采购订单管理(器械)"): the purchase-order list on orders of kind 2, opening
// the device-order editor.
#pragma once

#include "documents/ufrmCgDdList.h"

class TfrmCgDdList_qx : public TfrmCgDdList {
    Q_OBJECT
public:
    explicit TfrmCgDdList_qx(QWidget* owner = nullptr);
    void QueryData() override;
};
