// Batch picker: the batches in stock (positive quantity) of one product for the login's company, in one
// warehouse or any.
#pragma once

#include "forms/base/ufrmSelectGrid.h"

class TfrmSelectPh : public TfrmSelectQueried {
    Q_OBJECT
public:
    explicit TfrmSelectPh(QWidget* parent = nullptr);

    // Set by the caller before every ShowModal.
    QString ProductCode;
    QString WarehouseId;  // empty: any warehouse
    // After Accepted: the chosen batch; rsData's current row has bm, cpbm, cpmc, ckbm, ckmc, ph, sl.
    QString ResultPh;

protected:
    QString ListSql() const override;
    void TakeRow() override;
};

// The document editor base's cached instance; lives until the process ends.
extern TfrmSelectPh* BatchPicker;
