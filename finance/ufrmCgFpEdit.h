// The purchase-invoice editor ("采购发票"): an invoice received from a supplier, the head office unless
// another dealer is picked.
#pragma once

#include "finance/ufrmMoneyEdit.h"

class TfrmCgFpEdit : public TfrmMoneyEdit {
    Q_OBJECT
public:
    explicit TfrmCgFpEdit(QWidget* parent = nullptr);
    QString& InvoiceId = Id;

protected:
    void ApplyPresets() override { PresetHeadOffice(*edtKh); }
};
