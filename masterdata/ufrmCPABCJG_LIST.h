// ABC price entries ("产品ABC价格管理"): named discounts per ABC class, added and changed through their
// dialog; the delete operation is there for the opener, no control invokes it.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmCPABCJG_LIST : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmCPABCJG_LIST(QWidget* owner = nullptr);

    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    // Asks first; removes the current entry for good.
    void btnDeleteClick();
};
