// The back office's page of the head-level outside warehouses' shipments ("外库发货单管理"): for one
// outside warehouse and a date range, the shipments with their discount state and totals, the lines of
// the current one, and the discount workflow up to the sales confirmation.
#pragma once

#include "forms/base/ufrmBaseList.h"

class QComboBox;
class TRzButtonEdit;

class TfrmWkFhdGl : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmWkFhdGl(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;

    void grdCellClick();
    void grdDblClick();
    void edtKhButtonClick();
    void btnEditClick();
    void BtnOKClick();
    void RzToolButton1Click();
    void RzToolButton2Click();
    void RzToolButton3Click();

    bool Loading = true;  // the page opens empty
    TRzButtonEdit* edtKh;
    QComboBox* edtLx;
    ui::DBGrid* grdmx;
    data::Query* rsDatamx;
    QPointer<QToolButton> BtnOK, RzToolButton1, RzToolButton2, RzToolButton3;

private:
    // The current row's shipment read fresh into rs with the statements after it; false without a row.
    bool readShipment(QString& Id, const QStringList& More = {});
};
