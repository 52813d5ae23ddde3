// The dealers' stock at a cut-off date with the goods in transit, one row per company ("经销商库存统计表");
// a double click opens the company's detail page with the same date.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QComboBox;
class TRzButtonEdit;
class TRzEdit;

class TfrmJxsKcTjb : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmJxsKcTjb(QWidget* owner = nullptr);

    void QueryData() override;
    void grdDblClick();
    void edtKhButtonClick();
    void edtCpButtonClick();

    TRzButtonEdit* edtKh;
    TRzButtonEdit* edtCp;
    TRzEdit *edtCpbm, *edtCPMC, *edtPH;
    QComboBox* edtck2;
};
