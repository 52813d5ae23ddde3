// The product-price dialog of the dealer editor ("明细产品价格"): a product and its pending price.
#pragma once

#include "controls/RzBtnEdt.h"

#include <QDialog>
#include <cstdint>

class TfrmCpjgEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCpjgEdit(QWidget* parent = nullptr);
    void edtCPButtonClick();
    void btnOkClick();

    uint8_t Mode = 0;  // 0 new, 1 edit
    QString DealerId;
    TRzButtonEdit* edtCP;
    TRzNumericEdit* edtJg;
};
