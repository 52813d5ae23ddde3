// Tfrmwkfhd_shqr: receipt of the shipments that outside warehouses sold to the company (they carry a sales
// note); confirming has the server book the receipt of the open lines.
#pragma once

#include "documents/ufrmFhd_qr_List.h"

// The two receipt lists: "查看收货单" shows the receipt the confirmation made.
class TShdReceiptList : public TShqrList {
    Q_OBJECT
public:
    void RzToolButton1Click();
    void RzToolButton2Click() { ComplainClick(); }

    QComboBox* edtshbz;
    QPointer<QToolButton> RzToolButton1, RzToolButton2;

protected:
    TShdReceiptList(QWidget* owner, Page Kind, const QString& Title, const QString& Closed);
};

class Tfrmwkfhd_shqr : public TShdReceiptList {
    Q_OBJECT
public:
    explicit Tfrmwkfhd_shqr(QWidget* owner = nullptr);
    void InitFrame() override;
};
