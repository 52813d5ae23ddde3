// The opening-stock voucher (kind 1): warehouse, product, batch, serial and quantity per line, priced by the
// company's price rules when saved; the first save draws the number and the form goes on in mode 1.
#pragma once

#include "forms/base/ufrmPlainVouch.h"

class TfrmQckc : public TfrmPlainVouch {
    Q_OBJECT
public:
    explicit TfrmQckc(QWidget* parent = nullptr);
    void LoadVoucher() override;
    bool CheckVoucher() override;
    void btnSaveClick() override;
};
