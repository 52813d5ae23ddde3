// The finance view of an outside warehouse's stock movement over a span of months, per product or batch,
// from the server's procedure jxctjb_cw ("外库进销存统计表(财务)").
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QComboBox;
class TRzButtonEdit;
class TRzEdit;

class TfrmWkJxc_cw : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmWkJxc_cw(QWidget* owner = nullptr);

    void InitFrame() override;
    void QueryData() override;
    void edtKhButtonClick();

    TRzButtonEdit* edtKh;
    TRzEdit *edtPH, *edtCpbm;
    QComboBox* edtTjlb;
    QComboBox *edtnd1, *edtyf1, *edtnd2, *edtyf2;
};
