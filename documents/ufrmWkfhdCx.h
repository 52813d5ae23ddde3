// TfrmWkfhdCx "外库发货单查询": the back office's query over the shipments of all head-level outside
// warehouses, with the lines of the clicked shipment below.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QComboBox;
class TRzButtonEdit;

class TfrmWkfhdCx : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmWkfhdCx(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;

    void edtKhButtonClick();
    void grdCellClick();
    void grdDblClick();

    TRzButtonEdit* edtKh;
    QComboBox* edtqrbz;
    TRzDateTimeEdit* edtqrsj1;
    TRzDateTimeEdit* edtqrsj2;
    QComboBox* edtFkbz;
    ui::DBGrid* grdmx;
    data::Query* rsmx;
};
