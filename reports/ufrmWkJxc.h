// An outside warehouse's stock movement of a period, per product and batch, from the server's procedure
// jxctjb ("外库进销存查询"); the grid's columns are the page's own.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class TRzButtonEdit;

class TfrmWkJxc : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmWkJxc(QWidget* owner = nullptr);

    void QueryData() override;
    void edtKhButtonClick();

    TRzButtonEdit* edtKh;
};
