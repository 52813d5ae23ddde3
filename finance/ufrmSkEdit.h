// The money-receipt editor ("收款单") and the payment editor ("付款单"): a new row is numbered "SK" or "FK"
// with the server date and the day's next sequence when it is saved.
#pragma once

#include "finance/ufrmMoneyEdit.h"

class TfrmSkEdit : public TfrmMoneyEdit {
    Q_OBJECT
public:
    explicit TfrmSkEdit(QWidget* parent = nullptr);
    QString& ReceiptId = Id;

protected:
    TfrmSkEdit(MoneyTable Table, const Captions& Texts, QWidget* parent);
    bool SaveDoc(MoneyDoc& Doc) override;
};

// A payment's supplier is the head office unless another dealer is picked, as on purchase invoices.
class TfrmFkEdit : public TfrmSkEdit {
    Q_OBJECT
public:
    explicit TfrmFkEdit(QWidget* parent = nullptr);
    QString& PaymentId = Id;

protected:
    void ApplyPresets() override { PresetHeadOffice(*edtKh); }
};
