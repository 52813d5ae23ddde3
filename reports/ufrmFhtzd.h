// The pages over the maker's ERP database: the shipment notices of the dealer ("已发货产品查询") and the
// label data of a batch with the inspection-report request for chosen barcodes ("质检报告查询下载").
#pragma once

#include "forms/base/ufrmBaseCx.h"

class TRzEdit;

class TfrmFhtzd : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmFhtzd(QWidget* owner = nullptr);
    // Both dates on the server's day; the designed columns stay.
    void InitFrame() override;
    void QueryData() override;

    TRzEdit* edtddbm;
};

class TfrmZjbg_cx : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmZjbg_cx(QWidget* owner = nullptr);
    void InitFrame() override;
    // The batch is required.
    void QueryData() override;
    // One request row per selected row with a barcode, under one batch id, then the download dialog.
    void btnDownloadZjbgClick() override;

    TRzEdit *edtCpbm, *edtPh;
};
