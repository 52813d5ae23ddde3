// TfrmZcFhztcx "外库发货在途查询": the lines of shipments to head-level outside warehouses that were still
// in transit at the end of a cut-off day.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class TRzButtonEdit;

class TfrmZcFhztcx : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmZcFhztcx(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;

    TRzEdit* edtCpbm;
    TRzEdit* edtCPMC;
    TRzEdit* edtPH;
    TRzButtonEdit* edtKh;
    TRzButtonEdit* edtKh2;
};
