// The dealers' stock per warehouse and product (or batch) at a cut-off date or month, with the goods in
// transit and the head office's shipments not yet received ("经销商库存明细查询"). Runs on the waiting client.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QCheckBox;
class QComboBox;
class TRzButtonEdit;
class TRzEdit;

class TfrmJxsKcMxCx : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmJxsKcMxCx(QWidget* owner = nullptr);

    void InitFrame() override;
    void QueryData() override;
    void edtKhButtonClick();
    void edtCpButtonClick();

    QComboBox *edtnd, *edtyf;
    TRzButtonEdit* edtKh;
    TRzButtonEdit* edtCp;
    QComboBox* edtLB;
    QComboBox* edtXl;
    TRzEdit *edtCpbm, *edtCPMC, *edtPH;
    QComboBox* edtck2;
    QCheckBox* chkwk;
};
