// The shipment lines still in transit at a cut-off date ("在途商品明细表"): shipped, less what was sold and
// what came back to stock by then.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QCheckBox;
class TRzButtonEdit;
class TRzEdit;

class Tfrmwkztspmx : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit Tfrmwkztspmx(QWidget* owner = nullptr);

    void InitFrame() override;
    void QueryData() override;
    void edtKhButtonClick();

    TRzButtonEdit* edtKh;
    TRzEdit* edtCp;
    QCheckBox* check0;
};
