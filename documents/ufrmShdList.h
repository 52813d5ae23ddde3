// TfrmShdList: the company's receipts by a range of months; new receipts, read-only viewing, and deletion
// with the rollback of the shipment's received quantities and of a linked consignment receipt.
#pragma once

#include "forms/base/ufrmBaseList.h"

#include <QComboBox>

class TfrmShdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmShdList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();

    QComboBox* edtnd;
    QComboBox* edtyf;
    QComboBox* edtNd2;
    QComboBox* edtYf2;
};
