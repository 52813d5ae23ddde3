// Serial picker: the serial numbers in stock (quantity minus issued quantity positive) of one product for
// the login's company, in one warehouse and batch or any.
#pragma once

#include "forms/base/ufrmSelectGrid.h"

class TfrmSelectXlh : public TfrmSelectQueried {
    Q_OBJECT
public:
    explicit TfrmSelectXlh(QWidget* parent = nullptr);

    // Set by the caller before every ShowModal.
    QString ProductCode;
    QString WarehouseId;  // empty: any warehouse
    QString BatchNo;      // empty: any batch; after Accepted the chosen serial's batch
    // After Accepted rsData's current row has PH, xlh and sl (always 1).

protected:
    QString ListSql() const override;
    void TakeRow() override;
};

// The document editor base's cached instance; lives until the process ends.
extern TfrmSelectXlh* SerialPicker;
