// The supplier's incoming orders ("销售订单管理"): view, accept or cancel the acceptance (the ordering
// platform's copy first), and the discount steps with the price dialog against the OA approval.
#pragma once

#include "forms/base/ufrmBaseList.h"

class QComboBox;
class TRzButtonEdit;

class TfrmXsDdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmXsDdList(QWidget* owner = nullptr);
    void QueryData() override;

    void btnEditClick();
    void btnOKClick();
    void btnCancelClick();
    void BtnFinishClick();
    void RzToolButton1Click();
    void RzToolButton2Click();
    void RzToolButton3Click();
    void edtKhButtonClick();

    TRzButtonEdit* edtKh;
    QComboBox* edtLx;
    QPointer<QToolButton> btnOK, btnCancel, BtnFinish, RzToolButton1, RzToolButton2, RzToolButton3;

private:
    // Reads the current order fresh into rs; false when the list is closed or empty.
    bool readOrder(QString& Id);
    // 0 when the ordering platform has not taken the order on.
    int platformState(const QString& Id);
};
