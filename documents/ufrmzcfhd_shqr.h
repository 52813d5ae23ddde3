// Tfrmzcfhd_shqr: receipt of the head office's shipments to the company; confirming has the server book
// the receipt of the open lines.
#pragma once

#include "documents/ufrmwkfhd_shqr.h"

class Tfrmzcfhd_shqr : public TShdReceiptList {
    Q_OBJECT
public:
    explicit Tfrmzcfhd_shqr(QWidget* owner = nullptr);
};
