// The quality acceptance detail report (质量验收明细表): the company's acceptance lines of the date range,
// by warehouse and product; queries only on "查询".
#pragma once

#include "controls/RzBtnEdt.h"
#include "forms/base/ufrmBaseCx.h"

class TfrmYsmxb : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmYsmxb(QWidget* owner = nullptr);
    void QueryData() override;
    void edtCkButtonClick();
    void edtCpButtonClick();

    TRzButtonEdit* edtCk;
    TRzButtonEdit* edtCp;
};
