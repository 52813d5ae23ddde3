// The editor of a stocktake or a transfer on the document editor base: loading, the date and line checks,
// the save under a drawn number with its guard, and after a new document is saved an empty editor dated
// by the server again, so that the next document can be saved in it too.
#pragma once

#include "forms/base/ufrmBaseVouch.h"
#include "stock/StockDocSql.h"

class TfrmStockVouchEdit : public TfrmBaseVouch {
    Q_OBJECT
public:
    void LoadVoucher() override;
    bool CheckVoucher() override;
    void btnSaveClick();

protected:
    TfrmStockVouchEdit(QWidget* parent, const StockDocKind& Kind, const QString& Caption);
    // The lines of the document with their names and the saved quantity the stock check deducts (ysl).
    virtual QString LinesSql() const = 0;
    // The checks after the date and the lines' presence: false when they refused (they have spoken).
    virtual bool CheckLines() = 0;
    // A group box of warehouse edits on the header page, each opening the warehouse picker.
    TRzButtonEdit* AddWarehouseEdit(class QGroupBox* Box, const QString& Caption, const QString& Name);

private:
    const StockDocKind& kind_;
};
